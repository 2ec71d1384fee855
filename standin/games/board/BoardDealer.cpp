/*
 * Runs a two-sided board game for persons and computer players, with open or face-down pieces.
 * `deal` sets up the position and the clocks, and `awaitMove` starts a turn. `play` carries out a
 * move that `onMove` has checked or `moveForComputer` has chosen, then hands the turn over or
 * calls `finish`. Draw offers run beside the turns and are tied to them through `drawOfferedBy_`
 * and `plies_`. Side 0 moves first; each side's pieces have consecutive indexes, the king first.
 */
#include "standin/games/board/BoardDealer.h"

#include <algorithm>
#include <utility>

#include "core/session/model/Money.h"
#include "games/board/rules/CoEvent.h"
#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

/// What a piece is worth to a computer player, by kind.
constexpr int kWorth[kPieceKindCount] = {90, 2, 2, 9, 5, 4, 1};
/// A mate is worth more than any piece.
constexpr int kMateWorth = 10'000;
// Less than the 10 that a point of material counts in `worthOf`, so a check only decides between
// moves that are otherwise equal.
constexpr int kCheckWorth = 5;
/// A computer player takes a draw once the game has gone on this long, unless it is well ahead.
constexpr int kPliesBeforeADraw = 60;
constexpr double kAnswerSeconds = 1;
/// Behind by this much, and with at most half the material of the other side, a computer player offers a
/// draw; after a refusal, only after so many plies.
constexpr int kFarBehind = 8;
constexpr int kPliesBetweenOffers = 20;
/// How long it waits for the answer before it moves.
constexpr double kOfferSeconds = 8;

Packet notice(CoNotice code, Seat seat) {
    return Packet(CoEvent::Notice).bytes(code, seat);
}

}  // namespace

BoardDealer::BoardDealer(Table& table, bool hiddenPieces)
    : Dealer(table), hiddenPieces_(hiddenPieces), position_(hiddenPieces) {}

void BoardDealer::deal() {
    const std::vector<Seat> players = table_.readySeats();
    if (players.size() < 2) return table_.finishHand();
    // The seats take turns at moving first.
    const bool swap = table_.handsDealt() % 2 == 0;
    first_ = players.at(swap ? 1 : 0);
    second_ = players.at(swap ? 0 : 1);
    const bool stacked = stacked_.has_value();
    // A stacked position serves one hand, as `exchange` empties it. It keeps its own kinds, so the
    // shuffle below is skipped.
    position_ = stacked ? *std::exchange(stacked_, std::nullopt) : CoPosition(hiddenPieces_);
    shownToCapturer_.clear();
    for (int index = 0; index < kPieceCount; ++index)
        realKinds_[static_cast<std::size_t>(index)] = position_.piece(index).kind;
    // The king keeps its place; with hidden pieces the other kinds are shuffled among the rest of
    // the side. Only `realKinds_` learns the result: `position_` keeps the kind that a piece
    // starts with until `play` turns it up.
    for (int side = 0; side < 2 && !stacked; ++side) {
        std::vector<std::int8_t> kinds;
        for (int k = 1; k < kSidePieceCount; ++k) kinds.push_back(position_.piece(k).kind);
        std::shuffle(kinds.begin(), kinds.end(), table_.server().random());
        const auto first = static_cast<std::size_t>(side) * kSidePieceCount;
        realKinds_[first] = 0;
        for (int k = 1; k < kSidePieceCount; ++k)
            realKinds_[first + k] =
                hiddenPieces_ ? kinds[static_cast<std::size_t>(k - 1)] : position_.piece(k).kind;
    }
    sideToMove_ = 0;
    millisLeft_ = {kTotalSeconds * 1000, kTotalSeconds * 1000};
    plies_ = stacked ? std::exchange(stackedPlies_, 0) : 0;
    drawOfferedBy_ = kNoSeat;
    // Far enough back that the first offer need not wait for any plies.
    lastOfferAt_ = -kPliesBetweenOffers;
    table_.broadcast(Packet(CoEvent::Start).bytes(first_, second_));
    awaitMove();
}

void BoardDealer::awaitMove() {
    turnStartedAt_ = table_.server().now();
    const Seat mover = seatOf(sideToMove_);
    // A turn lasts until the limit for one move or the end of the side's total time, whichever
    // comes first.
    const double seconds =
        std::min<double>(kMoveSeconds, static_cast<double>(millisLeft_[sideToMove_]) / 1000);
    table_.await(
        mover,
        [this, mover] {
            // For a computer player the end of the wait is the cue to move, not a loss.
            if (table_.at(mover)->isComputer()) return moveForComputer();
            table_.broadcast(notice(CoNotice::TimeUp, mover));
            // The hand is settled while he still counts as a player; only then is he made an
            // observer.
            finish(seatOf(1 - sideToMove_));
            // One who lets the time run out has most likely gone: he watches until he sits down again.
            standUp(mover);
        },
        seconds);
}

bool BoardDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    switch (request) {
        case Request::MovePiece: {
            // Each byte is read in a statement of its own, since C++ leaves open in which order
            // the arguments of a call are evaluated.
            const int fromColumn = in.readByte();
            const int fromRow = in.readByte();
            const int toColumn = in.readByte();
            const int toRow = in.readByte();
            if (!in.hasOverrun()) onMove(seat, fromColumn, fromRow, toColumn, toRow);
            return true;
        }
        case Request::ChessOffer: onOffer(seat, in.readAs<ChessOffer>()); return true;
        case Request::UpdateObserverStatus: onObserverStatus(seat, in.readByte() == 1); return true;
        case Request::SetupCoTable: {
            const int stake = in.readInt32();
            onSetup(seat, stake, in.readByte());
            return true;
        }
        case Request::PingMessage: {
            Packet answer(CoEvent::Hash);
            // Between hands the answer goes out without a hash.
            if (table_.isPlaying()) answer.int32(position_.hashCode(false));
            table_.send(seat, answer);
            return true;
        }
        default: return false;
    }
}

void BoardDealer::onMove(Seat seat, int fromColumn, int fromRow, int toColumn, int toRow) {
    // Someone who is not playing has a negative side, so this turns him away too.
    if (!table_.isPlaying() || sideOf(seat) != sideToMove_) return;
    if (!isColumn(fromColumn) || !isRow(fromRow) || !isColumn(toColumn) || !isRow(toRow)) return;
    const int index = position_.pieceAt(fromColumn, fromRow);
    // Negative is an empty square. Dividing by the pieces of a side gives the owner, 0 or 1.
    if (index < 0 || index / kSidePieceCount != sideToMove_) return;
    // No notice names a move that the piece cannot make at all: it is turned down without a word, the board
    // as it was and the turn still the mover's. The screen marks where a piece may go.
    if (!position_.canMoveTo(index, CotuongPiece::encode(toColumn, toRow))) return;
    if (position_.isLoMatVua(index, toColumn, toRow))
        return table_.send(seat, notice(CoNotice::FacingKings, seat));
    if (position_.isLoiHetCo(sideToMove_, index, toColumn, toRow))
        return table_.send(seat, notice(CoNotice::KingLost, seat));
    play({static_cast<std::int8_t>(index), static_cast<std::int8_t>(toColumn),
          static_cast<std::int8_t>(toRow)});
}

int BoardDealer::materialOf(int side) const {
    int material = 0;
    // The king, at 0, is left out. A face-down piece counts as the kind in `position_`, so a
    // computer player does not use what is hidden.
    for (int k = 1; k < kSidePieceCount; ++k) {
        const CoPieceState& piece = position_.piece(side * kSidePieceCount + k);
        if (!piece.taken) material += kWorth[piece.kind];
    }
    return material;
}

int BoardDealer::leadOf(int side) const {
    return materialOf(side) - materialOf(1 - side);
}

// One ply of safety: what a move takes, less the dearest piece that the answer can take back, or the king
// when the answer mates.
int BoardDealer::worthOf(const CoMove& move) const {
    // Tried on copies, so `position_` stays as it is. Taking a piece worth 9 with one worth 4 that
    // can be taken back, and giving check, makes 10 * (9 - 4) + 5 = 55.
    CoPosition after = position_;
    const int taken = after.move(move.index, move.toColumn, move.toRow);
    const std::vector<CoMove> answers = after.legalMoves(1 - sideToMove_);
    // An opponent with no move has lost, in check or not, just as `play` decides it.
    if (answers.empty()) return kMateWorth;
    int risk = 0;
    for (const CoMove& answer : answers) {
        if (const int target = after.pieceAt(answer.toColumn, answer.toRow); target >= 0)
            risk = std::max(risk, kWorth[after.piece(target).kind]);
        CoPosition answered = after;
        answered.move(answer.index, answer.toColumn, answer.toRow);
        // The king is worth the most in the table, so this may overwrite the risk found so far,
        // and no later answer lowers it.
        if (answered.isChieutuong(1 - sideToMove_) && answered.legalMoves(sideToMove_).empty())
            risk = kWorth[static_cast<int>(PieceKind::Vua)];
    }
    const int gain = taken >= 0 ? kWorth[position_.piece(taken).kind] : 0;
    return 10 * (gain - risk) + (after.isChieutuong(sideToMove_) ? kCheckWorth : 0);
}

void BoardDealer::moveForComputer() {
    std::vector<CoMove> moves = position_.legalMoves(sideToMove_);
    if (moves.empty()) return;
    // With an offer on its way the move is put off; the refusal or the timer set in `offersDraw`
    // leads back here.
    if (offersDraw()) return;
    // `max_element` returns the first of equals, so the shuffle makes the choice among equally
    // good moves random.
    std::shuffle(moves.begin(), moves.end(), table_.server().random());
    play(*std::ranges::max_element(moves, {}, [this](const CoMove& move) { return worthOf(move); }));
}

// Far behind, a computer player offers a draw to a person, and waits a while for the answer before it moves.
bool BoardDealer::offersDraw() {
    const Seat mover = seatOf(sideToMove_);
    const Seat opponent = seatOf(1 - sideToMove_);
    // Both limits must be met. At 8 against 17 it is 9 behind and 16 is not above 17, so it
    // offers; at 20 against 30 it is 10 behind, but 40 is above 30, so it plays on.
    if (drawOfferedBy_ != kNoSeat || table_.at(opponent)->isComputer() ||
        plies_ - lastOfferAt_ < kPliesBetweenOffers || leadOf(sideToMove_) > -kFarBehind ||
        2 * materialOf(sideToMove_) > materialOf(1 - sideToMove_))
        return false;
    drawOfferedBy_ = mover;
    // Once refused, the next try finds 0 plies since the offer, so it moves instead of offering
    // again.
    lastOfferAt_ = plies_;
    table_.send(opponent, Packet(CoEvent::Offer, CoOffer::DrawOffered));
    table_.after(kOfferSeconds, [this, mover, offeredAt = plies_] {
        // Without an answer the offer still stands, which makes `offersDraw` return false, and the
        // move is made. If the offer is gone or a move has been made, this timer is out of date.
        if (drawOfferedBy_ == mover && plies_ == offeredAt) moveForComputer();
    });
    return true;
}

void BoardDealer::play(const CoMove& move) {
    const Seat mover = seatOf(sideToMove_);
    // Ends the wait first, so that the timeout cannot strike a player who has just moved.
    table_.stopAwaiting(mover);
    // A move turns down the other side's offer; one's own stands until it is answered.
    if (drawOfferedBy_ != mover) drawOfferedBy_ = kNoSeat;
    const auto now = table_.server().now();
    millisLeft_[sideToMove_] -= now - turnStartedAt_;
    // The turn is on the mover's clock now, so that the time told with the move counts it once.
    turnStartedAt_ = now;
    // A copy, since the move changes the piece while the packet still needs the square it left and
    // whether it lay face down.
    const CoPieceState from = position_.piece(move.index);
    const int taken = position_.move(move.index, move.toColumn, move.toRow);
    table_.broadcast(Packet(CoEvent::Move)
                         .bytes(from.column, from.row, move.toColumn, move.toRow)
                         .int32(timeLeft(sideToMove_)));
    if (from.faceDown) {
        CoPieceState& turned = position_.piece(move.index);
        turned.faceDown = false;
        turned.kind = realKinds_[static_cast<std::size_t>(move.index)];
        table_.broadcast(Packet(CoEvent::RealKind).bytes(move.index, turned.kind));
    }
    if (taken >= 0 && position_.piece(taken).faceDown &&
        rule_ == static_cast<std::int8_t>(CoRule::RevealCaptures)) {
        // Only the capturer is told the kind; remembering his seat lets `writeSync` show it to him
        // again.
        shownToCapturer_[taken] = mover;
        table_.send(mover,
                    Packet(CoEvent::RealKind).bytes(taken, realKinds_[static_cast<std::size_t>(taken)]));
    }
    // Comes after a piece is turned up, so it is the hash of the board as the move leaves it.
    table_.broadcast(Packet(CoEvent::Hash).int32(position_.hashCode(false)));
    ++plies_;

    const int other = 1 - sideToMove_;
    // A side without a legal move loses even when it is not in check.
    if (position_.legalMoves(other).empty()) {
        table_.broadcast(notice(CoNotice::Checkmate, seatOf(other)));
        return finish(mover);
    }
    if (position_.isChieutuong(sideToMove_)) table_.broadcast(notice(CoNotice::Check, seatOf(other)));
    if (plies_ >= kLongestGame) return finish(kNoSeat);
    sideToMove_ = other;
    awaitMove();
}

void BoardDealer::onOffer(Seat seat, ChessOffer offer) {
    const int side = sideOf(seat);
    if (!table_.isPlaying() || side < 0) return;
    const Seat opponent = seatOf(1 - side);
    switch (offer) {
        case ChessOffer::AskForDraw: {
            // A draw can be asked for only on one's own turn, and while no other offer stands.
            if (side != sideToMove_ || drawOfferedBy_ != kNoSeat) return;
            drawOfferedBy_ = seat;
            if (!table_.at(opponent)->isComputer())
                return table_.send(opponent, Packet(CoEvent::Offer, CoOffer::DrawOffered));
            const int lead = leadOf(1 - side);
            // From the computer player's side: 3 behind, it accepts at any ply; level, it refuses
            // at ply 59 and accepts at 60; 8 ahead, it refuses however long the game. This is
            // settled now, though told after the pause.
            const bool takes = lead < kFarBehind && (lead < 0 || plies_ >= kPliesBeforeADraw);
            table_.after(kAnswerSeconds, [this, seat, takes] {
                // The offer may have lapsed during the pause, as a move by the other side clears
                // it.
                if (drawOfferedBy_ != seat) return;
                drawOfferedBy_ = kNoSeat;
                if (!takes) return table_.send(seat, Packet(CoEvent::Offer, CoOffer::DrawRefused));
                table_.broadcast(Packet(CoEvent::Offer, CoOffer::DrawAgreed));
                finish(kNoSeat);
            });
            return;
        }
        case ChessOffer::AcceptDraw:
            // Only the other side's offer can be accepted, and only while it stands.
            if (drawOfferedBy_ != opponent) return;
            table_.broadcast(Packet(CoEvent::Offer, CoOffer::DrawAgreed));
            return finish(kNoSeat);
        case ChessOffer::RefuseDraw:
            if (drawOfferedBy_ != opponent) return;
            drawOfferedBy_ = kNoSeat;
            table_.send(opponent, Packet(CoEvent::Offer, CoOffer::DrawRefused));
            // A computer player that waits for the answer moves now.
            if (table_.at(opponent)->isComputer() && seatOf(sideToMove_) == opponent)
                table_.await(opponent, [this] { moveForComputer(); });
            return;
        case ChessOffer::Resign: table_.broadcast(notice(CoNotice::Resigned, seat)); return finish(opponent);
    }
}

void BoardDealer::finish(Seat winner) {
    // `kNoSeat` is a draw, and no money moves. Otherwise the winner is credited with what
    // `payUpTo` returns, not with the stake itself.
    if (winner != kNoSeat) {
        const Seat loser = winner == first_ ? second_ : first_;
        table_.creditWin(winner, table_.payUpTo(loser, table_.stake()));
    }
    table_.broadcast(Packet(CoEvent::Finish).byte(winner));
    table_.finishHand();
}

void BoardDealer::onLeave(Seat seat) {
    const int side = sideOf(seat);
    // Whoever leaves gives the game to the other side; a seat that has no side changes nothing.
    if (side >= 0) finish(seatOf(1 - side));
}

void BoardDealer::onObserverStatus(Seat seat, bool watches) {
    const Sitter* sitter = table_.at(seat);
    if (!sitter || table_.isPlaying() || sitter->observer == watches) return;
    // Sitting down needs one of the two places to be free and the table to admit the account;
    // watching needs neither.
    if (!watches && (table_.playerCount() >= 2 || !table_.admits(*sitter->account))) return;
    watches ? standUp(seat) : sitDown(seat);
}

void BoardDealer::standUp(Seat seat) {
    // Checked here as well, because the timeout calls this without looking at the seat.
    if (!table_.at(seat) || table_.at(seat)->observer) return;
    table_.setObserver(seat, true);
    table_.broadcast(Packet(CoEvent::ObserverStatus).bytes(seat, true));
}

void BoardDealer::sitDown(Seat seat) {
    table_.setObserver(seat, false);
    table_.broadcast(Packet(CoEvent::ObserverStatus).bytes(seat, false));
}

void BoardDealer::onSetup(Seat seat, int stake, std::int8_t rule) {
    if (seat != table_.owner() || table_.isPlaying()) return;
    if (stake < 0) {
        // As much as every player can afford.
        int affordable = table_.cash(seat);
        for (const Seat other : table_.seats())
            if (!table_.at(other)->observer) affordable = std::min(affordable, table_.cash(other));
        const auto stakes = stakesOf(getRoomTypeById(table_.room()));
        // Keeps the last stake that fits, so the list has to ascend. With stakes of 10, 20 and 50,
        // 4 stakes needed and 100 affordable, 40 and 80 fit and 200 does not: 20 is chosen. If
        // none fits, the first stays.
        stake = stakes.front();
        for (const int each : stakes)
            if (multiplyMoney(each, stakesNeeded()) <= affordable) stake = each;
    }
    if (stake != table_.stake()) table_.change(seat, stake, table_.capacity(), table_.password());
    // The rule exists only with hidden pieces; values other than 0 and 1 are ignored.
    if (hiddenPieces_ && rule != rule_ && (rule == 0 || rule == 1)) {
        rule_ = rule;
        table_.broadcast(Packet(CoEvent::Rule).byte(rule_));
    }
}

int BoardDealer::timeLeft(int side) const {
    std::int64_t millis = millisLeft_[side];
    // `millisLeft_` is charged only when a move is made, so the running turn is taken off here.
    // With 65,000 stored and 3,500 used, 61,500 gives 61 seconds.
    if (side == sideToMove_ && table_.isPlaying()) millis -= table_.server().now() - turnStartedAt_;
    return static_cast<int>(std::max<std::int64_t>(0, millis / 1000));
}

int BoardDealer::turnTimeLeft() const {
    const std::int64_t used = (table_.server().now() - turnStartedAt_) / 1000;
    // Clamped so that a turn past its limit shows 0 and not a negative time.
    return static_cast<int>(std::clamp<std::int64_t>(kMoveSeconds - used, 0, kMoveSeconds));
}

void BoardDealer::writeTimes(Packet& out) const {
    out.int32(kTotalSeconds).int32(kMoveSeconds);
    // Both kinds of sync begin with these fields; the rule byte is there only with hidden pieces.
    if (hiddenPieces_) out.byte(rule_);
}

void BoardDealer::writeIdleSync(Seat, Packet& out) const {
    writeTimes(out);
}

void BoardDealer::writeSync(Seat viewer, Packet& out) const {
    writeTimes(out);
    out.bytes(first_, second_).int32(turnTimeLeft()).int32(timeLeft(0)).int32(timeLeft(1)).byte(sideToMove_);
    for (int index = 0; index < kPieceCount; ++index) {
        const CoPieceState& entry = position_.piece(index);
        out.bytes(entry.column, entry.row, entry.taken);
        if (!hiddenPieces_) continue;
        const auto shown = shownToCapturer_.find(index);
        // True only for the viewer who captured this piece face down under the reveal rule. Others
        // get a false flag with the kind in `position_`, which for a face-down piece is not taken
        // from `realKinds_`.
        const bool revealed = shown != shownToCapturer_.end() && shown->second == viewer;
        out.bytes(!entry.faceDown || revealed,
                  revealed ? realKinds_[static_cast<std::size_t>(index)] : entry.kind);
    }
}

void BoardDealer::writePlayer(Seat seat, Packet& out) const {
    const Sitter* sitter = table_.at(seat);
    out.byte(sitter && sitter->observer);
}

}  // namespace pelvaro::standin

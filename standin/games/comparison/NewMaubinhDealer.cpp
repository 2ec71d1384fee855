#include <algorithm>
#include <array>

#include "games/comparison/maubinh/rules/MaubinhEvent.h"
#include "games/comparison/maubinh/rules/MaubinhMoneyLogic.h"
#include "standin/games/comparison/MaubinhDealer.h"

namespace pelvaro::standin {
namespace {

using Money = MaubinhMoneyLogic;
constexpr int kSeats = 4;
constexpr int kRows = MaubinhCardSuite::kRowCount;

/// The screens deal for 2 seconds and then count 60 down; they give up 10 seconds after 0.
constexpr double kDealSeconds = 2;
constexpr int kCountdown = 60;
/// Time for the automatic arrangement sent at 0 to arrive.
constexpr double kLastCallSeconds = 2;
/// The screens' reveal: 15 seconds of rows, and the results.
constexpr double kRevealSeconds = 18;
constexpr double kAutoWinSeconds = 5;
constexpr double kScoopSeconds = 3;

}  // namespace

/// Everything that the finish tells, by seat.
struct NewMaubinhDealer::Outcome {
    std::array<int, kSeats> kind{};
    std::array<int, kSeats> autoWin{};
    std::array<bool, kSeats> scooped{};
    std::array<int, kSeats> scoop{};
    std::array<int, kSeats> result{};
    /// What the first seat won from the second on each row.
    std::array<std::array<std::array<int, kRows>, kSeats>, kSeats> rows{};
    bool anyAutoWin = false;
    bool anyScoop = false;
};

void NewMaubinhDealer::deal() {
    dealHands();
    dealtAt_ = table_.server().now();
    for (const auto& entry : hands_)
        if (table_.at(entry.first)->isComputer()) arrangeLater(entry.first, kDealSeconds);
    table_.after(kDealSeconds + kCountdown + kLastCallSeconds, [this] { finish(); });
}

int NewMaubinhDealer::secondsLeft() const {
    const auto elapsed = static_cast<double>(table_.server().now() - dealtAt_) / 1000 - kDealSeconds;
    return std::clamp(kCountdown - static_cast<int>(std::max(elapsed, 0.0)), 0, kCountdown);
}

bool NewMaubinhDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    if (request != Request::Discard && request != Request::AutoArrange) return false;
    const BaseCardSuite cards(readCards(in));
    if (!table_.isPlaying() || !hands_.contains(seat)) return true;
    if (request == Request::Discard && cards.empty()) {
        // "Xếp lại": the arrangement is open again.
        if (done_.erase(seat) > 0) table_.broadcast(Packet(MaubinhEvent::Discard).bytes(seat, 0));
        return true;
    }
    if (!isArrangementOf(seat, cards)) return true;
    // The automatic form only keeps the arrangement, in case the time runs out.
    if (request == Request::AutoArrange && done_.contains(seat)) return true;
    hands_[seat] = MaubinhCardSuite(cards.cards());
    arranged_.insert(seat);
    if (request == Request::Discard) accept(seat);
    return true;
}

void NewMaubinhDealer::accept(Seat seat) {
    done_.insert(seat);
    table_.broadcast(Packet(MaubinhEvent::Discard).bytes(seat, 1));
    if (everybodyDone()) table_.after(0, [this] { finish(); });
}

void NewMaubinhDealer::finish() {
    if (!table_.isPlaying()) return;
    for (auto& [seat, hand] : hands_)
        if (!arranged_.contains(seat)) hand = arrangeMaubinh(hand);

    Outcome outcome;
    std::array<bool, kSeats> fouled{};
    const int bet = table_.stake();
    for (const auto& [seat, hand] : hands_) {
        outcome.kind[seat] = hand.getAutoWin();
        fouled[seat] = hand.isBinhlung();
        outcome.anyAutoWin |= outcome.kind[seat] != 0;
    }
    // An instant winner collects from every other player; two instant winners do not pay each other.
    for (const auto& [winner, hand] : hands_) {
        if (outcome.kind[winner] == 0) continue;
        for (const auto& entry : hands_) {
            if (outcome.kind[entry.first] != 0) continue;
            const int amount = Money::autoWinAmount(bet, outcome.kind[winner]);
            outcome.autoWin[winner] += amount;
            outcome.autoWin[entry.first] -= amount;
        }
    }
    // The others compare their rows, two by two. Taking all three rows from a player who is not fouled is a
    // scoop (sập 3 chi), which pays the three rows once more.
    for (auto a = hands_.begin(); a != hands_.end(); ++a) {
        for (auto b = std::next(a); b != hands_.end(); ++b) {
            const Seat i = a->first;
            const Seat j = b->first;
            if (outcome.kind[i] != 0 || outcome.kind[j] != 0) continue;
            int won = 0;
            int total = 0;
            for (int row = 0; row < kRows; ++row) {
                const int result = Money::compareRow(a->second, fouled[i], b->second, fouled[j], row);
                if (result == 0) continue;
                const int amount = Money::rowAmount(bet, result > 0 ? a->second : b->second, row);
                const int signedAmount = result > 0 ? amount : -amount;
                outcome.rows[i][j][row] = signedAmount;
                outcome.rows[j][i][row] = -signedAmount;
                won += result;
                total += signedAmount;
            }
            if (std::abs(won) != kRows || fouled[i] || fouled[j]) continue;
            outcome.scoop[i] += total;
            outcome.scoop[j] -= total;
            outcome.scooped[won > 0 ? j : i] = true;
            outcome.anyScoop = true;
        }
    }
    for (const auto& entry : hands_) {
        const Seat seat = entry.first;
        int result = outcome.autoWin[seat] + outcome.scoop[seat];
        for (Seat other = 0; other < kSeats; ++other)
            for (int row = 0; row < kRows; ++row) result += outcome.rows[seat][other][row];
        // Nobody loses more than they have.
        outcome.result[seat] = std::max(result, -table_.cash(seat));
    }

    for (const Seat viewer : table_.seats()) sendFinish(viewer, outcome);
    for (const auto& entry : hands_) {
        const int result = outcome.result[entry.first];
        table_.addCash(entry.first, result > 0 ? creditAfterFee(result) : result);
    }
    const double show =
        kRevealSeconds + (outcome.anyAutoWin ? kAutoWinSeconds : 0) + (outcome.anyScoop ? kScoopSeconds : 0);
    table_.finishHand(show);
}

void NewMaubinhDealer::sendFinish(Seat viewer, const Outcome& outcome) {
    const bool plays = hands_.contains(viewer);
    Packet finish(MaubinhEvent::Finish);
    // The screens stage instant wins and scoops only when the message carries them.
    const int autoWins = outcome.anyAutoWin ? kSeats : 0;
    finish.byte(autoWins);
    for (Seat seat = 0; seat < autoWins; ++seat) finish.int32(outcome.autoWin[seat]);
    const int scoops = outcome.anyScoop ? kSeats : 0;
    finish.byte(scoops);
    for (Seat seat = 0; seat < scoops; ++seat) finish.byte(outcome.scooped[seat]).int32(outcome.scoop[seat]);
    for (const auto& [seat, hand] : hands_) {
        finish.bytes(seat, outcome.kind[seat], hand.count()).cards(hand).int32(outcome.result[seat]);
        for (int row = 0; row < kRows; ++row) {
            // One who only watches sees what each player made of the row.
            int net = 0;
            for (Seat other = 0; other < kSeats; ++other) net += outcome.rows[seat][other][row];
            finish.int32(plays ? outcome.rows[viewer][seat][row] : -net);
        }
    }
    table_.send(viewer, finish);
}

void NewMaubinhDealer::onLeave(Seat seat) {
    if (!hands_.contains(seat)) return;
    const int others = othersThan(seat);
    const int fine = table_.leaveShare(seat, Money::newLeaveFine(table_.stake()), others);
    table_.broadcast(Packet(MaubinhEvent::LeftDuringGame).byte(seat).int32(fine));
    table_.payUpTo(seat, multiplyMoney(fine, others));
    hands_.erase(seat);
    done_.erase(seat);
    arranged_.erase(seat);
    for (const auto& entry : hands_) table_.creditWin(entry.first, fine);
    if (hands_.size() <= 1) return table_.finishHand();
    if (everybodyDone()) table_.after(0, [this] { finish(); });
}

void NewMaubinhDealer::writeSync(Seat viewer, Packet& out) const {
    out.byte(secondsLeft());
    if (hands_.contains(viewer)) {
        out.byte(hands_.at(viewer).count()).cards(hands_.at(viewer));
    } else {
        out.byte(0);
    }
    for (const auto& entry : hands_) out.bytes(entry.first, done_.contains(entry.first));
}

}  // namespace pelvaro::standin

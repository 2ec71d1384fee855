/*
 * Runs a Xì Dzách hand in which each player plays against the banker alone. active_ walks from the
 * seat after the banker round to the banker, and each stop either pays a natural hand at once or
 * waits for a request or the clock. settled_ records who is done with the banker, and the hand
 * ends when every player still in it is there. Whoever calls something that may settle a player
 * has to check isPlaying() before going on with the turn.
 */
#include "standin/games/comparison/XiDzachDealer.h"

#include "core/session/model/Money.h"
#include "games/comparison/xidzach/rules/XiDzachEvent.h"

namespace pelvaro::standin {
namespace {

constexpr int kTurnSeconds = 58;
/// A computer player stands on this many points or more, and sometimes on one less.
constexpr int kStandOn = 18;

}  // namespace

void XiDzachDealer::deal() {
    deck_ = table_.shuffledDeck();
    dealt_ = 0;
    hands_.clear();
    settled_.clear();
    bankerShown_ = false;
    banker_ = table_.owner();
    // Without a ready banker nobody is dealt in, and hands_ stays empty.
    if (banker_ == kNoSeat || !table_.isReady(banker_)) return table_.finishHand();
    for (const Seat seat : table_.readySeats()) {
        // Braces evaluate from left to right, so the two cards come off the deck in order.
        hands_[seat] = XiDzachCardSuite({takeCard(), takeCard()});
        table_.send(seat, Packet(XiDzachEvent::Deal).cards(hands_[seat]));
    }
    active_ = table_.nextReady(banker_);
    awaitTurn();
}

void XiDzachDealer::awaitTurn() {
    turnStartedAt_ = table_.server().now();
    // A natural hand is paid at once only if the banker has none; if both do, the two are compared
    // when the banker shows. The test of settled_ keeps a player from being paid twice.
    if (isPunter(active_) && !settled_.contains(active_) && hands_.at(active_).isNatural() &&
        !hands_.at(banker_).isNatural()) {
        winAtOnce(active_);
        // Paying the last open player ends the hand, and then the turn must not move. Otherwise
        // stand() calls awaitTurn() again, so several natural hands in a row are paid in one go.
        if (!table_.isPlaying()) return;
        return stand();
    }
    table_.await(
        active_, [this] { play(); }, kTurnSeconds);
}

/// What a computer player does, and what the server does for a person whose time is up.
void XiDzachDealer::play() {
    const bool computer = table_.at(active_)->isComputer();
    const XiDzachCardSuite& hand = hands_.at(active_);
    const int points = hand.getPoint();
    // The comparison counts as 1 when the number drawn from 0 to 2 is 0, which lowers the limit to
    // 17. On 17 points the player then stands, and otherwise draws.
    const bool wantsCard = points < kStandOn - (table_.server().between(0, 2) == 0);
    if (active_ != banker_) {
        // A hand of type kChuaDuTuoi draws whatever the limit says, as long as it may take a card.
        // A person whose time is up never draws here.
        if (computer && canDraw(active_) && (hand.getType() == XiDzachCardSuite::kChuaDuTuoi || wantsCard))
            return draw();
        return stand();
    }
    // The banker draws only before it has shown anybody, so that what it shows stays what it holds.
    if (computer && !bankerShown_ && canDraw(active_) && (!isDuTuoi() || wantsCard)) return draw();
    // A banker whose time is up shows everybody at once, whatever it holds, so that the hand can
    // end.
    if (!computer) return xetTat();
    for (const auto& [seat, cards] : hands_) {
        if (isPunter(seat) && !settled_.contains(seat)) {
            xetbai(seat);
            // The computer banker shows one player per call and then waits again, so the players
            // are settled one after another.
            if (table_.isPlaying()) table_.await(active_, [this] { play(); });
            return;
        }
    }
}

// A known request returns true even when it is ignored, for instance because it comes out of turn;
// false means that this dealer does not know it.
bool XiDzachDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    const bool playing = table_.isPlaying() && seat == active_;
    switch (request) {
        case Request::PickCard:
            if (playing && canDraw(seat)) draw();
            return true;
        case Request::Forfeit:
            if (playing && seat != banker_) stand();
            return true;
        case Request::XetBai: {
            const Seat shown = in.readByte();
            if (playing && seat == banker_ && isDuTuoi() && isPunter(shown) && !settled_.contains(shown))
                xetbai(shown);
            return true;
        }
        case Request::XetTat:
            if (playing && seat == banker_ && isDuTuoi()) xetTat();
            return true;
        default: return false;
    }
}

Card XiDzachDealer::takeCard() {
    return deck_[dealt_++];  // six hands of five take 30 of the 52
}

bool XiDzachDealer::canDraw(Seat seat) const {
    const XiDzachCardSuite& hand = hands_.at(seat);
    return hand.count() < XiDzachCardSuite::kMostCards && !hand.isBust();
}

bool XiDzachDealer::isDuTuoi() const {
    return hands_.at(banker_).getType() != XiDzachCardSuite::kChuaDuTuoi;
}

void XiDzachDealer::draw() {
    const Card card = takeCard();
    hands_.at(active_).addCardInOrder(card);
    // Only the player who draws is sent the card; the packet for the table carries none.
    table_.send(active_, Packet(XiDzachEvent::PickCard).cards(std::vector{card}));
    table_.broadcast(Packet(XiDzachEvent::PickHiddenCard), active_);
    // A draw does not restart the clock of the screens.
    const double left = kTurnSeconds - static_cast<double>(table_.server().now() - turnStartedAt_) / 1000;
    // After 20 of the 58 seconds, 38 are left. now() counts in milliseconds, hence the division,
    // and a clock already past its end gives 0, not a negative wait.
    table_.await(
        active_, [this] { play(); }, std::max(left, 0.0));
}

void XiDzachDealer::stand() {
    // Must come before active_ moves on, or the wait of the wrong seat would be stopped.
    table_.stopAwaiting(active_);
    table_.broadcast(Packet(XiDzachEvent::Stand));
    active_ = table_.nextReady(active_);
    awaitTurn();
}

void XiDzachDealer::xetbai(Seat seat) {
    bankerShown_ = true;
    settled_.insert(seat);
    Packet shown(XiDzachEvent::Xetbai);
    writeCountedCards(shown.byte(seat), hands_.at(banker_));
    writeCountedCards(shown, hands_.at(seat));
    table_.broadcast(shown);
    // Equal hands move no money, but the player still counts as settled.
    const int result = hands_.at(banker_).compareWith(hands_.at(seat));
    if (result > 0) pay(seat, banker_);
    if (result < 0) pay(banker_, seat);
    finishIfSettled();
}

void XiDzachDealer::xetTat() {
    table_.stopAwaiting(active_);
    // Showing the last open player ends the hand, so isPlaying() is asked again for each seat.
    for (const auto& [seat, cards] : hands_)
        if (isPunter(seat) && !settled_.contains(seat) && table_.isPlaying()) xetbai(seat);
}

void XiDzachDealer::winAtOnce(Seat seat) {
    settled_.insert(seat);
    table_.broadcast(Packet(XiDzachEvent::AutoWin).byte(seat).cards(hands_.at(seat)));
    pay(banker_, seat);
    finishIfSettled();
}

void XiDzachDealer::pay(Seat loser, Seat winner) {
    payEach(loser, {winner});
}

// The screens charge the loser the whole bet and credit each winner 95 % of it, but a loser pays no more
// than he has; then the screens are told what the winners really have.
void XiDzachDealer::payEach(Seat loser, const std::vector<Seat>& winners) {
    std::map<Seat, int> owed;
    std::map<Seat, int> shownCash;
    for (const Seat winner : winners) {
        owed[winner] = table_.stake();
        // Taken before any money moves, as the screens add to the old cash. With a stake of 100
        // they show 95 more.
        shownCash[winner] = addMoney(table_.cash(winner), creditAfterFee(owed[winner]));
    }
    table_.payEach(loser, owed);
    for (const auto& [winner, cash] : shownCash) table_.correctShownCash(winner, cash);
}

void XiDzachDealer::finishIfSettled() {
    for (const Seat seat : table_.readySeats())
        if (isPunter(seat) && !settled_.contains(seat)) return;
    table_.finishHand();
}

void XiDzachDealer::onLeave(Seat seat) {
    if (!hands_.contains(seat)) return;
    table_.broadcast(Packet(XiDzachEvent::LeftDuringGame).byte(seat));
    if (seat == banker_) {
        // The screens pay every player of the hand, settled or not.
        std::vector<Seat> players;
        for (const Seat player : table_.readySeats()) {
            if (player == banker_ || !hands_.contains(player)) continue;
            players.push_back(player);
            settled_.insert(player);
        }
        payEach(banker_, players);
        hands_.erase(seat);
        return table_.finishHand();
    }
    pay(seat, banker_);
    settled_.insert(seat);
    if (seat == active_) {
        table_.stopAwaiting(seat);
        active_ = table_.nextReady(seat);
        awaitTurn();
    }
    hands_.erase(seat);
    // The next turn, opened above, may have paid a natural hand and ended the hand already.
    if (table_.isPlaying()) finishIfSettled();
}

void XiDzachDealer::writeSync(Seat viewer, Packet& out) const {
    out.byte(active_);
    for (const auto& [seat, hand] : hands_) {
        if (!table_.at(seat)) continue;
        // The banker is never in settled_; its cards are open once it has shown them to anybody.
        // Other viewers get just the number of cards of a closed hand.
        const bool settled = seat == banker_ ? bankerShown_ : settled_.contains(seat);
        out.bytes(seat, hand.count(), settled);
        if (settled || seat == viewer) out.cards(hand);
    }
}

}  // namespace pelvaro::standin

/*
 * Runs one hand from the deal through a single betting round to the payout. `deal` puts hands,
 * antes and the bet to match in place before it opens the round, since the turns that follow work
 * on them. The round ends in `onRoundOver`, which compares the remaining hands after a pause, or
 * in `onLastOneStanding`, and both lead to `finish`.
 */
#include "standin/games/comparison/LiengDealer.h"

#include <algorithm>

#include "games/comparison/lieng/rules/LiengCardSuite.h"
#include "games/comparison/lieng/rules/LiengEvent.h"

namespace pelvaro::standin {
namespace {

constexpr int kHandSize = LiengCardSuite::kHandSize;
constexpr double kPauseSeconds = 1;
/// The screens show every hand at once, and then the pots fly.
constexpr double kShowSeconds = 2;

}  // namespace

void LiengDealer::deal() {
    startHand();
    const std::vector<Card> deck = table_.shuffledDeck();
    auto next = deck.begin();
    hands_.clear();
    // Cards go to the seats that `startHand` put in, so it has to run before this loop.
    for (const auto& entry : bettors_) {
        hands_[entry.first] = LiengCardSuite(std::vector(next, next + kHandSize));
        next += kHandSize;
        postBet(entry.first, table_.stake());
    }
    currentBet_ = table_.stake();
    // The first hand opens at the lowest seat; each later one moves on from the previous opener.
    firstSeat_ = firstSeat_ == kNoSeat ? bettors_.begin()->first : table_.nextReady(firstSeat_);
    for (const auto& [seat, hand] : hands_)
        table_.send(seat, Packet(LiengEvent::Deal).byte(firstSeat_).cards(hand));
    openRound(firstSeat_);
}

void LiengDealer::onRoundOver() {
    table_.after(kPauseSeconds, [this] { showdown(); });
}

void LiengDealer::showdown() {
    const std::vector<Seat> shown = seatsInRound();
    finish(bestHands<LiengCardSuite>(shown, [this](Seat seat) { return hands_.at(seat); }), shown);
}

void LiengDealer::onLastOneStanding(Seat winner) {
    // With nobody left there are no cards to show and no one to pay, so no finish message goes
    // out.
    if (winner == kNoSeat) return table_.finishHand();
    finish({winner}, {winner});
}

void LiengDealer::finish(const std::vector<Seat>& winners, const std::vector<Seat>& shown) {
    Packet finish(LiengEvent::Finish);
    finish.byte(winners.size()).put(std::vector<std::int8_t>(winners.begin(), winners.end()));
    for (const Seat seat : shown) finish.byte(seat).cards(hands_.at(seat));
    table_.broadcast(finish);
    settle(winners);
    table_.finishHand(kShowSeconds);
}

int LiengDealer::compareHands(Seat a, Seat b) const {
    return LiengCardSuite(hands_.at(a).cards()).compareWith(LiengCardSuite(hands_.at(b).cards()));
}

double LiengDealer::strength(Seat seat) const {
    return handStrength(hands_.at(seat));
}

double LiengDealer::handStrength(const BaseCardSuite& cards) {
    const LiengCardSuite hand(cards.cards());
    switch (hand.getListType()) {
        case LiengCardSuite::kSap: return 1;
        case LiengCardSuite::kLieng: return 0.88;
        case LiengCardSuite::kDi: return 0.78;
        // 9 points give 0.655, still under the 0.78 of `kDi`; 0 points would give -0.02, which the
        // floor lifts to 0.02.
        default: return std::max(0.02, 0.075 * hand.getPoint() - 0.02);
    }
}

void LiengDealer::writeSync(Seat viewer, Packet& out) const {
    out.int32(currentBet_).int32(pot_).bytes(lastRaiser_, firstSeat_, active_);
    for (const auto& [seat, bettor] : bettors_) {
        out.byte(seat).int32(bettor.bet).byte(bettor.inRound);
        // Only the viewer's own cards are written; the other seats show just their bets.
        if (seat == viewer) out.cards(hands_.at(seat));
    }
}

}  // namespace pelvaro::standin

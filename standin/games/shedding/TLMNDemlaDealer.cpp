/*
 * Plays a hand that ends as soon as one seat runs out of cards, with no pot and no ranks: the
 * others pay the winner by what they still hold. onPlayed settles a cut at once, then either
 * finishes the hand or moves on, and onPassed starts a new turn when one seat is left in it.
 * Payments are collected before they are announced, so the packets show what was really paid, not
 * what was due.
 */
#include "standin/games/shedding/TLMNDemlaDealer.h"

#include <algorithm>

#include "games/shedding/tienlen/rules/TLMNDemlaEvent.h"
#include "games/shedding/tienlen/rules/TLMNDemlaMoneyLogic.h"
#include "standin/games/shedding/TLMNDealer.h"

namespace pelvaro::standin {
namespace {

using Money = TLMNDemlaMoneyLogic;

/// Time to look at the cards before the hand ends by itself.
constexpr double kLookSeconds = 1.5;

}  // namespace

TLMNDemlaDealer::TLMNDemlaDealer(Table& table) : ClimbingDealer(table, climbingRulesOf<TLMNCardSuite>()) {}

void TLMNDemlaDealer::deal() {
    dealHands();
    playersAtStart_ = static_cast<int>(hands_.size());
    const auto lucky =
        std::ranges::find_if(hands_, [](const auto& entry) { return winsAtOnce(entry.second); });
    if (lucky == hands_.end()) return awaitMove();
    // Only the seat is captured, not the iterator, so the timer looks the hand up again when it
    // fires.
    table_.after(kLookSeconds, [this, winner = lucky->first] { winAtOnce(winner); });
}

void TLMNDemlaDealer::winAtOnce(Seat winner) {
    const int due = -Money::cashLostWhenAutoWin(table_.stake());
    // Kept for each seat, because the winner's packet with the total goes out before those of the
    // losers.
    std::map<Seat, int> paid;
    int won = 0;
    for (const auto& entry : hands_) {
        if (entry.first == winner) continue;
        paid[entry.first] = table_.payUpTo(entry.first, due);
        won = addMoney(won, paid[entry.first]);
    }
    table_.creditWin(winner, won);
    table_.broadcast(
        Packet(TLMNDemlaEvent::AutoWin).byte(winner).int32(creditAfterFee(won)).cards(hands_.at(winner)));
    for (const auto& [seat, amount] : paid)
        table_.broadcast(Packet(TLMNDemlaEvent::Finish).byte(seat).int32(-amount).cards(hands_.at(seat)));
    lastWinner_ = table_.at(winner)->account;
    table_.finishHand();
}

void TLMNDemlaDealer::onPlayed() {
    // Comes before the test for an empty hand, so that a cut made with the last cards is still
    // paid, and ahead of the charges in finish.
    payCut();
    if (cardsOf(active_) == 0) return finish();
    moveToNextPlayer();
    awaitMove();
}

void TLMNDemlaDealer::onPassed() {
    moveToNextPlayer();
    // Every seat in hands_ still has cards while the hand runs, so with four seats three passes
    // end the turn. The move comes first, so the new turn starts with the next seat already
    // active.
    if (std::ssize(passed_) >= std::ssize(hands_) - 1) startTurn();
    awaitMove();
}

void TLMNDemlaDealer::payCut() {
    // Nothing is due unless a cutter was played onto the set of a seat in this hand. The price
    // depends on previous_, the set that was beaten.
    if (!rules_.isCutter(current_) || !hands_.contains(secondLastDiscarder_)) return;
    const int loss = Money::cashLostWhenChat(table_.stake(), TLMNCardSuite(previous_.cards()));
    const int paid = table_.payUpTo(secondLastDiscarder_, -loss);
    table_.creditWin(lastDiscarder_, paid);
    table_.broadcast(Packet(TLMNDemlaEvent::Chat).bytes(lastDiscarder_, secondLastDiscarder_).int32(-paid));
}

void TLMNDemlaDealer::finish() {
    const int bet = table_.stake();
    const Seat winner = active_;
    std::map<Seat, int> paid;
    int won = 0;
    for (const auto& [seat, hand] : hands_) {
        if (seat == winner) continue;
        // What he kept of the cards that hurt is announced on its own, before the count of his cards.
        if (const int units = TLMNCardSuite(hand.cards()).getThoiCount(); units > 0) {
            // Collected before the charge for the cards, so a seat short of cash pays this part
            // first. It goes into won but not into paid, since its own packet has already shown
            // it.
            const int thoi = table_.payUpTo(seat, -Money::cashLostWhenThoi(bet, units));
            table_.broadcast(Packet(TLMNDemlaEvent::Thoi).byte(seat).int32(-thoi));
            won = addMoney(won, thoi);
        }
        // A seat that never played pays the cold price instead of one by card count, not both.
        const bool cold = hand.count() == TLMNCardSuite::kHandSize;
        const int due =
            -(cold ? Money::cashLostWhenColdLose(bet) : Money::cashLostWhenKeep(bet, hand.count()));
        paid[seat] = table_.payUpTo(seat, due);
        won = addMoney(won, paid[seat]);
    }
    table_.creditWin(winner, won);
    table_.broadcast(Packet(TLMNDemlaEvent::Finish).byte(winner).int32(creditAfterFee(won)));
    for (const auto& [seat, amount] : paid)
        table_.broadcast(Packet(TLMNDemlaEvent::Finish).byte(seat).int32(-amount).cards(hands_.at(seat)));
    lastWinner_ = table_.at(winner)->account;
    table_.finishHand();
}

void TLMNDemlaDealer::onLeave(Seat seat) {
    const int players = static_cast<int>(hands_.size());
    // He pays each of the others as if he had lost cold.
    const int share =
        creditAfterFee(table_.leaveShare(seat, -Money::cashLostWhenColdLose(table_.stake()), players - 1));
    table_.broadcast(Packet(TLMNDemlaEvent::LeftDuringGame).byte(seat).int32(share));
    // The fee is undone here on the total and below on each share. The two can differ by rounding,
    // and keepBack takes the difference.
    int unpaid = table_.payUpTo(seat, grossBeforeFee(multiplyMoney(share, players - 1)));
    for (const auto& entry : hands_) {
        if (entry.first == seat) continue;
        table_.creditNet(entry.first, share, grossBeforeFee(share));
        unpaid = subtractMoney(unpaid, grossBeforeFee(share));
    }
    table_.keepBack(unpaid);
    hands_.erase(seat);
    table_.finishHand();
}

void TLMNDemlaDealer::writeSync(Seat viewer, Packet& out) const {
    // Fills the two places where TLMNDealer writes its next rank and its number of ranked seats,
    // as this game has neither.
    constexpr int kNobodyFinished = 0;
    out.bytes(active_, playersAtStart_, newTurn_, passed_.size(), kNobodyFinished, kNobodyFinished);
    out.bytes(secondLastDiscarder_, lastDiscarder_, active_);
    writeCountedCards(out, current_);
    writeCountedCards(out, previous_);
    for (const auto& [seat, hand] : hands_) {
        out.bytes(seat, hand.count(), passed_.contains(seat));
        if (seat == viewer) writeCountedCards(out, hand);
    }
}

}  // namespace pelvaro::standin

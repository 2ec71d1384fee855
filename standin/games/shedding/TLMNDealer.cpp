/*
 * Plays a hand in which each seat puts a stake into a pot at the deal and the finishers are paid
 * from it by rank. onPlayed and onPassed carry the game on after a move: they end turns, settle
 * cuts, rank whoever runs out of cards, and finish the hand when at most one seat is unranked.
 * Finished seats stay in hands_ with an empty hand and an entry in ranks_, and holders relies on
 * both. The money rules give losses as negative amounts, which is why they are negated or
 * subtracted here.
 */
#include "standin/games/shedding/TLMNDealer.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "games/shedding/tienlen/rules/TLMNCardSuite.h"
#include "games/shedding/tienlen/rules/TLMNEvent.h"
#include "games/shedding/tienlen/rules/TLMNMoneyLogic.h"

namespace pelvaro::standin {
namespace {

using Money = TLMNMoneyLogic;

/// Time to look at the cards before the hand ends by itself.
constexpr double kLookSeconds = 1.5;

}  // namespace

bool winsAtOnce(const BaseCardSuite& hand) {
    const TLMNCardSuite suite(hand.cards());
    const auto counts = suite.getNumberCount();
    // Four of a number count as two pairs and three as one. Thirteen cards hold six pairs at most,
    // so the test for exactly 6 misses nothing.
    const int pairs =
        std::accumulate(counts.begin(), counts.end(), 0, [](int sum, int count) { return sum + count / 2; });
    return counts.back() == 4 || pairs == 6 || !suite.getSanh(3, 12).empty();
}

TLMNDealer::TLMNDealer(Table& table) : ClimbingDealer(table, climbingRulesOf<TLMNCardSuite>()) {}

void TLMNDealer::deal() {
    dealHands();
    playersAtStart_ = static_cast<int>(hands_.size());
    nextRank_ = 0;
    ranks_.clear();
    coldHands_.clear();
    finisher_ = kNoSeat;
    pot_ = 0;
    for (const auto& entry : hands_) {
        table_.addCash(entry.first, Money::cashLostWhenBet(table_.stake()));
        // The loss is negative, so subtracting it makes the pot grow: four stakes of 10 give 40.
        pot_ = subtractMoney(pot_, Money::cashLostWhenBet(table_.stake()));
    }

    const auto lucky =
        std::ranges::find_if(hands_, [](const auto& entry) { return winsAtOnce(entry.second); });
    // No seat is put on the clock when a hand wins at once; the timer ends the hand instead.
    if (lucky == hands_.end()) return awaitMove();
    table_.after(kLookSeconds, [this, winner = lucky->first] { winAtOnce(winner); });
}

void TLMNDealer::winAtOnce(Seat winner) {
    table_.broadcast(Packet(TLMNEvent::AutoWin).byte(winner).cards(hands_.at(winner)));
    table_.creditWin(winner, Money::cashWinWhenAutoWin(table_.stake(), playersAtStart_));
    pot_ = 0;
    lastWinner_ = nullptr;
    table_.finishHand();
}

// Seats without a rank yet. With four hands, one finisher and two cold losers this is 4 - 3 = 1,
// which ends the hand.
int TLMNDealer::holders() const {
    return static_cast<int>(hands_.size() - ranks_.size());
}

void TLMNDealer::onPlayed() {
    // finisher_ is set if the set just beaten was somebody's last. The turn is then over if all
    // other holders have passed, and the player who beat it leads the next one. The exchange
    // clears finisher_, so that the code below can set it for the active seat.
    const bool endsTurn =
        std::exchange(finisher_, kNoSeat) != kNoSeat && std::ssize(passed_) >= holders() - 1;
    if (endsTurn) endTurn();
    if (cardsOf(active_) == 0) {
        finisher_ = active_;
        rank(active_);
        if (ranks_.size() == 1) onFirstFinisher();
    }
    if (holders() <= 1) return finish();
    // The active seat keeps the lead only if it ended the turn and still has cards.
    if (!endsTurn || finisher_ != kNoSeat) moveToNextPlayer();
    awaitMove();
}

void TLMNDealer::onPassed() {
    // Normally the owner of the set on the table does not pass, so with three holders two passes
    // end the turn. If the owner has finished, all three must pass, and the lead goes to the seat
    // after him. finisher_ then stays set until the next play clears it.
    if (finisher_ == kNoSeat) {
        moveToNextPlayer();
        if (std::ssize(passed_) >= holders() - 1) endTurn();
    } else {
        if (std::ssize(passed_) >= holders()) {
            active_ = finisher_;
            endTurn();
        }
        moveToNextPlayer();
    }
    awaitMove();
}

void TLMNDealer::endTurn() {
    // The cut is worked out from the sets on the table, so it is paid before the new turn starts.
    payCut();
    startTurn();
}

void TLMNDealer::payCut() {
    // Only the last cut of a turn is paid, at the price of the set it beat. A seat that has run
    // out of cards pays nothing for being cut.
    if (rules_.isCutter(current_) && cardsOf(secondLastDiscarder_) > 0 && hands_.contains(lastDiscarder_))
        transfer(secondLastDiscarder_, lastDiscarder_, Money::cashLostWhenChat(table_.stake(), previous_));
}

void TLMNDealer::transfer(Seat payer, Seat receiver, int loss) {
    table_.creditWin(receiver, table_.payUpTo(payer, -loss));
}

void TLMNDealer::rank(Seat seat) {
    // Ranks count from 0, the first to finish.
    ranks_[seat] = nextRank_++;
    const int payout = Money::cashChangeWhenFinishGame(table_.stake(), ranks_[seat], playersAtStart_);
    table_.creditWin(seat, payout);
    pot_ = subtractMoney(pot_, payout);
}

void TLMNDealer::onFirstFinisher() {
    const int bet = table_.stake();
    lastWinner_ = table_.at(active_)->account;
    if (TLMNCardSuite(current_.cards()).is3Bich()) {
        for (const auto& entry : hands_)
            if (entry.first != active_) transfer(entry.first, active_, Money::cashLostWhenBiDanh3Cuoi(bet));
    }
    // A full hand means that the seat never played a card. It gets the last rank directly, without
    // a payout and without using up nextRank_, and its cards move to coldHands_, so that finish
    // does not take it for the loser.
    for (auto& [seat, hand] : hands_) {
        if (hand.count() < TLMNCardSuite::kHandSize) continue;
        ranks_[seat] = playersAtStart_ - 1;
        coldHands_[seat] = std::exchange(hand, {});
        transfer(seat, active_, Money::cashLostWhenColdLose(bet));
    }
    // The screens never see a cold hand, so its penalty has to be announced.
    for (const auto& [seat, hand] : coldHands_) {
        const int units = TLMNCardSuite(hand.cards()).getThoiCount();
        if (units == 0) continue;
        table_.broadcast(Packet(TLMNEvent::Thoi).bytes(seat, active_, units));
        transfer(seat, active_, Money::cashLostWhenThoi(bet, units));
    }
}

void TLMNDealer::finish() {
    payCut();
    const auto loser = std::ranges::find_if(hands_, [](const auto& entry) { return !entry.second.empty(); });
    if (loser == hands_.end()) {
        table_.broadcast(Packet(TLMNEvent::Finish).byte(kNoSeat));
    } else {
        table_.broadcast(Packet(TLMNEvent::Finish).byte(loser->first).cards(loser->second));
        // The loser needs his rank before chargeLeftovers, which looks for the seat one rank above
        // him.
        rank(loser->first);
        chargeLeftovers(loser->first);
    }
    // The places of those who lost cold are paid to nobody: what they leave of the pot is the winner's,
    // though the screens count the places alone.
    const auto first = std::ranges::find_if(ranks_, [](const auto& entry) { return entry.second == 0; });
    if (pot_ > 0 && first != ranks_.end()) {
        const int shownCash = table_.cash(first->first);
        table_.creditWin(first->first, std::exchange(pot_, 0));
        table_.correctShownCash(first->first, shownCash);
    }
    table_.finishHand();
}

void TLMNDealer::chargeLeftovers(Seat loser) {
    const TLMNCardSuite kept(hands_.at(loser).cards());
    const int players = static_cast<int>(hands_.size());
    if (kept.is3Bich()) {
        const int paid = table_.payUpTo(loser, -Money::cashLostWhenThoi3(table_.stake(), players));
        // The division may leave a rest: 100 paid to three others gives 33 each, and 1 is kept
        // back.
        int unpaid = paid;
        for (const auto& entry : hands_) {
            if (entry.first == loser) continue;
            table_.creditNet(entry.first, creditAfterFee(paid) / (players - 1), paid / (players - 1));
            unpaid -= paid / (players - 1);
        }
        table_.keepBack(unpaid);
    }
    const auto above =
        std::ranges::find_if(ranks_, [&](const auto& entry) { return entry.second == ranks_.at(loser) - 1; });
    const Seat receiver = above == ranks_.end() ? hands_.rbegin()->first : above->first;
    transfer(loser, receiver, Money::cashLostWhenThoi(table_.stake(), kept.getThoiCount()));
}

void TLMNDealer::onLeave(Seat seat) {
    hands_.erase(seat);
    const int stake = -Money::cashLostWhenBet(table_.stake());
    // Those who still hold cards take their stakes back from the pot; what it then holds goes back to the
    // leaver, and what it lacks, he pays.
    int returned = 0;
    for (const auto& [other, hand] : hands_)
        if (!hand.empty()) returned = addMoney(returned, stake);
    // With a pot of 40 and three others holding cards at a stake of 10, 30 goes back to them and
    // left is 10. Had the first finisher already drawn 30, the pot of 10 would face two stakes,
    // and left would be -10.
    const int left = subtractMoney(pot_, returned);
    const int others = static_cast<int>(hands_.size());
    // What the pot lacks is set aside from the leaver's cash first; the rest, shared among the
    // others, limits the fine, which is never more than one stake for each.
    const int means = std::max(0, addMoney(table_.cash(seat), std::min(left, 0)));
    const int fine = others <= 0 ? stake : std::clamp(means / others, 0, stake);
    table_.broadcast(Packet(TLMNEvent::LeftDuringGame).byte(seat).int32(fine));
    if (ranks_.erase(seat) > 0) return;  // they had finished, and the others play on
    const int shownCash = subtractMoney(table_.cash(seat), multiplyMoney(fine, others));
    for (const auto& [other, hand] : hands_) {
        table_.addCash(seat, -fine);
        table_.creditWin(
            other, Money::cashReturnToOtherPlayersWhenStopGame(hand.empty() ? 0 : table_.stake(), fine));
    }
    if (left > 0) table_.addCash(seat, left);
    // If the pot lacks 20 and the leaver can pay only 15, -5 is kept back as the shortage.
    if (left < 0) table_.keepBack(addMoney(left, table_.payUpTo(seat, -left)));
    table_.correctShownCash(seat, shownCash);
    pot_ = 0;
    table_.finishHand();
}

void TLMNDealer::writeSync(Seat viewer, Packet& out) const {
    out.bytes(active_, playersAtStart_, newTurn_, passed_.size(), nextRank_, ranks_.size(),
              finisher_ != kNoSeat);
    out.bytes(secondLastDiscarder_, lastDiscarder_, finisher_);
    writeCountedCards(out, current_);
    writeCountedCards(out, previous_);
    for (const auto& [seat, hand] : hands_) {
        const bool cold = coldHands_.contains(seat);
        // A seat without a rank is sent as 0, like the first finisher; the card count tells them
        // apart, since the finisher's is 0.
        out.bytes(seat, hand.count(), passed_.contains(seat), ranks_.contains(seat) ? ranks_.at(seat) : 0,
                  cold);
        // A cold seat's entry in hands_ is empty, so its viewer gets the cards from coldHands_.
        if (seat == viewer) writeCountedCards(out, cold ? coldHands_.at(seat) : hand);
    }
}

}  // namespace pelvaro::standin

#include "standin/games/comparison/BettingDealer.h"

#include <algorithm>

#include "core/session/model/Money.h"
#include "standin/games/comparison/BetJudgement.h"
#include "table/rules/SidePots.h"

namespace pelvaro::standin {
namespace {

constexpr double kAfterLeaverSeconds = 0.3;
/// Computer players stop raising after so many raises in a round, so that the hand comes to an end; a player
/// going all in opens the betting of those left with money afresh.
constexpr int kMostComputerRaises = 2;

}  // namespace

void BettingDealer::startHand() {
    bettors_.clear();
    for (const Seat seat : table_.readySeats()) bettors_[seat] = {};
    currentBet_ = pot_ = 0;
    lastRaiser_ = active_ = kNoSeat;
    roundOver_ = awaiting_ = false;
}

void BettingDealer::postBet(Seat seat, int amount) {
    table_.addCash(seat, -amount);
    bettors_[seat].bet = addMoney(bettors_[seat].bet, amount);
    pot_ = addMoney(pot_, amount);
}

void BettingDealer::openRound(Seat opener, Seat closer) {
    active_ = opener;
    lastRaiser_ = closer == kNoSeat ? opener : closer;
    roundOver_ = false;
    raisesThisRound_ = 0;
    raiseSize_ = 0;
    awaitMove();
}

GameStatus BettingDealer::status(Seat /*viewer*/) const {
    return roundOver_ ? GameStatus::BettingOver : GameStatus::Betting;
}

Seat BettingDealer::nextInRound(Seat seat) const {
    for (int tries = 0; tries < getNumberOfSeats(table_.game()); ++tries) {
        seat = table_.nextReady(seat);
        const auto found = bettors_.find(seat);
        if (found != bettors_.end() && found->second.inRound) return seat;
    }
    return kNoSeat;
}

std::vector<Seat> BettingDealer::seatsInRound() const {
    std::vector<Seat> seats;
    for (const auto& [seat, bettor] : bettors_)
        if (bettor.inRound) seats.push_back(seat);
    return seats;
}

// The moves.

void BettingDealer::awaitMove() {
    awaiting_ = true;
    table_.await(active_, [this] {
        if (table_.at(active_)->isComputer()) return chooseMove();
        // Time is up: a player who owes nothing stays in.
        bettors_.at(active_).bet < currentBet_ ? fold() : call();
    });
}

bool BettingDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    if (request != Request::Forfeit && request != Request::Call && request != Request::Raise) return false;
    if (!table_.isPlaying() || !isBetting() || !awaiting_ || seat != active_) return true;
    switch (request) {
        case Request::Forfeit: fold(); break;
        case Request::Call: call(); break;
        default: {
            const int amount = in.readInt32();
            if (amount > 0) raise(amount);
        }
    }
    return true;
}

void BettingDealer::chooseMove() {
    const int owed = std::max(0, currentBet_ - bettors_.at(active_).bet);
    BetSituation situation{.strength = strength(active_),
                           .owed = owed,
                           .pot = pot_,
                           .cash = table_.cash(active_),
                           .stake = table_.stake(),
                           .leastRaise = minimumRaise(),
                           .mayRaise = raisesThisRound_ < kMostComputerRaises};
    // Who can still answer a bet, and what a player who is all in can win at most.
    int mostMatched = 0;
    std::optional<int> allInBet;
    for (const Seat seat : seatsInRound()) {
        if (seat == active_) continue;
        const int bet = bettors_.at(seat).bet;
        mostMatched = std::max(mostMatched, addMoney(bet, table_.cash(seat)));
        if (table_.cash(seat) == 0) allInBet = std::min(allInBet.value_or(bet), bet);
    }
    situation.answerable = std::max(0, mostMatched - addMoney(bettors_.at(active_).bet, owed));
    if (allInBet) {
        int side = 0;
        for (const auto& entry : bettors_) side = addMoney(side, std::max(0, entry.second.bet - *allInBet));
        situation.sidePot = side;
    }
    const BetChoice choice = judgeBet(situation, table_.server().random());
    switch (choice.kind) {
        case BetChoice::Fold: return fold();
        case BetChoice::Raise: return raise(choice.raise);
        case BetChoice::Call: return call();
    }
}

void BettingDealer::fold() {
    awaiting_ = false;
    table_.stopAwaiting(active_);
    bettors_.at(active_).inRound = false;
    table_.broadcast(Packet(Event::Forfeit));
    afterMove();
}

void BettingDealer::call() {
    awaiting_ = false;
    table_.stopAwaiting(active_);
    const int owed = std::max(0, currentBet_ - bettors_.at(active_).bet);
    const int amount = std::min(owed, table_.cash(active_));
    postBet(active_, amount);
    if (amount > 0 && table_.cash(active_) == 0) raisesThisRound_ = 0;
    table_.broadcast(Packet(Event::Call).int32(amount));
    afterMove();
}

// The screens add the whole amount to the seat's bet, which then is the bet to match.
void BettingDealer::raise(int amount) {
    Bettor& me = bettors_.at(active_);
    const int owed = std::max(0, currentBet_ - me.bet);
    const int added = std::min(addMoney(owed, amount), table_.cash(active_));
    // What does not go above the bet to match is only a call; a raise too small for the game is refused.
    if (added <= owed) return call();
    if (added - owed < minimumRaise() && added < table_.cash(active_)) return;
    awaiting_ = false;
    table_.stopAwaiting(active_);
    postBet(active_, added);
    raiseSize_ = std::max(raiseSize_, me.bet - currentBet_);
    currentBet_ = me.bet;
    lastRaiser_ = active_;
    raisesThisRound_ = table_.cash(active_) == 0 ? 0 : raisesThisRound_ + 1;
    table_.broadcast(Packet(Event::Raise).int32(added));
    afterMove();
}

void BettingDealer::afterMove() {
    const std::vector<Seat> left = seatsInRound();
    const Seat next = nextInRound(active_);
    if (next != kNoSeat) active_ = next;
    if (left.size() <= 1) {
        roundOver_ = true;
        return onLastOneStanding(left.empty() ? kNoSeat : left.front());
    }
    if (active_ == lastRaiser_) {
        roundOver_ = true;
        return onRoundOver();
    }
    awaitMove();
}

// In the order in which the screens take the leaver out.
void BettingDealer::onLeave(Seat seat) {
    const auto leaver = bettors_.find(seat);
    if (leaver == bettors_.end()) return;
    table_.broadcast(Packet(Event::PlayerLeftDuringGame).byte(seat));
    const bool wasIn = leaver->second.inRound;
    // The screens keep what the leaver bet in the pot, and forget the seat.
    bettors_.erase(leaver);
    if (!wasIn) return;

    const bool hadTheTurn = seat == active_ && isBetting() && !roundOver_;
    if (seat == active_) {
        table_.stopAwaiting(seat);
        awaiting_ = false;
        if (const Seat next = nextInRound(seat); next != kNoSeat) active_ = next;
        if (hadTheTurn && active_ == lastRaiser_) roundOver_ = true;
    }
    if (seat == lastRaiser_) lastRaiser_ = nextInRound(seat);

    const std::vector<Seat> left = seatsInRound();
    if (left.size() <= 1) {
        table_.stopAwaiting(active_);
        awaiting_ = false;
        roundOver_ = true;
        // After the screens have seen the leaver go, so that they settle without him.
        return table_.after(kAfterLeaverSeconds, [this, winner = left.empty() ? kNoSeat : left.front()] {
            onLastOneStanding(winner);
        });
    }
    if (!hadTheTurn) return;
    if (roundOver_) return table_.after(kAfterLeaverSeconds, [this] { onRoundOver(); });
    awaitMove();
}

// The end of the hand.

void BettingDealer::settle(const std::vector<Seat>& winners) {
    if (winners.empty()) return;
    std::vector<Bet> bets;
    for (const auto& [seat, bettor] : bettors_) bets.push_back({seat, bettor.bet, bettor.inRound});
    const auto compare = [this](Seat a, Seat b) { return compareHands(a, b); };
    for (const auto& [seat, take] : sharePots(bets, pot_, winners, compare)) {
        table_.addCash(seat, take.returned);
        table_.creditWin(seat, take.won);
        pot_ = subtractMoney(pot_, addMoney(take.returned, take.won));
    }
}

}  // namespace pelvaro::standin

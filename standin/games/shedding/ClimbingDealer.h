#pragma once

#include <map>
#include <set>

#include "games/shedding/climbing/rules/ClimbingRules.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

/// What the dealers of the climbing games share: the hands, the turn, the judging of a play, and the
/// computer players' choice of one.
class ClimbingDealer : public Dealer {
public:
    ClimbingDealer(Table& table, const ClimbingRules& rules) : Dealer(table), rules_(rules) {}

    bool onRequest(Seat seat, Request request, BufferReader& in) override;

protected:
    /// Shuffles and sends the hands. The last winner leads, or else whoever has the lowest card.
    void dealHands();
    /// Opens the turn of the active seat.
    void awaitMove();
    /// The active seat's play or pass has been announced, and is in the state below. The game moves the turn
    /// and ends with `awaitMove`, or ends the hand.
    virtual void onPlayed() = 0;
    virtual void onPassed() = 0;

    void moveToNextPlayer();
    /// Nobody has passed and the active seat has a free lead.
    void startTurn();
    int cardsOf(Seat seat) const { return hands_.contains(seat) ? hands_.at(seat).count() : 0; }

    const ClimbingRules& rules_;
    std::map<Seat, BaseCardSuite> hands_;
    std::set<Seat> passed_;
    Seat active_ = kNoSeat;
    bool newTurn_ = true;
    BaseCardSuite current_;
    BaseCardSuite previous_;
    Seat lastDiscarder_ = kNoSeat;
    Seat secondLastDiscarder_ = kNoSeat;
    const Account* lastWinner_ = nullptr;

private:
    bool isLegal(const BaseCardSuite& cards) const;
    void move(const BaseCardSuite& cards);
    /// Who plays after the active seat in this turn, or none.
    Seat nextToPlay() const;
    bool isNextOnLastCard() const;
    BaseCardSuite setFrom(const BaseCardSuite& hand, int number) const;
    BaseCardSuite chooseLead() const;
    BaseCardSuite chooseAnswer() const;

    bool awaitingMove_ = false;
};

}  // namespace pelvaro::standin

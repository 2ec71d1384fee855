#pragma once

#include "games/shedding/climbing/ClimbingBitmapPlayer.h"
#include "games/shedding/climbing/rules/ClimbingRules.h"
#include "table/GameTableLogic.h"

namespace pelvaro {

/// The state of the turn: from a free lead until everybody else has passed.
struct ClimbingTurn {
    /// Nobody has played yet, so any set may be led.
    bool newTurn = true;
    int passCount = 0;
    BaseCardSuite currentSet;
    /// What `currentSet` beat.
    BaseCardSuite previousSet;
    /// Who played those two.
    Seat lastDiscarder = kNoSeat;
    Seat secondLastDiscarder = kNoSeat;
};

/// What the models of the climbing games share: the turn, the check of a play, and the hints.
class ClimbingTableLogic : public LogicWithSeats<ClimbingBitmapPlayer> {
public:
    explicit ClimbingTableLogic(const ClimbingRules& rules);

    const ClimbingRules& rules() const { return rules_; }
    const ClimbingTurn& turn() const { return turn_; }
    /// Takes the turn over from a sync.
    void restoreTurn(ClimbingTurn turn);
    /// A seat has emptied: no cut that involves it will be paid.
    void forgetDiscarder(Seat seat);

    void initGameLogic() override;
    virtual void updateGameStateWhenDealCard(Seat firstSeat);
    void updateStateWhenResetTurn();
    void updateStateWhenLeaveTurn() { ++turn_.passCount; }
    /// Moves on to the next player who has neither finished nor passed; false when there is none.
    bool updateNextActivePlayer();
    /// Settles the last cut of the turn, in a game that leaves that to the client; false when there is none.
    virtual bool processSlash() { return false; }

    bool ableToDiscard(const BaseCardSuite& cards) const;
    bool canBeatTable() const;
    /// The next set of my hand that beats the table: upwards, and round again after the highest.
    BaseCardSuite autoChoose();
    /// The set that I probably mean by touching this card.
    BaseCardSuite autoChoose(Card touched);

protected:
    /// The active player has put `cards` on the table.
    void recordDiscard(const BaseCardSuite& cards);
    /// Starts a settlement in which `payer` pays what it can of `amount` to `receiver`.
    void settle(GameBitmapPlayer& payer, GameBitmapPlayer& receiver, int amount);

private:
    BaseCardSuite myHand() const;
    void updateTwoLastDiscardPlayer(Seat seat);
    BaseCardSuite updateAutoChooseCards();
    BaseCardSuite straightUpTo(Card touched) const;

    const ClimbingRules& rules_;
    ClimbingTurn turn_;
    /// The quick choice looks for a set above this one.
    BaseCardSuite hintSet_;
};

}  // namespace pelvaro

#pragma once

#include "games/comparison/poker/PokerBitmapPlayer.h"
#include "table/betting/RoundBetGameTableLogic.h"

namespace pelvaro {

/// The blinds, the turn and the cards on the table of a Poker hand.
class PokerTableLogic : public LogicWithSeats<PokerBitmapPlayer, RoundBetGameTableLogic> {
public:
    void initGameLogic() override;

    /// The seat that posted the small blind: it opens every round after the first.
    Seat getFirstSeat() const { return firstSeat_; }
    void setFirstSeat(Seat seat) { firstSeat_ = seat; }
    /// The blinds: the first seat owes one stake, the next ready seat two.
    void updateGameStateWhenDealCard(Seat firstSeat);
    void resetPot();
    void updateGameStatusAfterDealOrPickCard() { updateGameStatus(GameStatus::Betting); }
    const BaseCardSuite& getComunityCards() const { return comunityCards_; }
    void updateComunityCards(const BaseCardSuite& cards);
    /// The first seat still in opens the round, and ends it when the turn is back with it. False when nobody
    /// is left in.
    bool updateActivePlayerAfterPickCard();
    /// No limit: a bet is at least the big blind, a raise at least the largest before it in the round, and
    /// the slider reaches all that the player has.
    int getMinRaise() const override;
    int getMostRaise() const override { return getMaxBet(); }

private:
    Seat firstSeat_ = 0;
    BaseCardSuite comunityCards_;
};

}  // namespace pelvaro

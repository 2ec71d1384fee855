#pragma once

#include "games/comparison/xito/XitoBitmapPlayer.h"
#include "table/betting/RoundBetGameTableLogic.h"

namespace pelvaro {

/// The antes, the choice of the card to show, and the turn of a hand of Xì tố.
class XitoTableLogic : public LogicWithSeats<XitoBitmapPlayer, RoundBetGameTableLogic> {
public:
    /// Everybody antes one stake.
    void updateGameStateWhenDealCard();
    /// Everybody chooses a card to show.
    void updateGameStatusAfterDealCard() { updateGameStatus(GameStatus::Playing); }
    void updateGameStatusAfterPickCard() { updateGameStatus(GameStatus::Betting); }
    /// Once everybody still in has shown a card, the first new cards may come.
    void updateGameStatusAfterFlipCard();
    /// The best hand on show opens the round; of equal ones, the lower seat. False when nobody is in.
    bool updateActivePlayerAfterPickCard();
};

}  // namespace pelvaro

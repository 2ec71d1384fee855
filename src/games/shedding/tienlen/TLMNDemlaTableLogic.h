#pragma once

#include "games/shedding/tienlen/TLMNDemlaBitmapPlayer.h"
#include "games/shedding/tienlen/TLMNStandingsLogic.h"

namespace pelvaro {

/// The model of a hand of TLMN đếm lá: Tiến lên's turn, which ends the hand as soon as one player has played
/// all his cards. The server reckons every amount; the model applies them.
class TLMNDemlaTableLogic : public LogicWithSeats<TLMNDemlaBitmapPlayer, TLMNStandingsLogic> {
public:
    TLMNDemlaTableLogic();

    /// Whether the active player has just played his last card, which ends the hand.
    bool updateStateWhenDiscard(const BaseCardSuite& cards);
    /// Everybody but the last to play has passed.
    bool allPlayerLeaveTurn() const { return turn().passCount >= getNumberOfReadyPlayers() - 1; }

    // Money. Afterwards each seat's current change is what that settlement did to it.

    /// The server's net `amount`, shown before the fee when it is a win.
    void updatePlayerMoneyAfterFinishGame(TLMNDemlaBitmapPlayer& player, int amount);
    /// Each of the others is credited `amount`; the leaver pays for all of it, fee included.
    void updateMoneyWhenLeaveWhenGameInProgress(TLMNDemlaBitmapPlayer& leaver, int amount);
};

}  // namespace pelvaro

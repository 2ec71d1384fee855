/*
 * Applies the amounts that the server sends to the seats and tells when a play has ended the hand.
 * Both settlements first clear every seat's current change, then move the cash, then set the
 * change to be shown.
 */
#include "games/shedding/tienlen/TLMNDemlaTableLogic.h"

#include "core/session/model/Money.h"

namespace pelvaro {

TLMNDemlaTableLogic::TLMNDemlaTableLogic() : LogicWithSeats(climbingRulesOf<TLMNCardSuite>()) {}

bool TLMNDemlaTableLogic::updateStateWhenDiscard(const BaseCardSuite& cards) {
    recordDiscard(cards);
    // Asked after recordDiscard, so that the answer takes this play into account.
    return getActivePlayer() && getActivePlayer()->isFinishGame();
}

void TLMNDemlaTableLogic::updatePlayerMoneyAfterFinishGame(TLMNDemlaBitmapPlayer& player, int amount) {
    resetAllCurrentChangeCash();
    player.increaseCash(amount);
    // Replaces the net change with the gross win, so it has to follow increaseCash. A loss is left
    // as it was booked.
    if (amount > 0) player.setCurrentChangeCash(grossBeforeFee(amount));
}

void TLMNDemlaTableLogic::updateMoneyWhenLeaveWhenGameInProgress(TLMNDemlaBitmapPlayer& leaver, int amount) {
    resetAllCurrentChangeCash();
    // With four ready players the factor is 1 - 4 = -3: the leaver pays three times the amount,
    // raised to its value before the fee.
    leaver.increaseCash(grossBeforeFee(multiplyMoney(amount, 1 - getNumberOfReadyPlayers())));
    for (auto* player : getReadyPlayers()) {
        if (player == &leaver) continue;
        player->increaseCash(amount);
        player->setCurrentChangeCash(grossBeforeFee(amount));
    }
}

}  // namespace pelvaro

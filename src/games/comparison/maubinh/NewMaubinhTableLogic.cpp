/*
 * Settles what the table works out by itself: the foul marks at the finish and the money when a
 * player leaves.
 */
#include "games/comparison/maubinh/NewMaubinhTableLogic.h"

#include "games/comparison/maubinh/rules/MaubinhMoneyLogic.h"

namespace pelvaro {

int NewMaubinhTableLogic::getPunishExitDuringGameMoney() const {
    // The fine is due once for each other ready player, so 3 times with 4 ready.
    return multiplyMoney(MaubinhMoneyLogic::newLeaveFine(getTableBetMoney()), getNumberOfReadyPlayers() - 1);
}

void NewMaubinhTableLogic::onDealCard() {
    updateActivePlayerPosition(getMyPosition());
    updateGameStatus(kArranging);
}

void NewMaubinhTableLogic::onFinishGame() {
    for (NewMaubinhBitmapPlayer* player : getReadyPlayers()) player->checkBinhlung();
}

void NewMaubinhTableLogic::updatePlayersMoneyAfterLeaveInGameProgress(Seat leaver, int amount) {
    resetAllCurrentChangeCash();
    int receivers = 0;
    for (NewMaubinhBitmapPlayer* player : getReadyPlayers()) {
        if (player->getSeat() == leaver) continue;
        player->increaseCash(creditAfterFee(amount));
        ++receivers;
    }
    // The leaver pays the full amount per receiver, 300 for 3 at 100, while they are credited
    // after the fee.
    if (auto* gone = getPlayer(leaver)) gone->increaseCash(negateMoney(multiplyMoney(amount, receivers)));
}

}  // namespace pelvaro

/*
 * Moves the turn and the money of a hand between the banker, who owns the table, and the other
 * players. After the deal the turn starts next to the banker; each settlement then clears the cash
 * changes of the one before and pays through one shared helper. The hand finishes only when no
 * punter is left unsettled.
 */
#include "games/comparison/xidzach/XiDzachTableLogic.h"

#include "core/session/model/Money.h"

namespace pelvaro {

Seat XiDzachTableLogic::getTableOwnerPosition() const {
    const auto* banker = getTableOwner();
    return banker ? banker->getSeat() : kNoSeat;
}

std::vector<XiDzachBitmapPlayer*> XiDzachTableLogic::getPunters() const {
    std::vector<XiDzachBitmapPlayer*> punters = getReadyPlayers();
    std::erase_if(punters, [](const auto* player) { return player->isTableOwner(); });
    return punters;
}

void XiDzachTableLogic::updateGameStatusAfterDealCard() {
    updateGameStatus(GameStatus::Playing);
    // The banker is made active first because the step to the next active player starts from the
    // active seat.
    updateActivePlayerPosition(getTableOwnerPosition());
    moveToNextActivePlayer();
}

bool XiDzachTableLogic::processFinishGame() {
    for (const auto* player : getPunters())
        if (!player->isSettled()) return false;
    updateGameStatus(GameStatus::Finished);
    return true;
}

void XiDzachTableLogic::pay(XiDzachBitmapPlayer& loser, XiDzachBitmapPlayer& winner) {
    const int bet = getTableBetMoney();
    loser.increaseCash(negateMoney(bet));
    winner.creditWin(bet);
}

bool XiDzachTableLogic::updateMoneyAfterXetbai(Seat seat) {
    auto* banker = getTableOwner();
    auto* player = getPlayer(seat);
    if (!banker || !player || player == banker) return false;
    // Cleared only after the checks, so a refused seat leaves the changes of the previous
    // settlement as they were.
    resetAllCurrentChangeCash();
    const int result = banker->compareWith(*player);
    if (result > 0) pay(*player, *banker);
    if (result < 0) pay(*banker, *player);
    // A draw moves no money and still answers true, since the seat itself was valid.
    return true;
}

bool XiDzachTableLogic::updateAutoWinMoney(Seat seat) {
    auto* banker = getTableOwner();
    auto* player = getPlayer(seat);
    if (!banker || !player || player == banker) return false;
    resetAllCurrentChangeCash();
    pay(*banker, *player);
    return true;
}

bool XiDzachTableLogic::onLeaveWhenGameInProgress(Seat seat) {
    auto* banker = getTableOwner();
    auto* leaver = getPlayer(seat);
    if (!leaver) return false;
    resetAllCurrentChangeCash();
    if (leaver == banker) {
        for (auto* player : getPunters()) {
            pay(*banker, *player);
            player->setSettled(true);
        }
        return true;
    }
    // Set even when there is no banker to pay, because processFinishGame waits for every punter to
    // be settled.
    leaver->setSettled(true);
    if (banker) pay(*leaver, *banker);
    return true;
}

}  // namespace pelvaro

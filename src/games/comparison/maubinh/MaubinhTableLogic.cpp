#include "games/comparison/maubinh/MaubinhTableLogic.h"

#include "games/comparison/maubinh/rules/MaubinhMoneyLogic.h"

namespace pelvaro {

int MaubinhTableLogic::getPunishExitDuringGameMoney() const {
    return multiplyMoney(MaubinhMoneyLogic::leaveFine(getTableBetMoney()), getNumberOfReadyPlayers() - 1);
}

void MaubinhTableLogic::onDealCard(const MaubinhCardSuite& hand) {
    updateActivePlayerPosition(getMyPosition());
    if (getMe()) getMe()->setNormalAndBitmapHandCardSuite(hand);
    updateGameStatus(kArranging);
}

void MaubinhTableLogic::onFinishGame() {
    for (MaubinhBitmapPlayer* player : getReadyPlayers()) player->checkBinhlung();
}

void checkResultWith(int bet, MaubinhBitmapPlayer& a, MaubinhBitmapPlayer& b, int row) {
    const MaubinhCardSuite& aHand = a.getHandCardSuite();
    const MaubinhCardSuite& bHand = b.getHandCardSuite();
    int result = 0;
    int amount = 0;
    if (row < MaubinhCardSuite::kRowCount) {
        result = MaubinhMoneyLogic::compareRow(aHand, a.isBinhlung(), bHand, b.isBinhlung(), row);
        if (result != 0) amount = MaubinhMoneyLogic::rowAmount(bet, result > 0 ? aHand : bHand, row);
    } else {
        const int scoop = MaubinhMoneyLogic::scoopAmount(bet, aHand, a.isBinhlung(), bHand, b.isBinhlung());
        result = scoop > 0 ? 1 : scoop < 0 ? -1 : 0;
        amount = std::abs(scoop);
    }
    if (result == 0) return;
    MaubinhBitmapPlayer& winner = result > 0 ? a : b;
    MaubinhBitmapPlayer& loser = result > 0 ? b : a;
    const int lost = loser.payUpTo(amount);
    winner.creditWin(amount);
    winner.setCurrentChangeCash(addMoney(subtractMoney(winner.getCurrentChangeCash(), amount), lost));
}

void MaubinhTableLogic::updateMoneyForEachChi(int row) {
    if (row < MaubinhCardSuite::kRowCount) resetAllCurrentChangeCash();
    for (Seat i = 0; i < getMaxGamePlayer(); ++i) {
        for (Seat j = i + 1; j < getMaxGamePlayer(); ++j) {
            if (outOfGame.isOut(i) || outOfGame.isOut(j) || !getPlayer(i) || !getPlayer(j)) continue;
            checkResultWith(getTableBetMoney(), *getPlayer(i), *getPlayer(j), row);
        }
    }
    // The last row's money comes with the scoops.
    if (row == MaubinhCardSuite::kRowCount - 1) updateMoneyForEachChi(MaubinhCardSuite::kRowCount);
}

void MaubinhTableLogic::updateAutoWinMoney(int kind) {
    resetAllCurrentChangeCash();
    const int amount = MaubinhMoneyLogic::autoWinAmount(getTableBetMoney(), kind);
    for (MaubinhBitmapPlayer* winner : getReadyPlayers()) {
        if (!winner->isAutoWinner()) continue;
        for (MaubinhBitmapPlayer* payer : getReadyPlayers())
            if (!payer->isAutoWinner()) winner->creditWin(payer->payUpTo(amount));
    }
}

void MaubinhTableLogic::updatePlayersMoneyAfterLeaveInGameProgress(Seat leaver, int amount) {
    resetAllCurrentChangeCash();
    int receivers = 0;
    for (MaubinhBitmapPlayer* player : getReadyPlayers()) {
        if (player->getSeat() == leaver) continue;
        player->creditWin(amount);
        ++receivers;
    }
    if (MaubinhBitmapPlayer* gone = getPlayer(leaver))
        gone->increaseCash(negateMoney(multiplyMoney(amount, receivers)));
}

}  // namespace pelvaro

/*
 * Keeps the table's model of a hand and moves the shown money between its seats. The deal gives
 * the local player the cards and opens the arranging; at the finish the fouled hands are marked,
 * and then rows or instant wins are settled as payments between pairs of seats. Each settlement
 * first clears the last change of every player, so the change shown belongs to that step alone.
 */
#include "games/comparison/maubinh/MaubinhTableLogic.h"

#include "games/comparison/maubinh/rules/MaubinhMoneyLogic.h"

namespace pelvaro {

int MaubinhTableLogic::getPunishExitDuringGameMoney() const {
    // The leaver pays the fine once for every other ready player: with four ready, three fines.
    return multiplyMoney(MaubinhMoneyLogic::leaveFine(getTableBetMoney()), getNumberOfReadyPlayers() - 1);
}

void MaubinhTableLogic::onDealCard(const MaubinhCardSuite& hand) {
    updateActivePlayerPosition(getMyPosition());
    if (getMe()) getMe()->setNormalAndBitmapHandCardSuite(hand);
    updateGameStatus(kArranging);
}

void MaubinhTableLogic::onFinishGame() {
    // Must come before the rows are settled, since seatHand passes the fouled mark on to the
    // payment rules.
    for (MaubinhBitmapPlayer* player : getReadyPlayers()) player->checkBinhlung();
}

namespace {

MaubinhSeatHand seatHand(const MaubinhBitmapPlayer& player) {
    return {player.getSeat(), player.getHandCardSuite(), player.isBinhlung()};
}

/// One payment between two seats, as the older table shows it.
void showPayment(MaubinhBitmapPlayer& winner, MaubinhBitmapPlayer& loser, int amount, MaubinhCredit credit) {
    MaubinhShownMoney won{winner.getCash(), winner.getCurrentChangeCash()};
    MaubinhShownMoney lost{loser.getCash(), loser.getCurrentChangeCash()};
    MaubinhMoneyLogic::showPayment(won, lost, amount, credit);
    for (const auto& [player, money] : {std::pair(&winner, won), std::pair(&loser, lost)}) {
        // The rules work on copies, while increaseCash takes a difference: cash going from 500 to
        // 470 is written back as -30. The change already holds the running sum, so it is set
        // outright.
        player->increaseCash(subtractMoney(money.cash, player->getCash()));
        player->setCurrentChangeCash(money.change);
    }
}

}  // namespace

void checkResultWith(int bet, MaubinhBitmapPlayer& a, MaubinhBitmapPlayer& b, int row) {
    const auto payment = MaubinhMoneyLogic::rowPayment(bet, seatHand(a), seatHand(b), row);
    if (!payment) return;
    const bool aWins = payment->winner == a.getSeat();
    showPayment(aWins ? a : b, aWins ? b : a, payment->amount, MaubinhCredit::Owed);
}

void MaubinhTableLogic::updateMoneyForEachChi(int row) {
    resetAllCurrentChangeCash();
    for (Seat i = 0; i < getMaxGamePlayer(); ++i) {
        // Starting at i + 1 settles each pair once, six pairs for four seats. A seat counts as out
        // until setOut clears it.
        for (Seat j = i + 1; j < getMaxGamePlayer(); ++j) {
            if (outOfGame.isOut(i) || outOfGame.isOut(j) || !getPlayer(i) || !getPlayer(j)) continue;
            checkResultWith(getTableBetMoney(), *getPlayer(i), *getPlayer(j), row);
        }
    }
}

void MaubinhTableLogic::updateAutoWinMoney(int kind) {
    resetAllCurrentChangeCash();
    const int amount = MaubinhMoneyLogic::autoWinAmount(getTableBetMoney(), kind);
    for (MaubinhBitmapPlayer* winner : getReadyPlayers()) {
        if (!winner->isAutoWinner()) continue;
        for (MaubinhBitmapPlayer* payer : getReadyPlayers())
            if (!payer->isAutoWinner()) showPayment(*winner, *payer, amount, MaubinhCredit::Paid);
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
    // The leaver is charged for the players credited above: 20 each to three receivers takes 60.
    if (MaubinhBitmapPlayer* gone = getPlayer(leaver))
        gone->increaseCash(negateMoney(multiplyMoney(amount, receivers)));
}

}  // namespace pelvaro

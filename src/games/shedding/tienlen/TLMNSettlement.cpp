/*
 * Settles the money of each event of a hand from the table's bet. TLMNMoneyLogic gives the
 * amounts, with losses as negative numbers that are negated wherever a positive debt is needed,
 * and the seats are then debited and credited. The methods rely on ranks, turn and standings that
 * the rest of the model has already updated.
 */
#include "games/shedding/tienlen/TLMNTableLogic.h"
#include "games/shedding/tienlen/rules/TLMNMoneyLogic.h"

namespace pelvaro {

using Money = TLMNMoneyLogic;

void TLMNTableLogic::betMoneyWhenStartGame() {
    resetAllCurrentChangeCash();
    for (auto* player : getReadyPlayers()) player->increaseCash(Money::cashLostWhenBet(getTableBetMoney()));
}

void TLMNTableLogic::updatePlayerMoneyAfterFinishGame(TLMNBitmapPlayer& player) {
    resetAllCurrentChangeCash();
    // The rank must be set before this call. The number of players at the start is used because
    // the ready count shrinks when a finisher leaves.
    player.creditWin(
        Money::cashChangeWhenFinishGame(getTableBetMoney(), player.getRank(), standings().playersAtStart));
}

bool TLMNTableLogic::checkLast3Bich() {
    // Cleared before the test, so that a false answer leaves no change from an earlier settlement.
    resetAllCurrentChangeCash();
    if (!isDiscardLast3Bich()) return false;
    const int due = negateMoney(Money::cashLostWhenBiDanh3Cuoi(getTableBetMoney()));
    for (auto* payer : getReadyPlayers()) {
        // The active player is credited with what payUpTo answers for each payer, not with the
        // full debt. He must still be the one who played the set, so this runs before the turn
        // moves on.
        if (payer != getActivePlayer()) getActivePlayer()->creditWin(payer->payUpTo(due));
    }
    return true;
}

void TLMNTableLogic::updateMoneyWhenColdLose(TLMNBitmapPlayer& loser) {
    resetAllCurrentChangeCash();
    // Rank 0 is the first to finish; while nobody holds it, nothing is paid.
    if (auto* winner = playerOfRank(0))
        settle(loser, *winner, negateMoney(Money::cashLostWhenColdLose(getTableBetMoney())));
}

bool TLMNTableLogic::processSlash() {
    auto* cut = getPlayer(turn().secondLastDiscarder);
    auto* cutter = getPlayer(turn().lastDiscarder);
    // Nothing is due if either seat is empty, the player who was cut has already finished, or the
    // set on top is no cutter. The price depends on the previous set, the one that was cut.
    if (!cut || !cutter || cut->isFinishGame() || !rules().isCutter(turn().currentSet)) return false;
    settle(*cut, *cutter, negateMoney(Money::cashLostWhenChat(getTableBetMoney(), turn().previousSet)));
    return true;
}

void TLMNTableLogic::updateMoneyAfterAutoWin(TLMNBitmapPlayer& winner) {
    resetAllCurrentChangeCash();
    winner.creditWin(Money::cashWinWhenAutoWin(getTableBetMoney(), getNumberOfReadyPlayers()));
}

void TLMNTableLogic::updateThoiMoney(TLMNBitmapPlayer& loser, TLMNBitmapPlayer& receiver, int units) {
    settle(loser, receiver, negateMoney(Money::cashLostWhenThoi(getTableBetMoney(), units)));
}

bool TLMNTableLogic::checkThoiBai(TLMNBitmapPlayer& loser) {
    const int units = loser.getThoiCount();
    const auto players = getReadyPlayers();
    if (units == 0 || players.empty()) return false;
    // The player one place ahead receives: rank 2 when the loser has rank 3. If nobody has
    // finished there, it is the last ready player.
    auto* receiver = playerOfRank(loser.getRank() - 1);
    updateThoiMoney(loser, receiver ? *receiver : *players.back(), units);
    return true;
}

bool TLMNTableLogic::checkThoi3Bich(TLMNBitmapPlayer& loser) {
    resetAllCurrentChangeCash();
    if (!loser.isThoi3Bich()) return false;
    const int players = getNumberOfReadyPlayers();
    const int paid = loser.payUpTo(negateMoney(Money::cashLostWhenThoi3(getTableBetMoney(), players)));
    // At least 1, so that the division holds with a single ready player. With four players a
    // payment of 300 shows 100 on each receiver, who is credited with a third of the 300 less the
    // fee.
    const int shares = std::max(1, players - 1);
    for (auto* receiver : getReadyPlayers()) {
        if (receiver == &loser) continue;
        receiver->increaseCash(creditAfterFee(paid) / shares);
        receiver->setCurrentChangeCash(paid / shares);
    }
    return true;
}

void TLMNTableLogic::updateMoneyWhenLeaveWhenGameInProgress(TLMNBitmapPlayer& leaver, int amount) {
    resetAllCurrentChangeCash();
    // The leaver still counts as ready, so with four players he pays three times the amount, once
    // for each of the others.
    leaver.increaseCash(multiplyMoney(amount, 1 - getNumberOfReadyPlayers()));
    for (auto* player : getReadyPlayers()) {
        // Who has finished has had their share of the stakes.
        const int stake = player->isFinishGame() ? 0 : getTableBetMoney();
        if (player != &leaver) player->creditWin(Money::cashReturnToOtherPlayersWhenStopGame(stake, amount));
    }
}

}  // namespace pelvaro

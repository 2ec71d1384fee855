/*
 * Moves the money of a hand of Sâm between the seats once an outcome is known. The losses of
 * XamMoneyLogic are negative, so they are negated before they go to settle or payUpTo as amounts.
 * Apart from processSlash, the settlements clear the current changes before anything else, even
 * before they can return early.
 */
#include "games/shedding/sam/XamTableLogic.h"
#include "games/shedding/sam/rules/XamMoneyLogic.h"

namespace pelvaro {

using Money = XamMoneyLogic;

bool XamTableLogic::processSlash() {
    auto* cut = getPlayer(turn().secondLastDiscarder);
    auto* cutter = getPlayer(turn().lastDiscarder);
    if (!cut || !cutter || !rules().isCutter(turn().currentSet)) return false;
    settle(*cut, *cutter, negateMoney(Money::cashLostWhenSlash(getTableBetMoney())));
    return true;
}

void XamTableLogic::updateMoneyAfterFinishGame(XamBitmapPlayer& winner, XamBitmapPlayer* payer) {
    resetAllCurrentChangeCash();
    const int bet = getTableBetMoney();
    int won = 0;
    for (auto* loser : getReadyPlayers()) {
        if (loser == &winner) continue;
        const int loss = getDeclarer() ? loser->getMoneyLostWhenXam(bet) : loser->getMoneyLostWhenFinish(bet);
        // The sum takes what payUpTo returns and not the loss itself. A payer is charged once for
        // each loser, with his own loss among them when he is one.
        won = addMoney(won, (payer ? payer : loser)->payUpTo(negateMoney(loss)));
    }
    winner.creditWin(won);
}

bool XamTableLogic::processThoi2(XamBitmapPlayer& winner) {
    resetAllCurrentChangeCash();
    // With the lowest card first, a 2 in front means nothing but 2s; a low straight such as 3, A,
    // 2 has its 3 in front.
    if (turn().currentSet.empty() || turn().currentSet.front().number != 2) return false;
    const auto played = [](const XamBitmapPlayer& player) {
        return XamCardSuite::kHandSize - player.getHandListCard().count();
    };
    int cards = 0;
    for (const auto* other : getReadyPlayers())
        if (other != &winner) cards += played(*other);
    // The unit is the winner's cash divided by this count, so zero must not get through.
    if (cards <= 0) return false;
    // With a bet of 100, a cash of 900 and others who played 4 and 8 cards, the unit is min(100,
    // 900 / 12) = 75: the winner loses 900, and they earn 300 and 600.
    const int unit = Money::unitWhen2Cuoi(getTableBetMoney(), winner.getCash(), cards);
    for (auto* other : getReadyPlayers())
        if (other != &winner) other->creditWin(Money::cashEarnWhen2Cuoi(unit, played(*other)));
    winner.increaseCash(Money::cashLostWhen2Cuoi(unit, cards));
    return true;
}

void XamTableLogic::updateMoneyWhenDenXam(XamBitmapPlayer& blocker) {
    resetAllCurrentChangeCash();
    if (auto* declarer = getDeclarer())
        settle(*declarer, blocker,
               negateMoney(Money::cashLostWhenDenXam(getTableBetMoney(), getNumberOfReadyPlayers())));
}

void XamTableLogic::updateMoneyWhenLeaveWhenGameInProgress(XamBitmapPlayer& leaver, int amount) {
    resetAllCurrentChangeCash();
    // With four ready players and an amount of 500 the leaver loses 1500, which is 500 for each of
    // the other three.
    leaver.increaseCash(multiplyMoney(amount, 1 - getNumberOfReadyPlayers()));
    for (auto* player : getReadyPlayers())
        if (player != &leaver) player->creditWin(amount);
}

}  // namespace pelvaro

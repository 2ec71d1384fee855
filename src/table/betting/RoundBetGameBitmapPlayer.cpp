#include "table/betting/RoundBetGameBitmapPlayer.h"

#include "core/session/model/Money.h"

namespace pelvaro {

void RoundBetGameBitmapPlayer::prepareANewGame() {
    M6GameBitmapPlayer::prepareANewGame();
    inRound_ = true;
    bet_ = 0;
}

void RoundBetGameBitmapPlayer::animateStartBet(int amount) {
    bet_ = amount;
    increaseCash(negateMoney(amount));
    showAlertMoney("Cược", negateMoney(amount));
    showPot(amount);
}

void RoundBetGameBitmapPlayer::animateForfeit() {
    inRound_ = false;
    setFrameText(kFoldText);
    setResultText(kFoldText);
    showAlertMoney(kFoldText);
}

void RoundBetGameBitmapPlayer::animateCall(int amount) {
    setFrameText("Theo");
    if (amount == 0) return showAlertMoney("Theo\n");
    showAlertMoney("Theo", negateMoney(amount));
    addToBet(amount);
}

void RoundBetGameBitmapPlayer::animateRaise(int amount) {
    setFrameText("Tố");
    showAlertMoney("Tố", negateMoney(amount));
    addToBet(amount);
}

void RoundBetGameBitmapPlayer::addToBet(int amount) {
    increaseCash(negateMoney(amount));
    bet_ = addMoney(bet_, amount);
    showPot(addMoney(getPotMoney(), amount));
}

}  // namespace pelvaro

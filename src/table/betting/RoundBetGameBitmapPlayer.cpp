/*
 * Keeps one seat's money and hand row in step with the moves of a betting hand. Calls and raises
 * go through addToBet(), which takes the money from the cash, adds it to `bet_` and to the pot on
 * show, while animateStartBet() sets the bet outright. restoreBet() charges nothing: it only takes
 * over a bet and shows it. The hand row is laid out again whenever the seat gets a position.
 */
#include "table/betting/RoundBetGameBitmapPlayer.h"

#include <algorithm>

#include "core/session/model/Money.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/widgets/BitmapPot.h"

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
    // A call of nothing returns before addToBet(), so cash, bet and pot stay as they are.
    if (amount == 0) return showAlertMoney("Theo\n");
    showAlertMoney("Theo", negateMoney(amount));
    addToBet(amount);
}

void RoundBetGameBitmapPlayer::animateRaise(int amount) {
    setFrameText("Tố");
    showAlertMoney("Tố", negateMoney(amount));
    addToBet(amount);
}

void RoundBetGameBitmapPlayer::restoreBet(int bet, bool inRound) {
    bet_ = bet;
    inRound_ = inRound;
    if (bet > 0) showPot(bet);
    if (!inRound) setFrameText(kFoldText);
}

void RoundBetGameBitmapPlayer::fillHandRow(int count) {
    SingleLineBitmapCardSuite& row = getHandRow();
    // Cards are only ever added here; a row that already holds more keeps them.
    if (row.count() >= count) return;
    while (row.count() < count) row.addCard(0, 0)->setFaceState(FaceState::Down);
    row.arrangeCard();
}

void RoundBetGameBitmapPlayer::revealHandRow(std::span<const Card> cards) {
    fillHandRow(static_cast<int>(cards.size()));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto view = getHandRow().get(static_cast<int>(i));
        // The value is set before the flip; a card that is already face up just takes the new
        // value.
        view->setValue(cards[i].number, cards[i].suit);
        if (view->getFaceState() == FaceState::Down) view->animateReverseFace();
    }
}

void RoundBetGameBitmapPlayer::setTablePosition(ViewPosition position) {
    M6GameBitmapPlayer::setTablePosition(position);
    layHandRowBeside();
}

Rect RoundBetGameBitmapPlayer::getHandRowBox() const {
    const SingleLineBitmapCardSuite& row = getHandRow();
    const Size card{row.getCardWidth(), row.getCardHeight()};
    // One whole card plus a step for each further one: two cards 60 wide at a step of 20 take 80.
    const Size box{card.width + handRowStep() * static_cast<float>(handRowCards() - 1), card.height};
    const Vec2 centre = row.getCenter();
    return {centre.x - box.width / 2, centre.y - box.height / 2, box.width, box.height};
}

// At least 0.8 seat widths away, and far enough for a full row to leave the seat and its places uncovered.
void RoundBetGameBitmapPlayer::layHandRowBeside() {
    SingleLineBitmapCardSuite& row = getHandRow();
    const float step = handRowStep();
    // The top seat's places and pot stand to its right.
    const float side = isOnTheRight() || getTablePosition() == kTop ? -1 : 1;
    // The row is placed by its centre, so half its width is added to where it may start: from 50,
    // two cards 60 wide at a step of 20 put the centre at 90.
    const float clear = rowStart(side) + 0.5f * row.getCardWidth() + 0.5f * step * (handRowCards() - 1);
    const float away = std::max(0.8f * getWidth(), clear);
    const float width = row.getCardWidth() + step * static_cast<float>(handRowCards() - 1);
    row.setCenter(rowCentre(side, away, width, topRowDrop()));
    row.setCardStep({step, 0});
}

void RoundBetGameBitmapPlayer::addToBet(int amount) {
    increaseCash(negateMoney(amount));
    bet_ = addMoney(bet_, amount);
    // The pot grows from the amount it shows, not from `bet_`, so the two need not be equal.
    showPot(addMoney(getPotMoney(), amount));
}

}  // namespace pelvaro

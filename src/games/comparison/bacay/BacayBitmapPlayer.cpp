/*
 * Draws one seat's row of cards and its pot, and keeps the bet that the pot shows. The status,
 * new-deal and bet setters end in showPot(), so the pot follows who owns the table;
 * storePlayerBet() alone changes the amount without touching visibility. raisePot() remembers the
 * pot's depth and prepareANewGame() puts it back.
 */
#include "games/comparison/bacay/BacayBitmapPlayer.h"

#include <utility>

#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/widgets/BitmapPot.h"

namespace pelvaro {

void BacayBitmapPlayer::setStatus(SeatStatus status) {
    M6GameBitmapPlayer::setStatus(status);
    showPot();
}

void BacayBitmapPlayer::prepareANewGame() {
    M6GameBitmapPlayer::prepareANewGame();
    // The exchange empties potZ_ while reading it, so the depth is restored once and the next
    // raisePot() records it afresh.
    if (potZ_) getPot().setZOrder(*std::exchange(potZ_, std::nullopt));
    setHand({});
    showPot();
}

void BacayBitmapPlayer::setPlayerBet(int amount) {
    bet_ = amount;
    showPot();
}

void BacayBitmapPlayer::storePlayerBet(int amount) {
    bet_ = amount;
    getPot().setMoney(amount);
}

void BacayBitmapPlayer::showPot() {
    if (isTableOwner()) return getPot().unshowPot();
    showPot(bet_);
}

void BacayBitmapPlayer::raisePot(int z) {
    // A second raise within one deal must not record the raised depth as the resting one.
    if (!potZ_) potZ_ = getPot().getZOrder();
    getPot().setZOrder(z);
}

void BacayBitmapPlayer::layRow(int side, float step) {
    SingleLineBitmapCardSuite& row = getHandRow();
    // Half the row's width is added to its start to reach its middle: a card width of 60 and a
    // step of 40 add 30 + 40 = 70, for a row 140 wide.
    const float fromSeat = rowStart(static_cast<float>(side)) + 0.5f * row.getCardWidth() +
                           0.5f * (BacayCardSuite::kHandSize - 1) * step;
    const float width = row.getCardWidth() + (BacayCardSuite::kHandSize - 1) * step;
    row.setCenter(rowCentre(static_cast<float>(side), fromSeat, width, kShortTopRowDrop));
    row.setCardStep({step, 0});
}

void BacayBitmapPlayer::discard(const BacayCardSuite& cards) {
    setHand(cards);
    getHandRow().removeAllCardsFromScreen();
    // The cards start stacked on the seat; the table spreads them afterwards with
    // animateArrangeCard().
    for (const Card& card : cards) getHandRow().addCard(card.number, card.suit)->setPosition(getPosition());
}

void BacayBitmapPlayer::faceUpAll() {
    for (const auto& card : getHandRow()) {
        // Ending a turn in progress first settles the face, so a card already turning up is not
        // turned a second time.
        card->cancelReverseFace();
        if (card->getFaceState() == FaceState::Down) card->animateReverseFace();
    }
}

bool BacayBitmapPlayer::isFaceUpAll(const BaseBitmapCard& touched) const {
    for (const auto& card : getHandRow()) {
        if (card.get() == &touched) continue;
        card->cancelReverseFace();  // a card that is still turning counts as turned
        if (card->getFaceState() == FaceState::Down) return false;
    }
    return true;
}

void BacayBitmapPlayer::allowControlHandCards(ICardEventListener* listener) {
    SingleLineBitmapCardSuite& row = getHandRow();
    row.setAllowTouch(true);
    row.setTouchToReverse(true);
    row.setView(listener);
}

void BacayBitmapPlayer::dontAllowControlHandCards() {
    getHandRow().setAllowTouch(false);
}

}  // namespace pelvaro

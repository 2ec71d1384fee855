/*
 * Lays my synced cards face up in the row and, at the end, stores each shown hand but turns up
 * only the other seats' cards.
 */
#include "games/comparison/lieng/LiengBitmapPlayer.h"

#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {

void LiengBitmapPlayer::onPositionTable0Syn(const LiengCardSuite& hand) {
    setHand(hand);
    for (const Card& card : hand) getHandRow().addCard(card.number, card.suit);
    getHandRow().arrangeCard();
}

void LiengBitmapPlayer::showCardWhenFinishGame(const LiengCardSuite& hand) {
    setHand(hand);
    if (getTablePosition() != kLocalPosition) revealHandRow(hand.cards());
}

}  // namespace pelvaro

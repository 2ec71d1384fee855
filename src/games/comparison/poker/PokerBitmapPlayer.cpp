#include "games/comparison/poker/PokerBitmapPlayer.h"

#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {

void PokerBitmapPlayer::onPositionTable0Syn(const PokerCardSuite& hand) {
    setHand(hand);
    for (const Card& card : hand) getHandRow().addCard(card.number, card.suit);
    getHandRow().arrangeCard();
}

void PokerBitmapPlayer::onSyn() {
    autoFillHandBitmapCardSuiteIfHaveSomethingWrong();
}

void PokerBitmapPlayer::showCardWhenFinishGame(Card first, Card second) {
    setHand(PokerCardSuite(std::vector{first, second}));
    if (getTablePosition() == kLocalPosition) return;
    revealHandRow(std::vector{first, second});
}

void PokerBitmapPlayer::insertCommunityCards(const BaseCardSuite& cards) {
    BaseCardSuite hand = getHand();
    for (const Card& card : cards) hand.add(card);
    setHand(std::move(hand));
}

}  // namespace pelvaro

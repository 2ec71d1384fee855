#include "games/comparison/poker/PokerBitmapPlayer.h"

#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

/// Of the usual size: the other seats' cards.
constexpr float kOtherSeatCardScale = 0.72f;
/// In window heights: how much higher than their seats the upper side seats' rows stand.
constexpr float kUpperRowRise = 0.06f;

}  // namespace

void PokerBitmapPlayer::setTablePosition(ViewPosition position) {
    getHandRow().setCardScale(position == kLocalPosition ? 1 : kOtherSeatCardScale);
    RoundBetGameBitmapPlayer::setTablePosition(position);
    if (position == kUpperLeft || position == kUpperRight)
        getHandRow().setCenter(getHandRow().getCenter() + Vec2{0, ui::height(kUpperRowRise)});
}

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

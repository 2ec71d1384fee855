#include "games/shedding/tienlen/TLMNDemlaBitmapPlayer.h"

#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

enum Depth { kCardBackZ = 150, kBadgeZ, kCountZ };

/// A side seat lays more cards than this in two lines.
constexpr int kLongestSideLine = 7;

}  // namespace

TLMNDemlaBitmapPlayer::TLMNDemlaBitmapPlayer(const GamePlayer& player)
    : ClimbingBitmapPlayer(player, TLMNCardSuite::kHandSize),
      shownRow_(MultiLineBitmapCardSuite::createWithCardTextureType(CardTexture::Whole)) {
    const float width = getContentSize().width;
    cardBack_ = ui::picture(*this, "behind_card.png").fitHeight(0.7f * width).z(kCardBackZ).hidden();
    badge_ = ui::picture(*this, "so_noc.png").fitHeight(0.45f * width).z(kBadgeZ).hidden();
    countLabel_ = ui::label(*this, "", 0.2f * width, Face::Bold).z(kCountZ).hidden();
}

void TLMNDemlaBitmapPlayer::addToTable(Node& table) {
    ClimbingBitmapPlayer::addToTable(table);
    shownRow_->addToParent(table);
}

void TLMNDemlaBitmapPlayer::prepareANewGame() {
    ClimbingBitmapPlayer::prepareANewGame();
    hideCardCountText();
}

void TLMNDemlaBitmapPlayer::removePlayerItems() {
    ClimbingBitmapPlayer::removePlayerItems();
    shownRow_->removeAllCardsFromScreen();
}

void TLMNDemlaBitmapPlayer::showCardCountText() {
    if (getTablePosition() == kBottom) return;
    countLabel_->setString(std::to_string(getCardsCount()));
    setCardCountVisible(true);
}

void TLMNDemlaBitmapPlayer::hideCardCountText() {
    setCardCountVisible(false);
}

void TLMNDemlaBitmapPlayer::setCardCountVisible(bool visible) {
    cardBack_->setVisible(visible);
    badge_->setVisible(visible);
    countLabel_->setVisible(visible);
}

void TLMNDemlaBitmapPlayer::showKeptCards(const BaseCardSuite& cards) {
    const bool sideways = getTablePosition() == kRight || getTablePosition() == kLeft;
    if (!sideways || cards.count() <= kLongestSideLine) {
        if (sideways) {
            const auto [middle, step] = besideSideSeat(cards.count(), 0.4f * getHeight());
            getHandRow().setCenter(middle);
            getHandRow().setCardStep({0, -step});
        }
        getHandRow().addCards(cards, getPosition());
        getHandRow().animateArrangeCard();
        return;
    }
    const int secondLine = cards.count() / 2;
    const auto [middle, step] = besideSideSeat(cards.count() - secondLine, 0.4f * getHeight());
    shownRow_->setCenter(middle);
    shownRow_->setCardStep({0, -step});
    for (int i = 0; i < cards.count(); ++i) {
        const Card& card = cards.get(i);
        const auto view = i == secondLine ? shownRow_->addCardInNewLine(card.number, card.suit)
                                          : shownRow_->addCard(card.number, card.suit);
        view->setPosition(getPosition());
    }
    shownRow_->animateArrangeCard();
}

void TLMNDemlaBitmapPlayer::setPosition1() {
    ClimbingBitmapPlayer::setPosition1();
    layRowOnSeat({0, -0.4f * getHeight()});
    shownRow_->setLineStep({-0.2f * getHeight(), 0});
    placeCardCount(-0.4f, 0.5f);
}

void TLMNDemlaBitmapPlayer::setPosition2() {
    ClimbingBitmapPlayer::setPosition2();
    layRowOnSeat({0.2f * getHeight(), 0});
    placeCardCount(-0.4f, 0.3f);
}

void TLMNDemlaBitmapPlayer::setPosition3() {
    ClimbingBitmapPlayer::setPosition3();
    layRowOnSeat({0, -0.4f * getHeight()});
    shownRow_->setLineStep({-0.2f * getHeight(), 0});
    placeCardCount(1.3f, 0.5f);
}

void TLMNDemlaBitmapPlayer::placeCardCount(float x, float y) {
    const Size size = getContentSize();
    const Vec2 back{x * size.width, y * size.height};
    cardBack_->setPosition(back);
    badge_->setPosition(back + Vec2{0, 0.4f * size.height});
    countLabel_->setPosition(badge_->getPosition() + Vec2{0, 0.05f * size.height});
}

}  // namespace pelvaro

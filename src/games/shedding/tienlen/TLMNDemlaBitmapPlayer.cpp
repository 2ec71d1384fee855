/*
 * Draws the number of cards an opponent still holds beside his seat, as a card back, a badge and a
 * label. The three nodes are created hidden, placed when the seat takes one of its positions, and
 * shown or hidden together. The label is a snapshot of getCardsCount, so showCardCountText has to
 * be called again after each change.
 */
#include "games/shedding/tienlen/TLMNDemlaBitmapPlayer.h"

#include "ui/Layout.h"

namespace pelvaro {
namespace {

// Values rise by one from 150, so the badge covers the card back and the number covers the badge.
enum Depth { kCardBackZ = 150, kBadgeZ, kCountZ };

}  // namespace

TLMNDemlaBitmapPlayer::TLMNDemlaBitmapPlayer(const GamePlayer& player)
    : ClimbingBitmapPlayer(player, TLMNCardSuite::kHandSize) {
    const float width = getContentSize().width;
    cardBack_ = ui::picture(*this, "behind_card.png").fitHeight(0.7f * width).z(kCardBackZ).hidden();
    badge_ = ui::picture(*this, "so_noc.png").fitHeight(0.45f * width).z(kBadgeZ).hidden();
    countLabel_ = ui::label(*this, "", 0.2f * width, Face::Bold).z(kCountZ).hidden();
}

void TLMNDemlaBitmapPlayer::prepareANewGame() {
    ClimbingBitmapPlayer::prepareANewGame();
    hideCardCountText();
}

void TLMNDemlaBitmapPlayer::showCardCountText() {
    // The bottom seat gets no count, so callers can loop over all seats without testing for it.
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

void TLMNDemlaBitmapPlayer::setPosition1() {
    ClimbingBitmapPlayer::setPosition1();
    layRowOnSeat({0, -0.4f * getHeight()});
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
    placeCardCount(1.3f, 0.5f);
}

// On a seat of 100 by 120, (1.3, 0.5) puts the back at (130, 60), right of the seat, the badge 48
// higher at 108 and the label at 114. The label reads the badge's position, so the badge is placed
// first.
void TLMNDemlaBitmapPlayer::placeCardCount(float x, float y) {
    const Size size = getContentSize();
    const Vec2 back{x * size.width, y * size.height};
    cardBack_->setPosition(back);
    badge_->setPosition(back + Vec2{0, 0.4f * size.height});
    countLabel_->setPosition(badge_->getPosition() + Vec2{0, 0.05f * size.height});
}

}  // namespace pelvaro

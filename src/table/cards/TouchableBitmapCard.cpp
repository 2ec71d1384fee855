/*
 * Turns touches into drags, flips and selection of one card, within what its CardHandling allows.
 * A press sets touching_, a move past the jitter limit can set moved_, and the lift decides
 * between drag and tap. The listener may refuse the press, and hears of moves, the lift and
 * changes of selection.
 */
#include "table/cards/TouchableBitmapCard.h"

#include <fmt/format.h>

#include <cmath>

namespace pelvaro {
namespace {

constexpr int kBorderTag = 869;

/// A finger never rests quite still, so a tap is allowed to wander a little.
bool isJitter(const Touch& touch) {
    // Each axis is tested alone: in a window 1000 high, a touch 39 right and 39 up of its start is
    // still a tap.
    const float threshold = 0.04f * windowSize().height;
    const Vec2 way = touch.location - touch.startLocation;
    return std::abs(way.x) <= threshold && std::abs(way.y) <= threshold;
}

}  // namespace

std::string getFormatPhomMarkFileName(int meld) {
    return fmt::format("phom_{}.png", meld);
}

TouchableBitmapCard::TouchableBitmapCard(CardTexture type, int number, int suit)
    : BaseBitmapCard(type, number, suit) {
    setTouchEnabled(true);
}

Ref<TouchableBitmapCard> TouchableBitmapCard::createWithTextureType(CardTexture type, int number, int suit) {
    return make<TouchableBitmapCard>(type, number, suit);
}

void TouchableBitmapCard::setHandling(const CardHandling& handling) {
    handling_ = handling;
    if (!handling.allowTouch) forgetTouch();
}

// The raise alone marks the selection: a faded card would read as one that may not be played.
void TouchableBitmapCard::selectCard(bool selected) {
    if (selected == selected_) return;
    changeSelection(selected);
}

void TouchableBitmapCard::selectCardStyle1(bool selected) {
    if (selected == selected_) return;
    removeChildByTag(kBorderTag);
    if (selected)
        add(Sprite::create("card_border.png"))
            .fitHeight(1.05f * getContentSize().height)
            .centered()
            .tag(kBorderTag);
    changeSelection(selected);
}

void TouchableBitmapCard::changeSelection(bool selected) {
    selected_ = selected;
    // The shift is relative, so both callers first return when nothing changes; selecting twice
    // with an offset of 30 would otherwise raise the card by 60.
    shiftBy(handling_.selectedOffset * (selected ? 1.0f : -1.0f));
    if (listener_) listener_->selectCard(*this, selected);
}

void TouchableBitmapCard::addPhomMark(int meld) {
    removePhomMark();
    phomMark_ = add(Sprite::create(getFormatPhomMarkFileName(meld))).scale(1.3f);
    phomMark_->setPosition(0.75f * phomMark_->getContentSize().width, getContentSize().height / 3);
}

void TouchableBitmapCard::removePhomMark() {
    removeChild(phomMark_.get());
    phomMark_.reset();
}

bool TouchableBitmapCard::onTouchBegan(const Touch& touch) {
    if (!handling_.allowTouch || touching_ || !containsTouchLocation(touch)) return false;
    if (listener_ && !listener_->touchBegan(touch, *this)) return false;
    touching_ = true;
    return true;
}

void TouchableBitmapCard::onTouchMoved(const Touch& touch) {
    // Once moved_ is set the limit no longer counts, so a card dragged back to its start keeps
    // following the finger.
    if (!touching_ || (!moved_ && isJitter(touch))) return;
    if (handling_.touchToMove) {
        setPosition(getParent()->convertToNodeSpace(touch.location));
        moved_ = true;
    }
    if (listener_) listener_->touchMoved(*this);
}

void TouchableBitmapCard::onTouchEnded(const Touch&) {
    if (!touching_) return;
    touching_ = false;
    // Read before the listener runs: it may switch touch off, which clears moved_, and the drag
    // would then pass for a tap.
    const bool tapped = !moved_;
    if (listener_) listener_->touchEnded(*this);
    // Cleared only after the listener, which can still ask isMoved().
    moved_ = false;
    if (!tapped) return;

    if (handling_.touchToReverse) animateReverseFace();
    if (handling_.touchToSelect) selectCard(!selected_);
}

}  // namespace pelvaro

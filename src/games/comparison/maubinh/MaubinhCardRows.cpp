/*
 * Lays a hand out as card views in three rows with a label each, and turns touches into
 * rearrangements. A touch passes through touchBegan, touchMoved and touchEnded: a drag raises and
 * fades the card and darkens the one beneath, and the release swaps the two, while a touch that
 * moved nothing goes to onTap. The views' order is the hand itself, so a swap changes what getHand
 * returns. Every drag ends in animateArrangeCard, which must bring the views to the places that
 * their order gives them.
 */
#include "games/comparison/maubinh/MaubinhCardRows.h"

#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kDraggedOpacity = 150;
constexpr Color kUnderDrag{140, 140, 140};

}  // namespace

MaubinhCardRows::MaubinhCardRows(float labelSize, Color labelColor)
    : BaseBitmapCardSuite(CardTexture::Whole) {
    for (auto& label : labels_) {
        label = Label::create("", {.size = labelSize, .face = Face::Bold, .outlineWidth = 0.08f * labelSize});
        label->setColor(labelColor);
        label->setVisible(false);
    }
}

void MaubinhCardRows::initCard(const BaseCardSuite& hand, FaceState face) {
    for (const Card& card : hand) {
        const CardRef view = addCard(card.number, card.suit);
        place(view).at(ui::center())->setFaceState(face);
        applyScale(*view);
    }
}

void MaubinhCardRows::setCardScale(float scale) {
    cardScale_ = scale;
    for (const CardRef& card : *this) applyScale(*card);
}

// A card scales itself to the usual height; this is a share of that.
void MaubinhCardRows::applyScale(TouchableBitmapCard& card) const {
    // A view without content has no height to divide by, so its scale stays as it was.
    if (const float height = card.getContentSize().height; height > 0)
        card.setScale(cardScale_ * getCardHeight() / height);
}

void MaubinhCardRows::allowTouchToArrangeCard(bool on) {
    arranging_ = on;
    setTouchToMove(on);
}

void MaubinhCardRows::showText(bool on) {
    textShown_ = on;
    for (const auto& label : labels_) label->setVisible(on);
}

void MaubinhCardRows::removeText() {
    for (const auto& label : labels_) label->removeFromParent();
}

void MaubinhCardRows::resetCardOpacity() {
    for (const CardRef& card : *this) {
        card->setOpacity(255);
        card->setColor(colors::kWhite);
    }
}

// Climbs while the index has reached the next row's start: with rows starting at 0, 3 and 8, index
// 7 passes 3 but not 8 and gives row 1. An index past the end stays in the last row.
int MaubinhCardRows::rowOf(int index) {
    int row = 0;
    while (row + 1 < kRowCount && index >= MaubinhCardSuite::kRowBounds[static_cast<std::size_t>(row) + 1])
        ++row;
    return row;
}

Vec2 MaubinhCardRows::rowCentre(int row) const {
    const auto f = static_cast<float>(1 - row);
    return {centerX - f * rowStep.x, centerY + f * rowStep.y};
}

void MaubinhCardRows::addToParent(Node& node) {
    BaseBitmapCardSuite::addToParent(node);
    for (const auto& label : labels_)
        if (label->getParent() != &node) node.addChild(label);
}

void MaubinhCardRows::removeFromParent() {
    BaseBitmapCardSuite::removeFromParent();
    removeText();
}

int MaubinhCardRows::findInsertPositionInCardSuite(const TouchableBitmapCard& dragged, Vec2 point) const {
    const float width = cardWidth();
    const float height = cardHeight();
    // Runs from the last card down because later cards lie on top where they overlap. The dragged
    // card is skipped, as it would otherwise find itself.
    for (int i = count() - 1; i >= 0; --i) {
        const CardRef card = get(i);
        if (card.get() == &dragged) continue;
        const Vec2 at = card->getPosition();
        if (Rect{at.x - width / 2, at.y - height / 2, width, height}.contains(point)) return i;
    }
    return -1;
}

bool MaubinhCardRows::touchBegan(const Touch& touch, TouchableBitmapCard& card) {
    return grantTouchToTopCard(touch, card);
}

void MaubinhCardRows::touchMoved(TouchableBitmapCard& card) {
    BaseBitmapCardSuite::touchMoved(card);
    if (isTouchToMove() && arranging_) arrangeCardWhenTouchMoved(card);
}

void MaubinhCardRows::arrangeCardWhenTouchMoved(TouchableBitmapCard& card) {
    if (card.getZOrder() != kDraggedZ) card.setZOrder(kDraggedZ);
    // Clears the mark on the card passed before; only the card now beneath is darkened again.
    resetCardOpacity();
    card.setOpacity(kDraggedOpacity);
    if (const CardRef under = get(findInsertPositionInCardSuite(card, card.getPosition())))
        under->setColor(kUnderDrag);
}

bool MaubinhCardRows::touchEnded(TouchableBitmapCard& card) {
    if (!BaseBitmapCardSuite::touchEnded(card)) return false;
    if (!isTouchToMove() || !card.isMoved()) {
        onTap(card);
        return true;
    }
    arrangeCardWhenTouchEnded(card);
    return true;
}

void MaubinhCardRows::arrangeCardWhenTouchEnded(TouchableBitmapCard& card) {
    resetCardOpacity();
    const int from = indexOf(card);
    // The raised z order shows that the card was really dragged, so this must be read before
    // animateArrangeCard, which may reset it.
    if (from >= 0 && card.getZOrder() == kDraggedZ) {
        const int to = findInsertPositionInCardSuite(card, card.getPosition());
        if (to >= 0) swapCards(from, to);
    }
    // Runs without a swap too, so a card dropped on nothing goes back to its place.
    animateArrangeCard();
}

}  // namespace pelvaro

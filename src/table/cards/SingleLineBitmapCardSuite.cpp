/*
 * Lays cards out in one straight line around the row's point and lets the player drag a card to
 * another place. Positions come from getCardPoint, which depends on the index and the count, so a
 * changed row has to be arranged again. During a drag the other cards make room, while the list
 * itself changes when the touch ends.
 */
#include "table/cards/SingleLineBitmapCardSuite.h"

#include "core/session/SessionManager.h"

namespace pelvaro {
namespace {

constexpr float kMakeRoomSeconds = 0.3f;

}  // namespace

Callback cardMoveFinishCallback() {
    // The body is empty because the captured hold does the work: it lives as long as the callback,
    // so it goes when the move ends or is cut short.
    return [hold = SessionManager::getInstance().holdNetwork()] {};
}

Ref<SingleLineBitmapCardSuite> SingleLineBitmapCardSuite::createWithCardTextureType(CardTexture type) {
    return make<SingleLineBitmapCardSuite>(type);
}

void SingleLineBitmapCardSuite::setCardStep(Vec2 step) {
    cardStepX = step.x;
    cardStepY = step.y;
}

Vec2 SingleLineBitmapCardSuite::getCardPoint(int index) const {
    // Five cards with a step of 30 start at -60 from the centre; four start at -45, the half step
    // surviving because the division is done in float.
    return getCenter() + Vec2{cardStepX, cardStepY} * (static_cast<float>(2 * index - count() + 1) / 2);
}

void SingleLineBitmapCardSuite::prepareToArrange() {
    resetZIndex();
    unselecCards();
}

void SingleLineBitmapCardSuite::arrangeCard() {
    prepareToArrange();
    for (int i = 0; i < count(); ++i) get(i)->placeAt(getCardPoint(i));
}

void SingleLineBitmapCardSuite::animateArrangeCard() {
    BaseBitmapCard::playMoveCardSound();
    prepareToArrange();
    for (int i = 0; i < count(); ++i)
        get(i)->moveToWithoutCheckCurrentPosition(kArrangeSeconds, getCardPoint(i));
}

// The first card carries the callback and is sent even if it is already in place. An empty row
// drops the callback without running it.
void SingleLineBitmapCardSuite::animateArrangeCard(Callback arrived) {
    if (empty()) return;
    prepareToArrange();
    get(0)->moveTo(kArrangeSeconds, getCardPoint(0), std::move(arrived));
    for (int i = 1; i < count(); ++i) get(i)->moveTo(kArrangeSeconds, getCardPoint(i));
}

void SingleLineBitmapCardSuite::synchronizeAnimateArrangeCard() {
    if (empty()) return;
    // Off stage a card does not move, and the wait would have no end.
    animateArrangeCard(get(0)->isRunning() ? cardMoveFinishCallback() : Callback());
}

void SingleLineBitmapCardSuite::cancelAllCardMove() {
    for (const CardRef& card : *this) card->cancelMove();
}

bool SingleLineBitmapCardSuite::touchBegan(const Touch& touch, TouchableBitmapCard& card) {
    return grantTouchToTopCard(touch, card);
}

void SingleLineBitmapCardSuite::touchMoved(TouchableBitmapCard& card) {
    BaseBitmapCardSuite::touchMoved(card);
    if (isTouchToMove()) arrangeCardWhenTouchMoved(card);
}

bool SingleLineBitmapCardSuite::touchEnded(TouchableBitmapCard& card) {
    if (!BaseBitmapCardSuite::touchEnded(card)) return false;
    // A tap that did not move the card leaves the row alone.
    if (isTouchToMove() && card.isMoved()) arrangeCardWhenTouchEnded(card);
    return true;
}

int SingleLineBitmapCardSuite::findInsertPositionInCardSuite(Vec2 point) const {
    const float width = getCardWidth();
    const float height = getCardHeight();
    for (int i = 0; i < count(); ++i) {
        const Vec2 place = getCardPoint(i);
        // Slots reach a full card height up and down, so a drag may stray. Where they overlap the
        // lowest index wins, and a point outside them all means the last place.
        if (Rect{place.x - width / 2, place.y - height, width, 2 * height}.contains(point)) return i;
    }
    return count() - 1;
}

void SingleLineBitmapCardSuite::arrangeCardWhenTouchMoved(TouchableBitmapCard& card) {
    card.setZOrder(kDraggedZ);
    const int gap = findInsertPositionInCardSuite(card.getPosition());
    int place = 0;
    for (const CardRef& other : *this) {
        if (other.get() == &card) continue;
        // Leaves the gap free: with five cards and gap 1, the others take 0, 2, 3 and 4.
        if (place == gap) ++place;
        other->moveTo(kMakeRoomSeconds, getCardPoint(place++));
    }
}

void SingleLineBitmapCardSuite::arrangeCardWhenTouchEnded(TouchableBitmapCard& card) {
    moveCard(indexOf(card), findInsertPositionInCardSuite(card.getPosition()));
    animateArrangeCard();
}

}  // namespace pelvaro

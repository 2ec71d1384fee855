/*
 * Keeps an ordered list of card views and gives each of them the row's scale, touch settings,
 * listener and parent node, to later cards as they are added. The list and the screen are
 * separate: a view can leave the list and stay a child of its node. Touches come from the cards to
 * the row, which passes them on to the view set with setView, if there is one. Changing the list
 * moves nothing by itself; the calls that rearrange do so through the virtual animateArrangeCard,
 * which is empty here.
 */
#include "table/cards/BaseBitmapCardSuite.h"

#include <algorithm>

namespace pelvaro {
namespace {

using CardRef = BaseBitmapCardSuite::CardRef;

template <class Predicate>
int findIndex(const std::vector<CardRef>& cards, Predicate matches) {
    const auto found = std::find_if(cards.begin(), cards.end(), matches);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

}  // namespace

// The -1 of a failed search falls outside the row too, so a search can be passed straight in and a
// miss comes out as null.
CardRef BaseBitmapCardSuite::get(int index) const {
    return contains(index) ? cards_[index] : nullptr;
}

int BaseBitmapCardSuite::findCardPosition(int number, int suit) const {
    return findIndex(cards_, [&](const CardRef& card) { return card->equal(number, suit); });
}

int BaseBitmapCardSuite::indexOf(const TouchableBitmapCard& card) const {
    return findIndex(cards_, [&](const CardRef& other) { return other.get() == &card; });
}

bool BaseBitmapCardSuite::holds(const Node& node) const {
    return std::ranges::any_of(cards_, [&](const CardRef& card) { return card.get() == &node; });
}

CardRef BaseBitmapCardSuite::findFirstSelectedCard() const {
    return get(findIndex(cards_, [](const CardRef& card) { return card->isSelected(); }));
}

BaseCardSuite BaseBitmapCardSuite::getCardSuite() const {
    BaseCardSuite shown;
    for (const CardRef& card : cards_) shown.add(card->getCard());
    return shown;
}

BaseCardSuite BaseBitmapCardSuite::getSelectedCards() const {
    BaseCardSuite selected;
    for (const CardRef& card : cards_) {
        if (card->isSelected()) selected.add(card->getCard());
    }
    return selected;
}

CardRef BaseBitmapCardSuite::createCard(int number, int suit) const {
    return TouchableBitmapCard::createWithTextureType(texture_, number, suit);
}

CardRef BaseBitmapCardSuite::addCard(int number, int suit) {
    CardRef card = createCard(number, suit);
    addCard(card);
    return card;
}

void BaseBitmapCardSuite::addCards(std::span<const Card> cards, Vec2 from, FaceState face) {
    // The virtual addCard lets a derived row set up the view its own way; the position given here
    // comes afterwards and wins.
    for (const Card& card : cards) place(addCard(card.number, card.suit)).at(from)->setFaceState(face);
}

void BaseBitmapCardSuite::addCard(int index, CardRef card) {
    // Must come before the insertion, which moves the pointer away. In a row of three, index 9
    // then becomes 3, the end, and -1 becomes 0.
    configNewCard(card);
    cards_.insert(cards_.begin() + std::clamp(index, 0, count()), std::move(card));
}

void BaseBitmapCardSuite::setCardScale(float scale) {
    // Dividing by the old factor keeps the view's own scale: a view at 1.6 goes to 0.8 for a
    // factor of 0.5, and to 3.2 for a factor of 2 after that. A factor of 0 must not be set, since
    // the next change divides by it.
    for (const CardRef& card : cards_) card->setScale(card->getScale() * scale / cardScale_);
    cardScale_ = scale;
}

void BaseBitmapCardSuite::configNewCard(const CardRef& card) {
    card->setScale(card->getScale() * cardScale_);
    card->setHandling(handling_);
    card->setCardEventListener(this);
    // A view taken over from elsewhere stays under the node it already has.
    if (parent_ && !card->getParent()) parent_->addChild(card);
}

void BaseBitmapCardSuite::addCardAndRearrange(int index, CardRef card) {
    addCard(index, std::move(card));
    animateArrangeCard();
}

// The reference is copied before the erase, so the view outlives its place in the list. It keeps
// its parent, and an index outside the row gives null and changes nothing.
CardRef BaseBitmapCardSuite::takeOut(int index) {
    CardRef card = get(index);
    if (card) cards_.erase(cards_.begin() + index);
    return card;
}

void BaseBitmapCardSuite::removeCardAndRearrange(const TouchableBitmapCard& card) {
    takeOut(indexOf(card));
    animateArrangeCard();
}

bool BaseBitmapCardSuite::removeCardFromScreen(int number, int suit) {
    return removeCardFromScreen(findCardPosition(number, suit));
}

bool BaseBitmapCardSuite::removeCardFromScreen(int index) {
    const CardRef card = takeOut(index);
    if (card) card->removeFromParent();
    return card != nullptr;
}

bool BaseBitmapCardSuite::removeCardFromScreenAndRearrange(int number, int suit) {
    if (!removeCardFromScreen(number, suit)) return false;
    animateArrangeCard();
    return true;
}

void BaseBitmapCardSuite::removeAllCardsFromScreen() {
    // The list is emptied before the first view leaves, so code that runs during the removal finds
    // an empty row and cannot disturb the loop.
    for (const CardRef& card : std::exchange(cards_, {})) card->removeFromParent();
}

void BaseBitmapCardSuite::moveCard(int from, int to) {
    if (!contains(from) || !contains(to)) return;
    CardRef card = takeOut(from);
    // The index counts in the row without the card: moving 1 to 3 in A B C D gives A C D B.
    cards_.insert(cards_.begin() + to, std::move(card));
}

void BaseBitmapCardSuite::swapCards(int first, int second) {
    if (contains(first) && contains(second)) std::swap(cards_[first], cards_[second]);
}

void BaseBitmapCardSuite::addToParent(Node& node) {
    parent_ = &node;
    for (const CardRef& card : cards_) {
        if (card->getParent() != &node) node.addChild(card);
    }
}

// The parent is still remembered, so a card added after this goes to that node.
void BaseBitmapCardSuite::removeFromParent() {
    for (const CardRef& card : cards_) card->removeFromParent();
}

// Later cards lie above earlier ones, which grantTouchToTopCard relies on. It also brings a
// dragged card back down from kDraggedZ.
void BaseBitmapCardSuite::resetZIndex() {
    for (int i = 0; i < count(); ++i) cards_[i]->setZOrder(zIndex + i);
}

void BaseBitmapCardSuite::setFaceState(FaceState state) {
    for (const CardRef& card : cards_) card->setFaceState(state);
}

void BaseBitmapCardSuite::setCenter(Vec2 center) {
    centerX = center.x;
    centerY = center.y;
}

void BaseBitmapCardSuite::setAllowTouch(bool allow) {
    handling_.allowTouch = allow;
    handDownHandling();
}

void BaseBitmapCardSuite::setTouchToReverse(bool reverse) {
    handling_.touchToReverse = reverse;
    handDownHandling();
}

void BaseBitmapCardSuite::setTouchToMove(bool move) {
    handling_.touchToMove = move;
    handDownHandling();
}

void BaseBitmapCardSuite::setTouchToSelect(bool select) {
    handling_.touchToSelect = select;
    handDownHandling();
}

void BaseBitmapCardSuite::setSelectedChange(float x, float y) {
    handling_.selectedOffset = {x, y};
    handDownHandling();
}

// Sends the whole record, so changing one setting keeps the others.
void BaseBitmapCardSuite::handDownHandling() {
    for (const CardRef& card : cards_) card->setHandling(handling_);
}

void BaseBitmapCardSuite::unselecCards() {
    for (const CardRef& card : cards_) card->selectCard(false);
}

void BaseBitmapCardSuite::selectCard(TouchableBitmapCard& card, bool selected) {
    // A card reporting that it was unselected ends here, so the loop below cannot set off another
    // round.
    if (allowMultiSelect || !selected) return;
    for (const CardRef& other : cards_) {
        if (other.get() != &card) other->selectCard(false);
    }
}

// The view is told, but its answer is not used: a plain row refuses the touch.
bool BaseBitmapCardSuite::touchBegan(const Touch& touch, TouchableBitmapCard& card) {
    if (view_) view_->touchBegan(touch, card);
    return false;
}

// Searches from the end because later cards are drawn on top: where cards 2 and 3 overlap, only 3
// gets the touch. The base version is named in full because a virtual call would lead back to an
// override that calls this method, without end.
bool BaseBitmapCardSuite::grantTouchToTopCard(const Touch& touch, TouchableBitmapCard& card) {
    const auto top = std::find_if(cards_.rbegin(), cards_.rend(),
                                  [&](const CardRef& other) { return other->containsTouchLocation(touch); });
    return top == cards_.rend() ? BaseBitmapCardSuite::touchBegan(touch, card) : top->get() == &card;
}

void BaseBitmapCardSuite::touchMoved(TouchableBitmapCard& card) {
    if (view_) view_->touchMoved(card);
}

bool BaseBitmapCardSuite::touchEnded(TouchableBitmapCard& card) {
    return !view_ || view_->touchEnded(card);
}

}  // namespace pelvaro

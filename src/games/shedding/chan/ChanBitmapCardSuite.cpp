/*
 * Keeps the views of one row in order and works out where each of them stands. Adding, removing
 * and reordering change the list; arrange then moves each view to the point and angle that the
 * derived row gives for its index, so a plain addCard shows its place only after an arrange. The
 * row also listens to its cards, to keep one selected at a time.
 */
#include "games/shedding/chan/ChanBitmapCardSuite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/shedding/chan/rules/ChanCardSuite.h"
#include "table/cards/BaseBitmapCard.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {

ChanBitmapCardSuite::ChanBitmapCardSuite()
    : cardWidth(ChanBitmapCard::getWidth()), cardHeight(ChanBitmapCard::getHeight()) {}

ChanBitmapCardSuite::CardRef ChanBitmapCardSuite::get(int index) const {
    return index >= 0 && index < count() ? cards_[static_cast<std::size_t>(index)] : nullptr;
}

ChanBitmapCardSuite::CardRef ChanBitmapCardSuite::findCard(int number, int suit) const {
    const auto found =
        std::ranges::find_if(cards_, [&](const CardRef& card) { return card->equal(number, suit); });
    return found == cards_.end() ? nullptr : *found;
}

ChanBitmapCardSuite::CardRef ChanBitmapCardSuite::findFirstSelectedCard() const {
    const auto found = std::ranges::find_if(cards_, &ChanBitmapCard::isSelected);
    return found == cards_.end() ? nullptr : *found;
}

bool ChanBitmapCardSuite::holds(const Node& node) const {
    return std::ranges::any_of(cards_, [&](const CardRef& card) { return card.get() == &node; });
}

std::vector<ChanCard> ChanBitmapCardSuite::getCards() const {
    std::vector<ChanCard> cards;
    for (const CardRef& card : cards_) cards.push_back(card->getCard());
    return cards;
}

// Gives a new card the row's present settings, so that it behaves like those already held. A card
// that already has a parent stays under it.
void ChanBitmapCardSuite::configNewCard(const CardRef& card) {
    card->touchable = touchable_;
    card->selectable = selectable_;
    card->selectionOffset = selectionOffset_;
    card->setListener(this);
    card->setSizeFactor(cardScale);
    if (Node* parent = parent_.get(); parent && !card->getParent()) parent->addChild(card);
}

void ChanBitmapCardSuite::addCard(CardRef card) {
    configNewCard(card);
    cards_.push_back(std::move(card));
}

ChanBitmapCardSuite::CardRef ChanBitmapCardSuite::addCard(ChanCard card, Vec2 from) {
    CardRef view = ChanBitmapCard::create(card.number, card.suit, from);
    addCard(view);
    return view;
}

// Relies on the row being sorted by compareTo already. A card equal to a held one goes in before
// it, and one above them all goes to the end.
void ChanBitmapCardSuite::addCardInOrder(CardRef card) {
    configNewCard(card);
    const auto place = std::ranges::find_if(cards_, [&](const CardRef& held) {
        return held->compareTo(card->getNumber(), card->getSuit()) >= 0;
    });
    cards_.insert(place, std::move(card));
}

// The card's flags, listener, size and parent are left as they are, unlike in addCard. An index
// below 0 means the front, one past the end the back.
void ChanBitmapCardSuite::addCardAndRearrange(int index, CardRef card) {
    cards_.insert(cards_.begin() + std::clamp(index, 0, count()), std::move(card));
    animateArrangeCard();
}

void ChanBitmapCardSuite::removeCardAndRearrange(const ChanBitmapCard& card) {
    // Matched by identity, since the row can hold two cards of the same value.
    std::erase_if(cards_, [&](const CardRef& held) { return held.get() == &card; });
    animateArrangeCard();
}

void ChanBitmapCardSuite::removeCardFromScreen(const ChanBitmapCard& card) {
    const auto found = std::ranges::find_if(cards_, [&](const CardRef& held) { return held.get() == &card; });
    if (found == cards_.end()) return;
    (*found)->removeFromParent();
    // The row's reference goes here and may be the last one, so `card` must not be used
    // afterwards.
    cards_.erase(found);
}

bool ChanBitmapCardSuite::removeCardFromScreen(int number, int suit) {
    // This reference keeps the view alive through the removal.
    const CardRef card = findCard(number, suit);
    if (card) removeCardFromScreen(*card);
    return card != nullptr;
}

bool ChanBitmapCardSuite::removeCardFromScreenAndRearrange(int number, int suit) {
    const bool removed = removeCardFromScreen(number, suit);
    if (removed) animateArrangeCard();
    return removed;
}

void ChanBitmapCardSuite::removeAllCardsFromScreen() {
    for (const CardRef& card : cards_) card->removeFromParent();
    cards_.clear();
}

void ChanBitmapCardSuite::reorder(std::span<const ChanCard> cards) {
    std::vector<CardRef> rest = cards_;
    std::vector<CardRef> ordered;
    for (const ChanCard card : cards) {
        const auto found =
            std::ranges::find_if(rest, [&](const CardRef& held) { return held->getCard() == card; });
        if (found == rest.end()) continue;
        ordered.push_back(*found);
        // A view once taken is out of the search, so two equal cards in the list get two different
        // views.
        rest.erase(found);
    }
    ordered.insert(ordered.end(), rest.begin(), rest.end());
    cards_ = std::move(ordered);
}

void ChanBitmapCardSuite::addToParent(Node& node) {
    parent_ = &node;
    for (const CardRef& card : cards_)
        if (card->getParent() != &node) node.addChild(card);
}

void ChanBitmapCardSuite::removeFromParent() {
    // The views stay in the row and parent_ stays set, so addToParent can put them back.
    for (const CardRef& card : cards_) card->removeFromParent();
}

void ChanBitmapCardSuite::setAllowTouch(bool flag) {
    touchable_ = flag;
    for (const CardRef& card : cards_) card->touchable = flag;
}

void ChanBitmapCardSuite::setTouchToSelect(bool flag) {
    selectable_ = flag;
    for (const CardRef& card : cards_) card->selectable = flag;
}

void ChanBitmapCardSuite::setSelectedChange(float offset) {
    selectionOffset_ = offset;
    for (const CardRef& card : cards_) card->selectionOffset = offset;
}

void ChanBitmapCardSuite::unselecCards() {
    for (const CardRef& card : cards_) card->select(false);
}

void ChanBitmapCardSuite::showCards(bool visible) {
    for (const CardRef& card : cards_) card->setVisible(visible);
}

void ChanBitmapCardSuite::selectCard(ChanBitmapCard& card, bool selected) {
    // Deselecting the others calls back into this method with false, and stops here.
    if (!selected) return;
    for (const CardRef& other : cards_)
        if (other.get() != &card) other->select(false);
}

void ChanBitmapCardSuite::resetZIndex() {
    for (int i = 0; i < count(); ++i) cards_[static_cast<std::size_t>(i)]->setZOrder(zIndex + i);
}

void ChanBitmapCardSuite::arrange(const Callback& arrived) {
    resetZIndex();
    for (int i = 0; i < count(); ++i) {
        const CardRef& card = cards_[static_cast<std::size_t>(i)];
        // Deselected before the move: a card still marked as selected would later step back from
        // its new place and end up out of line.
        card->select(false);
        // The moves all last equally long, so the first card's arrival stands for the whole row's.
        // In an empty row `arrived` is never run.
        card->moveTo(kArrangeSeconds, getCardPoint(i), getCardRotation(i), i == 0 ? arrived : Callback());
    }
}

void SingleChanBitmapCardSuite::synchronizeAnimateArrangeCard() {
    if (empty()) return;
    BaseBitmapCard::playMoveCardSound();
    // The callback is asked for only when the first card is running, as that card's arrival is
    // what calls it.
    arrange(get(0)->isRunning() ? cardMoveFinishCallback() : Callback());
}

Vec2 SingleChanBitmapCardSuite::getCardPoint(int index) const {
    // At least 1, as it divides below.
    const int perRow = std::max(1, cardsPerRow);
    const int column = index % perRow;
    const int row = index / perRow;
    const int rows = (count() - 1) / perRow;
    float x = anchor.x + static_cast<float>(column) * columnStep;
    if (centred) {
        // Steps between the first and last card of this line. With 7 cards, 5 to a line, the first
        // line has 4 and moves back by 2 steps; the last has 6 % 5 = 1 and moves back by half a
        // step.
        const int k = row < rows ? perRow - 1 : (count() - 1) % perRow;
        x -= static_cast<float>(k) * columnStep / 2;
    }
    // Without linesDown the lines are centred on the anchor: two of them stand half a rowStep
    // above and below it.
    const float first = linesDown ? anchor.y : anchor.y + rowStep * static_cast<float>(rows) / 2;
    const float y = first - rowStep * static_cast<float>(row);
    return {x, y};
}

Vec2 DoubleChanBitmapCardSuite::getCardPoint(int index) const {
    // Whole columns: a pair stands in each.
    const int column = index / 2;
    // With 12 cards the last column is 5. If widest is 200 and columnStep is -50, the step closes
    // up to 200 / 5 = 40, and copysign keeps it running left, as -40. A single column skips this,
    // which would divide by 0.
    const int lastColumn = count() / 2 - 1;
    float step = columnStep;
    if (widest > 0 && lastColumn > 0)
        step = std::copysign(std::min(std::abs(columnStep), widest / static_cast<float>(lastColumn)),
                             columnStep);
    float x = anchor.x + static_cast<float>(column) * step;
    if (centred) x -= static_cast<float>(lastColumn) * step / 2;
    return {x, anchor.y - static_cast<float>(index % 2) * rowStep};
}

// Angles are spread evenly about upright: three cards at 14 degrees stand at -14, 0 and 14. Up to
// 15 cards keep that step, spanning 196 degrees; 20 cards close up to 200 / 19, about 10.5, and
// run from -100 to 100.
float RoundChanBitmapCardSuite::getCardRotation(int index) const {
    // A long hand would fan below the anchor, onto the buttons: it closes up to a little more than a half
    // circle instead.
    const float step =
        count() > 1 ? std::min(angleStep, kWidestFan / static_cast<float>(count() - 1)) : angleStep;
    return -step * static_cast<float>(count() - 1) / 2 + step * static_cast<float>(index);
}

Vec2 RoundChanBitmapCardSuite::getCardPoint(int index) const {
    const float radians = getCardRotation(index) * std::numbers::pi_v<float> / 180;
    // The centre lies half a card's height from the anchor along the card's own axis, so the cards
    // turn about the middle of their lower edge. cardHeight leaves out cardScale, so this holds at
    // scale 1.
    return anchor + Vec2{cardHeight / 2 * std::sin(radians), cardHeight / 2 * std::cos(radians)};
}

void RoundChanBitmapCardSuite::sortCardsByChansAndCa() {
    const std::vector<ChanCard> held = getCards();
    // The free function sorts the values, and reorder then brings the views into that order.
    // Nothing moves on screen until animateArrangeCard is called.
    reorder(pelvaro::sortCardsByChansAndCa(held));
}

}  // namespace pelvaro

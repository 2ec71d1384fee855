#pragma once

#include "core/session/model/BaseCardSuite.h"
#include "table/cards/TouchableBitmapCard.h"

namespace pelvaro {

/// An ordered group of card views. It is no node: its cards are children of the node given to `addToParent`.
/// The layout is left to the rows derived from it.
class BaseBitmapCardSuite : public ICardEventListener {
public:
    using CardRef = Ref<TouchableBitmapCard>;

    static constexpr float kArrangeSeconds = 0.4f;
    /// The draw order of a card while it is dragged.
    static constexpr int kDraggedZ = 900;

    explicit BaseBitmapCardSuite(CardTexture type) : texture_(type) {}

    // The cards.

    int count() const { return static_cast<int>(cards_.size()); }
    bool empty() const { return cards_.empty(); }
    auto begin() const { return cards_.begin(); }
    auto end() const { return cards_.end(); }
    /// Null outside the row.
    CardRef get(int index) const;
    CardRef getCard(int index) const { return get(index); }
    CardRef findCard(int number, int suit) const { return get(findCardPosition(number, suit)); }
    /// -1 when the row has no such card.
    int findCardPosition(int number, int suit) const;
    int indexOf(const TouchableBitmapCard& card) const;
    /// Whether the node is one of the row's cards.
    bool holds(const Node& node) const;
    CardRef findFirstSelectedCard() const;
    /// What the views show, in row order.
    BaseCardSuite getCardSuite() const;
    BaseCardSuite getSelectedCards() const;
    float getCardWidth() const { return cardScale_ * cardSize(texture_).width; }
    float getCardHeight() const { return cardScale_ * cardSize(texture_).height; }
    /// Draws every card of the row, and those added later, this much of their usual size.
    void setCardScale(float scale);

    /// Returns the new face-up view, so that it can be given a place to start from.
    virtual CardRef addCard(int number, int suit);
    /// A new view for each card, all starting at `from`.
    void addCards(std::span<const Card> cards, Vec2 from, FaceState face = FaceState::Up);
    void addCard(CardRef card) { addCard(count(), std::move(card)); }
    /// An index outside the row means its nearer end.
    void addCard(int index, CardRef card);
    void addCardAndRearrange(CardRef card) { addCardAndRearrange(count(), std::move(card)); }
    void addCardAndRearrange(int index, CardRef card);
    /// Leaves the view on screen, for the caller to move elsewhere.
    void removeCardAndRearrange(const TouchableBitmapCard& card);
    /// These three answer whether the row had the card.
    bool removeCardFromScreen(int number, int suit);
    bool removeCardFromScreen(int index);
    bool removeCardFromScreenAndRearrange(int number, int suit);
    void removeAllCardsFromScreen();
    /// These two change the order only, and ignore an index outside the row.
    void moveCard(int from, int to);
    void swapCards(int first, int second);

    // On screen.

    virtual void addToParent(Node& node);
    /// The row keeps its cards.
    virtual void removeFromParent();
    virtual void animateArrangeCard() {}
    void setFaceState(FaceState state);
    Vec2 getCenter() const { return {centerX, centerY}; }
    void setCenter(Vec2 center);

    // Touches.

    void setView(ICardEventListener* view) { view_ = view; }
    void setAllowTouch(bool allow);
    void setTouchToReverse(bool reverse);
    void setTouchToMove(bool move);
    void setTouchToSelect(bool select);
    void setSelectedChange(float x, float y);
    void unselecCards();

    void selectCard(TouchableBitmapCard& card, bool selected) override;
    bool touchBegan(const Touch& touch, TouchableBitmapCard& card) override;
    void touchMoved(TouchableBitmapCard& card) override;
    bool touchEnded(TouchableBitmapCard& card) override;

    float centerX = 0;
    float centerY = 0;
    /// Card i is drawn at this order + i.
    int zIndex = 0;
    /// While it is off, selecting a card unselects the others.
    bool allowMultiSelect = false;

protected:
    virtual void configNewCard(const CardRef& card);
    CardRef createCard(int number, int suit) const;
    void resetZIndex();
    bool isTouchToMove() const { return handling_.touchToMove; }
    /// The `touchBegan` of a row whose cards take touches: only the uppermost card under the finger does.
    bool grantTouchToTopCard(const Touch& touch, TouchableBitmapCard& card);

private:
    bool contains(int index) const { return index >= 0 && index < count(); }
    CardRef takeOut(int index);
    void handDownHandling();

    std::vector<CardRef> cards_;
    CardTexture texture_;
    float cardScale_ = 1;
    CardHandling handling_;
    Weak<Node> parent_;
    Weak<ICardEventListener> view_;
};

}  // namespace pelvaro

#pragma once

#include <span>
#include <vector>

#include "games/shedding/chan/ChanBitmapCard.h"

namespace pelvaro {

/// An ordered group of Chắn card views, laid out by the rows derived from it. It is no node: its cards are
/// children of the node given to `addToParent`.
class ChanBitmapCardSuite : public IChanCardEventListener {
public:
    using CardRef = Ref<ChanBitmapCard>;
    static constexpr float kArrangeSeconds = 0.4f;

    ChanBitmapCardSuite();
    ~ChanBitmapCardSuite() override = default;

    int count() const { return static_cast<int>(cards_.size()); }
    bool empty() const { return cards_.empty(); }
    auto begin() const { return cards_.begin(); }
    auto end() const { return cards_.end(); }
    /// Null outside the row.
    CardRef get(int index) const;
    CardRef back() const { return get(count() - 1); }
    CardRef findCard(int number, int suit) const;
    CardRef findFirstSelectedCard() const;
    std::vector<ChanCard> getCards() const;
    /// Whether the node is one of the row's cards.
    bool holds(const Node& node) const;

    void addCard(CardRef card);
    /// A new face-up view at `from`, added with `addCard`.
    CardRef addCard(ChanCard card, Vec2 from);
    void addCardInOrder(CardRef card);
    void addCardAndRearrange(int index, CardRef card);
    /// Leaves the view on screen.
    void removeCardAndRearrange(const ChanBitmapCard& card);
    void removeCardFromScreen(const ChanBitmapCard& card);
    bool removeCardFromScreen(int number, int suit);
    bool removeCardFromScreenAndRearrange(int number, int suit);
    void removeAllCardsFromScreen();
    /// Reorders the views to the order of `cards`, each view taken once; views not named keep their order at
    /// the end.
    void reorder(std::span<const ChanCard> cards);

    void addToParent(Node& node);
    void removeFromParent();
    void setAllowTouch(bool flag);
    void setTouchToSelect(bool flag);
    void setSelectedChange(float offset);
    void unselecCards();
    void showCards(bool visible);

    /// One selection at a time.
    void selectCard(ChanBitmapCard& card, bool selected) override;
    virtual void animateArrangeCard() {}

    Vec2 anchor;
    /// Of a card's usual size: the size of the row's cards.
    float cardScale = 1;
    /// Further lines go down from the anchor's, which stays put, rather than about it.
    bool linesDown = false;
    int zIndex = 0;
    int cardsPerRow = 20;
    bool centred = true;
    float columnStep = 0;
    float rowStep = 0;
    float cardWidth;
    float cardHeight;

protected:
    void configNewCard(const CardRef& card);
    void resetZIndex();
    /// Moves every card to its place; the first one's arrival runs `arrived`.
    void arrange(const Callback& arrived);
    virtual Vec2 getCardPoint(int /*index*/) const { return anchor; }
    virtual float getCardRotation(int /*index*/) const { return 0; }

private:
    std::vector<CardRef> cards_;
    Weak<Node> parent_;
    float selectionOffset_ = 0;
    bool touchable_ = false;
    bool selectable_ = false;
};

/// Straight lines of cards, `cardsPerRow` to a line.
class SingleChanBitmapCardSuite : public ChanBitmapCardSuite {
public:
    static std::unique_ptr<SingleChanBitmapCardSuite> create() {
        return std::make_unique<SingleChanBitmapCardSuite>();
    }
    void animateArrangeCard() override { arrange({}); }
    /// Server events wait until the first card has arrived; an empty row holds nothing.
    void synchronizeAnimateArrangeCard();
    Vec2 getCardPoint(int index) const override;
};

/// Pairs standing in columns, the first card of each above the second.
class DoubleChanBitmapCardSuite : public SingleChanBitmapCardSuite {
public:
    static std::unique_ptr<DoubleChanBitmapCardSuite> create() {
        return std::make_unique<DoubleChanBitmapCardSuite>();
    }
    Vec2 getCardPoint(int index) const override;

    /// How far the last column may stand from the first, 0 for any distance; more columns close up.
    float widest = 0;
};

/// The local player's hand, fanned about its anchor; `angleStep` degrees between cards.
class RoundChanBitmapCardSuite : public ChanBitmapCardSuite {
public:
    static std::unique_ptr<RoundChanBitmapCardSuite> create() {
        return std::make_unique<RoundChanBitmapCardSuite>();
    }
    void animateArrangeCard() override { arrange({}); }
    Vec2 getCardPoint(int index) const override;
    float getCardRotation(int index) const override;
    /// Identical pairs first, then same-number pairs.
    void sortCardsByChansAndCa();

    float angleStep = 14;
    static constexpr float kWidestFan = 200;
};

}  // namespace pelvaro

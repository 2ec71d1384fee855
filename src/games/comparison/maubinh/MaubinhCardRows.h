#pragma once

#include <array>

#include "engine/Label.h"
#include "games/comparison/maubinh/rules/MaubinhCardSuite.h"
#include "table/cards/BaseBitmapCardSuite.h"

namespace pelvaro {

/// What the card views of both Mậu binh tables share: 13 cards laid out in three rows, a label beside each
/// row, and the arranging by drag, where a card dropped on another changes places with it.
class MaubinhCardRows : public BaseBitmapCardSuite {
public:
    static constexpr int kRowCount = MaubinhCardSuite::kRowCount;

    MaubinhCardRows(float labelSize, Color labelColor);

    /// One view per card, at the centre of the screen.
    void initCard(const BaseCardSuite& hand, FaceState face);
    /// The cards in the order they lie, as a hand.
    MaubinhCardSuite getHand() const { return MaubinhCardSuite(getCardSuite().cards()); }
    bool isArrangingAllowed() const { return arranging_; }
    void allowTouchToArrangeCard(bool on);
    void showText(bool on);
    bool isTextShown() const { return textShown_; }
    /// Takes the labels off the screen.
    void removeText();
    Label& getLabel(int row) const { return *labels_[static_cast<std::size_t>(row)]; }
    /// Every card back to full opacity and its own colour.
    void resetCardOpacity();
    /// Which row the card at that place of the view belongs to.
    static int rowOf(int index);
    /// The size of a card as it is drawn.
    float cardWidth() const { return getCardWidth() * cardScale_; }
    float cardHeight() const { return getCardHeight() * cardScale_; }

    void addToParent(Node& node) override;
    void removeFromParent() override;
    bool touchBegan(const Touch& touch, TouchableBitmapCard& card) override;
    void touchMoved(TouchableBitmapCard& card) override;
    bool touchEnded(TouchableBitmapCard& card) override;

    // The layout, which the seat sets: the centre point is the base's.

    Vec2 cardStep;
    Vec2 rowStep;

protected:
    /// Row 0 above the centre, row 1 on it and row 2 below, for the local layout.
    Vec2 rowCentre(int row) const;
    /// The card under `point`, leaving out the one that is dragged; -1 when there is none.
    int findInsertPositionInCardSuite(const TouchableBitmapCard& dragged, Vec2 point) const;
    /// A tap that moved nothing.
    virtual void onTap(TouchableBitmapCard& /*card*/) {}
    void setCardScale(float scale);
    void applyScale(TouchableBitmapCard& card) const;

private:
    void arrangeCardWhenTouchMoved(TouchableBitmapCard& card);
    void arrangeCardWhenTouchEnded(TouchableBitmapCard& card);

    std::array<Ref<Label>, kRowCount> labels_;
    bool arranging_ = false;
    bool textShown_ = false;
    float cardScale_ = 1;
};

}  // namespace pelvaro

#pragma once

#include "engine/Sprite.h"
#include "games/comparison/maubinh/MaubinhCardRows.h"

namespace pelvaro {

/// The 13 cards of a seat at the newer Mậu binh table. Mine is the arranging board, which names and tints
/// each row's combination as it changes; another player's is face down until the reveal. Rows start at one
/// left edge, the front row included. Its pictures lie on the parent with the cards.
class NewMaubinhBitmapCardSuite : public MaubinhCardRows {
public:
    NewMaubinhBitmapCardSuite();
    static Ref<NewMaubinhBitmapCardSuite> create() { return make<NewMaubinhBitmapCardSuite>(); }

    /// 13 cards that only show their backs.
    void initFacedownCard();
    /// Scales every card to that height.
    void setCardSize(float height);
    void animateDealCard();
    /// Re-lays the rows and evaluates them.
    void animateArrangeCard() override;
    void addToParent(Node& node) override;
    void removeFromParent() override;
    void selectCard(TouchableBitmapCard& card, bool selected) override;

    void setCardGray(std::int8_t gray);
    void updateGrayCard(const BaseCardSuite& cards);
    void showBinhlungImage(bool on) { binhlung_->setVisible(on); }
    void showDoneReplaceImage(bool on) { done_->setVisible(on); }
    void showInReplaceImage(bool on) { arranging_->setVisible(on); }
    /// Turns the row's cards face up, one after the other.
    void animateFlipCards(int row);
    /// Two hidden cards change places, as if their owner were arranging.
    void moveRandomCard();
    /// Every row in its display order, with the same card views.
    void arrangeCardsInOrder();

    void showChiWhenFinishGame(int row);
    void showChiResultImage(int row, int type);
    void showAutoWinResultImage(int kind);
    void animateShowAutoWin(int kind);

private:
    Vec2 cardPoint(int index) const;
    void placeBadges();
    void placeBinhlung();
    void evaluate();
    void onTap(TouchableBitmapCard& card) override;
    void animateSwapCard(TouchableBitmapCard& first, TouchableBitmapCard& second);
    float rowWidth(int length) const { return cardWidth() + static_cast<float>(length - 1) * cardStep.x; }

    Ref<Sprite> done_;
    Ref<Sprite> arranging_;
    Ref<Sprite> binhlung_;
    Ref<Sprite> result_;
    Ref<Sprite> resultBackground_;
    Ref<Sprite> rowFrame_;
    Ref<Sprite> handFrame_;
    Weak<TouchableBitmapCard> selected_;
};

}  // namespace pelvaro

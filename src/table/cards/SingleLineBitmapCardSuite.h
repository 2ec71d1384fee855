#pragma once

#include "table/cards/BaseBitmapCardSuite.h"

namespace pelvaro {

/// One straight row of cards, centred on its point. The player can drag a card to another place in it.
class SingleLineBitmapCardSuite : public BaseBitmapCardSuite {
public:
    using BaseBitmapCardSuite::BaseBitmapCardSuite;
    static Ref<SingleLineBitmapCardSuite> createWithCardTextureType(CardTexture type);

    void setCardStep(Vec2 step);
    Vec2 getCardPoint(int index) const;

    // Arranging unselects every card.

    void arrangeCard();
    void animateArrangeCard() override;
    /// `arrived` rides on the first card: it is not run for an empty row, nor when that move is cut short.
    void animateArrangeCard(Callback arrived);
    /// Server events wait until the first card has arrived, or until its move has ended in any other way.
    void synchronizeAnimateArrangeCard();
    void cancelAllCardMove();

    bool touchBegan(const Touch& touch, TouchableBitmapCard& card) override;
    void touchMoved(TouchableBitmapCard& card) override;
    bool touchEnded(TouchableBitmapCard& card) override;

    float cardStepX = 0;
    float cardStepY = 0;

private:
    void prepareToArrange();
    int findInsertPositionInCardSuite(Vec2 point) const;
    void arrangeCardWhenTouchMoved(TouchableBitmapCard& card);
    void arrangeCardWhenTouchEnded(TouchableBitmapCard& card);
};

/// A callback that holds back server events for as long as it exists. Give it to the move that they must wait
/// for: arriving, being replaced and leaving the screen all drop it, so the hold cannot be left behind.
Callback cardMoveFinishCallback();

}  // namespace pelvaro

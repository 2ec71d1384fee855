#pragma once

#include "table/cards/BaseBitmapCardSuite.h"

namespace pelvaro {

/// Parallel lines of cards, centred as a block on the row's point. A card's tag is the number of its line.
/// Lines follow each other rightwards and downwards, whatever the signs of the line step.
class MultiLineBitmapCardSuite : public BaseBitmapCardSuite {
public:
    using BaseBitmapCardSuite::addCard;
    using BaseBitmapCardSuite::addCardAndRearrange;
    using BaseBitmapCardSuite::BaseBitmapCardSuite;
    static Ref<MultiLineBitmapCardSuite> createWithCardTextureType(CardTexture type);

    void setCardStep(Vec2 step);
    void setLineStep(Vec2 step);

    /// New cards start at the centre of the screen.
    CardRef addCard(int number, int suit) override { return addCardInLine(getCurrentLine(), number, suit); }
    CardRef addCardInNewLine(int number, int suit) {
        return addCardInLine(getCurrentLine() + 1, number, suit);
    }
    void addCardAndRearrange(int index, int line, CardRef card);
    void animateArrangeCard() override;

    /// The line of the last card; 0 in an empty row.
    int getCurrentLine() const { return empty() ? 0 : get(count() - 1)->getTag(); }
    float getTopLineX() const { return centerX - lineStepX * middleLine(); }
    float getTopLineY() const { return centerY - lineStepY * middleLine(); }

    float cardStepX = 0;
    float cardStepY = 0;
    float lineStepX = 0;
    float lineStepY = 0;

private:
    float middleLine() const { return static_cast<float>(getCurrentLine()) / 2; }
    CardRef addCardInLine(int line, int number, int suit);
    void arrangeLine(int line);
};

}  // namespace pelvaro

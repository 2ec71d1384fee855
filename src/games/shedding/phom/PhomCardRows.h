#pragma once

#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {

/// Draws a whole card at `factor` of its usual size.
inline void scaleCard(TouchableBitmapCard& card, float factor) {
    const float height = card.getContentSize().height;
    if (height > 0) card.setScale(factor * cardSize(CardTexture::Whole).height / height);
}

/// A row whose cards are drawn smaller than a hand's, so that the rows of four seats fit on the table. A
/// card keeps the size of the row it joins last.
template <class Row>
class SmallCardRow : public Row {
public:
    using Row::Row;

    float cardScale = 1;

protected:
    void configNewCard(const BaseBitmapCardSuite::CardRef& card) override {
        Row::configNewCard(card);
        scaleCard(*card, cardScale);
    }
};

}  // namespace pelvaro

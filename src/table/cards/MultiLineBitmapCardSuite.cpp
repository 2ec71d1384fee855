#include "table/cards/MultiLineBitmapCardSuite.h"

#include <algorithm>
#include <cmath>

namespace pelvaro {

Ref<MultiLineBitmapCardSuite> MultiLineBitmapCardSuite::createWithCardTextureType(CardTexture type) {
    return make<MultiLineBitmapCardSuite>(type);
}

void MultiLineBitmapCardSuite::setCardStep(Vec2 step) {
    cardStepX = step.x;
    cardStepY = step.y;
}

void MultiLineBitmapCardSuite::setLineStep(Vec2 step) {
    lineStepX = step.x;
    lineStepY = step.y;
}

BaseBitmapCardSuite::CardRef MultiLineBitmapCardSuite::addCardInLine(int line, int number, int suit) {
    const CardRef card = place(createCard(number, suit)).at(windowSize().center()).tag(line);
    addCard(card);
    return card;
}

void MultiLineBitmapCardSuite::addCardAndRearrange(int index, int line, CardRef card) {
    // The tag comes first, as the arranging reads it.
    card->setTag(line);
    addCardAndRearrange(index, std::move(card));
}

void MultiLineBitmapCardSuite::animateArrangeCard() {
    resetZIndex();
    unselecCards();
    for (int line = 0; line <= getCurrentLine(); ++line) arrangeLine(line);
}

void MultiLineBitmapCardSuite::arrangeLine(int line) {
    const auto isInLine = [line](const CardRef& card) { return card->getTag() == line; };
    const auto length = static_cast<float>(std::count_if(begin(), end(), isInLine));
    const Vec2 cardStep{cardStepX, cardStepY};
    const Vec2 lineStep{std::trunc(std::abs(lineStepX)), -std::trunc(std::abs(lineStepY))};

    Vec2 point =
        getCenter() + lineStep * (static_cast<float>(line) - middleLine()) - cardStep * ((length - 1) / 2);
    for (const CardRef& card : *this) {
        if (!isInLine(card)) continue;
        card->moveToWithoutCheckCurrentPosition(kArrangeSeconds, point);
        point = point + cardStep;
    }
}

}  // namespace pelvaro

#pragma once

#include "engine/Geometry.h"

namespace pelvaro {

/// How a card is drawn.
enum class CardTexture {
    /// One picture for each card.
    Whole = 0,
    /// A blank card with the number and the suit laid over it.
    Composed = 1,
};

enum class FaceState { Up = 0, Down = 1 };

/// The size of a card on screen.
Size cardSize(CardTexture texture);

/// Where a card's face shows its rank and suit, in fractions of the card from its top left corner. A row
/// whose cards overlap leaves at least this much of each card in sight.
Rect cardIndexBox(CardTexture texture);

}  // namespace pelvaro

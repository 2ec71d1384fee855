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

}  // namespace pelvaro

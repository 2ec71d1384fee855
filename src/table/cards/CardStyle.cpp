#include "table/cards/CardStyle.h"

namespace pelvaro {

Size cardSize(CardTexture texture) {
    const bool whole = texture == CardTexture::Whole;
    const float height = (whole ? 0.2f : 0.18f) * windowSize().height;
    return {whole ? height * 93 / 125 : height * 74 / 102, height};
}

Rect cardIndexBox(CardTexture texture) {
    // As the pictures draw them: the rank in the corner and the small sign under it.
    if (texture == CardTexture::Whole) return {0.03f, 0.04f, 0.18f, 0.35f};
    return {0.02f, 0.07f, 0.21f, 0.42f};
}

}  // namespace pelvaro

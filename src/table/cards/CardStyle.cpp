#include "table/cards/CardStyle.h"

namespace pelvaro {

Size cardSize(CardTexture texture) {
    const bool whole = texture == CardTexture::Whole;
    const float height = (whole ? 0.2f : 0.18f) * windowSize().height;
    return {whole ? height * 93 / 125 : height * 74 / 102, height};
}

}  // namespace pelvaro

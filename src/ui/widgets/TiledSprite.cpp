/*
 * Cuts a picture into a grid and shows one tile by moving the texture rectangle.
 */
#include "ui/widgets/TiledSprite.h"

#include <algorithm>

namespace pelvaro {

bool TiledSprite::initWithFile(const std::string& file, int rows, int columns) {
    setTexture(file);
    setTiledSize(rows, columns);
    return getTexture() != nullptr;
}

void TiledSprite::setTiledSize(int rows, int columns) {
    // At least one row and one column, so that the tile size never divides by zero and the clamps
    // below have a valid range.
    rows_ = std::max(rows, 1);
    columns_ = std::max(columns, 1);
    tile_ = {getContentSize().width / columns_, getContentSize().height / rows_};
    setCurrentTiled(0, 0);
}

void TiledSprite::setCurrentTiled(int row, int column) {
    setTextureRect({std::clamp(column, 0, columns_ - 1) * tile_.width,
                    std::clamp(row, 0, rows_ - 1) * tile_.height, tile_.width, tile_.height});
}

}  // namespace pelvaro

#pragma once

#include "engine/Sprite.h"

namespace pelvaro {

/// Shows one tile of a picture that is cut into equal ones; the top-left tile at first.
class TiledSprite : public Sprite {
public:
    TiledSprite() = default;
    TiledSprite(const std::string& file, int rows, int columns) { initWithFile(file, rows, columns); }
    static Ref<TiledSprite> createWithFile(const std::string& file, int rows, int columns) {
        return make<TiledSprite>(file, rows, columns);
    }

    /// False when the picture cannot be loaded.
    bool initWithFile(const std::string& file, int rows, int columns);
    void setTiledSize(int rows, int columns);
    /// Row 0 is the top one. A place outside the grid shows the nearest tile.
    void setCurrentTiled(int row, int column);

private:
    Size tile_;
    int rows_ = 1;
    int columns_ = 1;
};

}  // namespace pelvaro

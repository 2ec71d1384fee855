#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace pelvaro {

/// One way to pay, as the top-up screen shows it under its header.
class TopUpPanel : public Layer {
protected:
    /// A point given in window heights: `x` from the middle of the window and `y` from its bottom.
    static Vec2 point(float x, float y) {
        const Size window = windowSize();
        return {window.width / 2 + x * window.height, y * window.height};
    }
    /// A framed area to write on, sized in window heights.
    Placed<Scale9Sprite> addPlate(float width, float height) {
        const float h = windowSize().height;
        return add(Scale9Sprite::create("naptien_plate.png", {width * h, height * h})).z(-1);
    }
};

}  // namespace pelvaro

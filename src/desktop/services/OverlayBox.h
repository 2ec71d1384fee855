#pragma once

#include "engine/Director.h"
#include "engine/Geometry.h"

namespace pelvaro::desktop {

/// The overlay's rectangle for one that the bridge measures from the top-left corner of the frame, the
/// window as the player reads it: upright with the screen, whichever way that stands.
inline Rect overlayBox(int x, int y, int width, int height) {
    const Rect frame = Director::getInstance().getOverlay().getWorldToNodeTransform().apply(
        Rect{0, 0, windowSize().width, windowSize().height});
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    return {frame.x + static_cast<float>(x), frame.maxY() - static_cast<float>(y) - size.height, size.width,
            size.height};
}

}  // namespace pelvaro::desktop

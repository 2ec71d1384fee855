#pragma once

#include "engine/Geometry.h"

namespace pelvaro::desktop {

/// The scene's rectangle for one that the bridge measures from the top-left corner of the window.
inline Rect overlayBox(int x, int y, int width, int height) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    return {static_cast<float>(x), windowSize().height - static_cast<float>(y) - size.height, size.width,
            size.height};
}

}  // namespace pelvaro::desktop

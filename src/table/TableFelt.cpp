#include "table/TableFelt.h"

#include <algorithm>
#include <cmath>

#include "ui/Layout.h"

namespace pelvaro {
namespace {

// The outline of the felt in the picture, which is drawn 960 by 640 and stretched over the window.
constexpr float kDrawnWidth = 960;
constexpr float kDrawnHeight = 640;
constexpr float kLeft = 77;
constexpr float kTop = 105;
constexpr float kWidth = 806;
constexpr float kHeight = 428;
constexpr float kCornerRadius = 0.47f * kHeight;

}  // namespace

TableFelt TableFelt::shown() {
    const Rect frame = ui::frame();
    const float sx = frame.width / kDrawnWidth;
    const float sy = frame.height / kDrawnHeight;
    // The picture is drawn from the top; the table counts upwards.
    const float bottom = frame.maxY() - (kTop + kHeight) * sy;
    return {{frame.x + kLeft * sx, bottom, kWidth * sx, kHeight * sy},
            {kCornerRadius * sx, kCornerRadius * sy}};
}

bool TableFelt::contains(Vec2 point) const {
    if (!box.contains(point)) return false;
    // Within a corner, inside its ellipse.
    const float cx = std::clamp(point.x, box.x + corner.width, box.maxX() - corner.width);
    const float cy = std::clamp(point.y, box.y + corner.height, box.maxY() - corner.height);
    const float dx = (point.x - cx) / corner.width;
    const float dy = (point.y - cy) / corner.height;
    return dx * dx + dy * dy <= 1;
}

float TableFelt::insetAt(float y) const {
    const float beyond = std::max({0.0f, box.y + corner.height - y, y - (box.maxY() - corner.height)});
    const float across = std::min(beyond / corner.height, 1.0f);
    return corner.width * (1 - std::sqrt(1 - across * across));
}

bool TableFelt::holds(const Rect& rect) const {
    // The felt is convex: a box lies on it when its corners do.
    return contains({rect.x, rect.y}) && contains({rect.maxX(), rect.y}) && contains({rect.x, rect.maxY()}) &&
           contains({rect.maxX(), rect.maxY()});
}

}  // namespace pelvaro

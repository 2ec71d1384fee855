/*
 * Works out rectangle overlaps and combines, applies and inverts affine maps.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace pelvaro {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that do not meet give a zero width or height, never a negative one.
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(Vec2{rect.x, rect.y});
    const Vec2 along{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // Edges that point left or down pull the corner along. A quarter turn (a 0, b 1, c -1, d 0)
    // takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
    return {corner.x + std::min(along.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(along.y, 0.0f) + std::min(up.y, 0.0f), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset goes through this whole map, its translation included.
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    constexpr float kOutOfReach = -1e9f;
    const float det = a * d - b * c;
    // All factors are zero, so every point lands on the same far spot.
    if (det == 0) return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace pelvaro

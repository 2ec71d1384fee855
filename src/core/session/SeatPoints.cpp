#include "core/session/SeatPoints.h"

namespace pelvaro {
namespace {

constexpr double kSideInset = 0.13;

/// `x` is in pixels and `y` a fraction of the window's height.
Vec2 point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y * windowSize().height)};
}
Vec2 middle(double y) {
    return point(0.5 * windowSize().width, y);
}
Vec2 left(double y) {
    return point(kSideInset * windowSize().height, y);
}
Vec2 right(double y) {
    return point(windowSize().width - kSideInset * windowSize().height, y);
}

}  // namespace

Vec2 getPlayerPointInGameFor4Players(int position) {
    switch (position) {
        case 0: return middle(0.2);
        case 1: return right(0.5);
        case 2: return middle(0.87);
        default: return left(0.5);
    }
}

Vec2 getPlayerPointInGameFor6Players(int position) {
    switch (position) {
        case 0: return middle(0.2);
        case 1: return right(0.35);
        case 2: return right(0.65);
        case 3: return middle(0.87);
        case 4: return left(0.65);
        default: return left(0.35);
    }
}

}  // namespace pelvaro

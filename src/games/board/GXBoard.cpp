/*
 * Shows the board scaled to the wanted width and reports a touch to the view when it began on the
 * board, wherever it ends.
 */
#include "games/board/GXBoard.h"

namespace pelvaro {

GXBoard::GXBoard(float width, float height) : Sprite("ccboard.png"), width_(width), height_(height) {
    const Size size = getContentSize();
    setScale(size.width > 0 ? width / size.width : 1);
    setTouchEnabled(true);
}

bool GXBoard::onTouchBegan(const Touch& touch) {
    const Vec2 local =
        convertToNodeSpace(touch.location) - Vec2{getContentSize().width / 2, getContentSize().height / 2};
    // Node coordinates are in the picture's own size, so they are scaled before the comparison
    // with half the board.
    const float scale = getScale();
    touchStarted_ = std::abs(local.x * scale) < width_ / 2 && std::abs(local.y * scale) < height_ / 2;
    return touchStarted_;
}

void GXBoard::onTouchEnded(const Touch& touch) {
    // Reading the flag also clears it, so one beginning gives at most one tap.
    if (!std::exchange(touchStarted_, false)) return;
    if (view_) view_->onTouchUp(touch.location.x, touch.location.y);
}

}  // namespace pelvaro

/*
 * Draws one piece from the tile sheet and keeps the state entry behind the picture. The two change
 * separately: setSquare only records a square, setPic chooses the tile, reposition jumps to the
 * recorded square and moveTo slides there. The constructor works out the scale that fits a board
 * cell and leaves the rest to initByListIndex, which can be run again to put the piece back.
 */
#include "games/board/CotuongBimapPiece.h"

#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr int kPieceZ = -1;

}  // namespace

CotuongBimapPiece::CotuongBimapPiece(int index, const CoBoardGeometry& geometry)
    : TiledSprite("ccpiece.png", 2, 8), index_(index), geometry_(geometry) {
    const Size size = getContentSize();
    boardScale_ = size.width > 0 ? geometry_.WIDTH / size.width : 1;
    setScale(boardScale_);
    takeable_ = ui::picture(*this, "trangthai_quananduoc.png")
                    .fitWidth(1.1f * size.width)
                    .at(size.width / 2, size.height / 2)
                    .hidden();
    setZOrder(kPieceZ);
    initByListIndex(index);
}

void CotuongBimapPiece::initByListIndex(int index) {
    index_ = index;
    // The fields not named here, taken and faceDown, fall back to false, so a captured or covered
    // piece comes back live and open.
    state_ = {.kind = static_cast<std::int8_t>(CotuongPiece::openingKind(index)),
              .column = static_cast<std::int8_t>(CotuongPiece::openingColumn(index)),
              .row = static_cast<std::int8_t>(CotuongPiece::openingRow(index))};
    // A slide still running would carry the piece away from its opening square again.
    stopAllActions();
    setZOrder(kPieceZ);
    setScale(boardScale_);
    setPic();
    reposition();
}

void CotuongBimapPiece::setPic() {
    if (state_.faceDown) return setCurrentTiled(0, kBackTile);
    const int colour = colorSwap_ ? 1 - getSide() : getSide();
    setCurrentTiled(colour, isKind(state_.kind) ? TYPE_BITMAP[state_.kind] : kBackTile);
}

void CotuongBimapPiece::setValue(std::int8_t kind) {
    state_.kind = kind;
    setPic();
}

void CotuongBimapPiece::faceUp() {
    state_.faceDown = false;
    setPic();
}

void CotuongBimapPiece::reposition() {
    if (state_.taken) return setPosition(geometry_.offBoard(), geometry_.offBoard());
    setPosition(geometry_.getPositionX(state_.column), geometry_.getPositionY(state_.row));
}

void CotuongBimapPiece::setSquare(int column, int row) {
    state_.column = static_cast<std::int8_t>(column);
    state_.row = static_cast<std::int8_t>(row);
}

void CotuongBimapPiece::moveTo(int column, int row) {
    // The state holds the target from the start of the slide; only the picture lags behind.
    setSquare(column, row);
    moveToPosition({geometry_.getPositionX(column), geometry_.getPositionY(row)});
}

void CotuongBimapPiece::moveToPosition(Vec2 point) {
    stopAllActions();
    // Over the pieces at rest: a capturer over the piece it takes, and that piece over those it flies past.
    bringToFront();
    runAction(act::moveTo(kMoveSeconds, point));
}

void CotuongBimapPiece::setSizeFactor(float factor) {
    // Relative to the board size, not the present one, so a repeated call does not shrink the
    // piece further.
    setScale(factor * boardScale_);
}

void CotuongBimapPiece::showTakeableSprite(bool shown) {
    takeable_->setVisible(shown);
}

}  // namespace pelvaro

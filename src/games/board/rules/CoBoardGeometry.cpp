#include "games/board/rules/CoBoardGeometry.h"

#include <cmath>

#include "games/board/rules/CotuongPiece.h"

namespace pelvaro {

CoBoardGeometry::CoBoardGeometry(float width, float height)
    : screenWidth(width),
      screenHeight(height),
      // A screen that is not long enough leaves room for the seats and buttons above and below.
      BOARD_WIDTH(1.4f * height > width ? 0.8f * height : height),
      BOARD_HEIGHT(BOARD_WIDTH * 734 / 625),
      BOARD_Y(0.485f * height),
      BOARD_WIDTH_MARGIN(0.057f * BOARD_WIDTH),
      BOARD_WIDTH_TOTAL_MARGIN(0.115f * BOARD_WIDTH),
      BOARD_HEIGHT_MARGIN(0.073f * BOARD_HEIGHT),
      BOARD_HEIGHT_RIVER(0.098f * BOARD_HEIGHT),
      BOARD_HEIGHT_TOTAL_MARGIN(0.248f * BOARD_HEIGHT),
      BOARD_CELL_WIDTH((BOARD_WIDTH - BOARD_WIDTH_TOTAL_MARGIN) / 8),
      BOARD_CELL_HEIGHT((BOARD_HEIGHT - BOARD_HEIGHT_TOTAL_MARGIN) / 8),
      WIDTH(0.96f * BOARD_CELL_WIDTH) {}

float CoBoardGeometry::getPositionX(int column) const {
    return (screenWidth - BOARD_WIDTH) / 2 + BOARD_WIDTH_MARGIN +
           static_cast<float>(column) * BOARD_CELL_WIDTH;
}

float CoBoardGeometry::getPositionY(int row) const {
    const float bottom = BOARD_Y - BOARD_HEIGHT / 2 + BOARD_HEIGHT_MARGIN;
    if (row <= 4) return bottom + static_cast<float>(row) * BOARD_CELL_HEIGHT;
    return bottom + BOARD_HEIGHT_RIVER + static_cast<float>(row - 1) * BOARD_CELL_HEIGHT;
}

int CoBoardGeometry::getColIndex(float x) const {
    for (int column = 0; column < kColumns; ++column) {
        const float middle = getPositionX(column);
        if (middle - BOARD_CELL_WIDTH / 2 < x && x < middle + BOARD_CELL_WIDTH / 2) return column;
    }
    return -1;
}

int CoBoardGeometry::getRowIndex(float y) const {
    // Half a cell's width, which is a little less than its height: a tap near the river counts for neither.
    for (int row = 0; row < kRows; ++row)
        if (std::abs(y - getPositionY(row)) < BOARD_CELL_WIDTH / 2) return row;
    return -1;
}

}  // namespace pelvaro

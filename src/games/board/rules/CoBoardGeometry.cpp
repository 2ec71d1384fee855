#include "games/board/rules/CoBoardGeometry.h"

#include <algorithm>
#include <cmath>

#include "games/board/rules/CotuongPiece.h"

namespace pelvaro {

namespace {

constexpr float kBoardProportion = 734.0f / 625;
// Of the screen's height, the bands that the turned table keeps clear of the board: the seats, the gold box
// and the stake above it; the rule, the buttons of the moment and the top buttons under it.
constexpr float kTopBand = 0.24f;
constexpr float kBottomBand = 0.33f;

/// As wide as the turned screen, but short enough to leave both bands free.
float boardWidth(float width, float height) {
    const float widest = 1.4f * height > width ? 0.8f * height : height;
    return std::min(widest, (width - (kTopBand + kBottomBand) * height) / kBoardProportion);
}

}  // namespace

CoBoardGeometry::CoBoardGeometry(float width, float height)
    : screenWidth(width),
      screenHeight(height),
      BOARD_WIDTH(boardWidth(width, height)),
      BOARD_HEIGHT(BOARD_WIDTH * kBoardProportion),
      // The turned table shows the band of the screen's width about its middle; the board hangs under the top
      // band.
      BOARD_Y(height / 2 + width / 2 - kTopBand * height - BOARD_HEIGHT / 2),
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

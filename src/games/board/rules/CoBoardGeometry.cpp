#include "games/board/rules/CoBoardGeometry.h"

#include <cmath>

#include "games/board/rules/CotuongPiece.h"

namespace pelvaro {

CoBoardGeometry::CoBoardGeometry(float width, float height)
    : screenWidth(width),
      screenHeight(height),
      // A screen that is not long enough leaves room for the seats and buttons above and below.
      boardWidth(1.4f * height > width ? 0.8f * height : height),
      boardHeight(boardWidth * 734 / 625),
      boardY(0.485f * height),
      widthMargin(0.057f * boardWidth),
      heightMargin(0.073f * boardHeight),
      riverHeight(0.098f * boardHeight),
      cellWidth((boardWidth - 0.115f * boardWidth) / 8),
      cellHeight((boardHeight - 0.248f * boardHeight) / 8),
      pieceWidth(0.96f * cellWidth) {}

float CoBoardGeometry::getPositionX(int column) const {
    return (screenWidth - boardWidth) / 2 + widthMargin + static_cast<float>(column) * cellWidth;
}

float CoBoardGeometry::getPositionY(int row) const {
    const float bottom = boardY - boardHeight / 2 + heightMargin;
    if (row <= 4) return bottom + static_cast<float>(row) * cellHeight;
    return bottom + riverHeight + static_cast<float>(row - 1) * cellHeight;
}

int CoBoardGeometry::getColIndex(float x) const {
    for (int column = 0; column < kColumns; ++column) {
        const float middle = getPositionX(column);
        if (middle - cellWidth / 2 < x && x < middle + cellWidth / 2) return column;
    }
    return -1;
}

int CoBoardGeometry::getRowIndex(float y) const {
    // Half a cell's width, which is a little less than its height: a tap near the river counts for neither.
    for (int row = 0; row < kRows; ++row)
        if (std::abs(y - getPositionY(row)) < cellWidth / 2) return row;
    return -1;
}

}  // namespace pelvaro

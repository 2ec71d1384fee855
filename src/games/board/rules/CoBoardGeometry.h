#pragma once

#include <algorithm>

namespace pelvaro {

/// Where the squares of the board lie on a table laid out for a screen of `width` × `height` (width >
/// height) that is turned a quarter turn: the visible part of the table is the upright band of `height`
/// across and `width` high about the middle. The board's picture is 625 : 734, with the river wider than a
/// rank.
struct CoBoardGeometry {
    CoBoardGeometry(float width, float height);

    float screenWidth;
    float screenHeight;
    float BOARD_WIDTH;
    float BOARD_HEIGHT;
    /// Of the board's middle.
    float BOARD_Y;
    /// From the board's left edge to its first file, and both side margins together.
    float BOARD_WIDTH_MARGIN;
    float BOARD_WIDTH_TOTAL_MARGIN;
    /// From the board's bottom edge to its first rank, the river, and both end margins with the river.
    float BOARD_HEIGHT_MARGIN;
    float BOARD_HEIGHT_RIVER;
    float BOARD_HEIGHT_TOTAL_MARGIN;
    float BOARD_CELL_WIDTH;
    float BOARD_CELL_HEIGHT;
    /// The width of a piece, a little less than a cell.
    float WIDTH;

    float getPositionX(int column) const;
    float getPositionY(int row) const;
    /// -1 for a point that is not within half a cell of any file or rank.
    int getColIndex(float x) const;
    int getRowIndex(float y) const;
    /// The board's lower edge, and the rows under it: the rule of the table, then the buttons of the moment.
    float boardBottom() const { return BOARD_Y - BOARD_HEIGHT / 2; }
    float ruleY() const { return boardBottom() - 0.06f * screenHeight; }
    /// Cờ úp lines up my captures in the rule's row, as wide as leaves them clear of the board above and of
    /// the buttons below: a piece's width on the narrower screens, a little less on the wider.
    float takenWidth() const { return std::min(WIDTH, 0.07f * screenHeight); }
    float actionsY() const { return boardBottom() - 0.15f * screenHeight; }
    /// The stake, just over the board's upper edge, between the two seats' places.
    float stakeY() const { return BOARD_Y + BOARD_HEIGHT / 2 + 0.01f * screenHeight; }
    float stakeTextHeight() const { return 0.05f * screenHeight; }
    /// On each side of the middle: room for the highest stake of a room, and a gap.
    float stakeRoom() const { return 0.11f * screenHeight; }
    /// Where whatever is not in use waits, out of sight.
    float offBoard() const { return -screenHeight / 2; }
};

}  // namespace pelvaro

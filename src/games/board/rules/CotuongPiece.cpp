/*
 * Decides whether one piece may go to a square by its own pattern, on a board whose cells hold
 * list indices. canMoveTo first settles that the target is on the board, is another square, lies
 * in the zone its kind is kept to and holds no piece of its own side; then kindAllows picks the
 * pattern. Whether the move exposes a king is not asked here. CoupPiece differs in the zone: once
 * revealed, a piece other than the king may go anywhere.
 */
#include "games/board/rules/CotuongPiece.h"

#include <cstdlib>

namespace pelvaro {
namespace {

struct Opening {
    PieceKind kind;
    int column;
    int row;
};

/// Side 0's pieces, by list index.
constexpr std::array<Opening, kSidePieceCount> kOpening{{
    {PieceKind::Vua, 4, 0},
    {PieceKind::Si, 3, 0},
    {PieceKind::Si, 5, 0},
    {PieceKind::Tuong, 2, 0},
    {PieceKind::Tuong, 6, 0},
    {PieceKind::Xe, 0, 0},
    {PieceKind::Xe, 8, 0},
    {PieceKind::Phao, 1, 2},
    {PieceKind::Phao, 7, 2},
    {PieceKind::Ma, 1, 0},
    {PieceKind::Ma, 7, 0},
    {PieceKind::Tot, 0, 3},
    {PieceKind::Tot, 2, 3},
    {PieceKind::Tot, 4, 3},
    {PieceKind::Tot, 6, 3},
    {PieceKind::Tot, 8, 3},
}};

// Both sides share the sixteen entries: index 23 falls on entry 7, the Phao on column 1, row 2.
const Opening& openingOf(int index) {
    return kOpening[static_cast<std::size_t>(index % kSidePieceCount)];
}

/// Whether every square strictly between two on one line is empty; false when they share no line.
bool isLineClear(int fromCol, int fromRow, int toCol, int toRow, const CoBoard& board, int* between) {
    // The result only tells whether the squares share a line. The number of pieces between them
    // goes to *between, which stays untouched when the result is false.
    if (fromCol != toCol && fromRow != toRow) return false;
    const int stepCol = (toCol > fromCol) - (toCol < fromCol);
    const int stepRow = (toRow > fromRow) - (toRow < fromRow);
    int count = 0;
    // Starts one square past the origin and stops before the target, so neither is counted: from
    // column 0 to column 4 it looks at 1, 2 and 3.
    for (int col = fromCol + stepCol, row = fromRow + stepRow; col != toCol || row != toRow;
         col += stepCol, row += stepRow)
        count += board.isEmpty(col, row) ? 0 : 1;
    *between = count;
    return true;
}

}  // namespace

CotuongPiece CotuongPiece::create(int index) {
    CotuongPiece piece;
    piece.initWithListIndex(index);
    return piece;
}

void CotuongPiece::initWithListIndex(int index) {
    kind_ = static_cast<std::int8_t>(openingKind(index));
    side_ = static_cast<std::int8_t>(index / kSidePieceCount);
    setSquare(openingColumn(index), openingRow(index));
}

PieceKind CotuongPiece::openingKind(int index) {
    return openingOf(index).kind;
}

int CotuongPiece::openingColumn(int index) {
    const int column = openingOf(index).column;
    // Side 1 is side 0 after half a turn, so both coordinates are flipped: index 23 opens on
    // column 8 - 1 = 7 and row 9 - 2 = 7.
    return index < kSidePieceCount ? column : kColumns - 1 - column;
}

int CotuongPiece::openingRow(int index) {
    const int row = openingOf(index).row;
    return index < kSidePieceCount ? row : kRows - 1 - row;
}

std::string CotuongPiece::getInforDescription(int code) {
    // The texts of 5 and 6 begin with a space and lack a subject, so they need one put before
    // them.
    switch (code) {
        case 0: return "Lỗi lộ mặt tướng";
        case 1: return "Lỗi mất tướng";
        case 2: return "Chiếu tướng";
        case 3: return "Chiếu hết";
        case 4: return "Lỗi đi lặp 3 lần";
        case 5: return " hết thời gian";
        case 6: return " đầu hàng";
        case 7: return "Không được chiếu tướng 10 lần liên tục";
        default: return "Lỗi không xác định";
    }
}

bool CotuongPiece::canMoveTo(int square, const CoBoard& board) const {
    // Comes before the board is read, so that only real squares are looked up.
    if (outOfBoard(square)) return false;
    const int col = getColIndex(square);
    const int row = getRowIndex(square);
    if (col == column_ && row == row_) return false;
    if (!isAcceptablePosition(col, row)) return false;
    const int there = board.at(col, row);
    // Indices 0 to 15 are side 0's and 16 to 31 side 1's. The empty cell has to be ruled out
    // first: -1 / 16 is 0 in C++ and would pass for side 0.
    if (there != CoBoard::kEmpty && there / kSidePieceCount == side_) return false;
    return kindAllows(col, row, board);
}

bool CotuongPiece::kindAllows(int col, int row, const CoBoard& board) const {
    switch (PieceKind{kind_}) {
        case PieceKind::Vua: return isVuaValidMove(column_, row_, col, row);
        case PieceKind::Si: return isSiValidMove(column_, row_, col, row);
        case PieceKind::Tuong: return isTuongValidMove(column_, row_, col, row, board);
        case PieceKind::Xe: return isXeValidMove(column_, row_, col, row, board);
        case PieceKind::Phao: return isPhaoValidMove(column_, row_, col, row, board);
        case PieceKind::Ma: return isMaValidMove(column_, row_, col, row, board);
        case PieceKind::Tot: return isTotValidMove(column_, row_, col, row, side_);
    }
    // Reached when kind_ holds a number that is no kind; such a piece has no moves.
    return false;
}

bool CotuongPiece::isAcceptablePosition(int column, int row) const {
    switch (PieceKind{kind_}) {
        case PieceKind::Vua:
        case PieceKind::Si: return isInsideCatsle(column, row, side_);
        case PieceKind::Tuong: return isInsideRiver(row, side_);
        default: return true;
    }
}

bool CotuongPiece::isInsideCatsle(int column, int row, int side) {
    if (column < 3 || column > 5) return false;
    return side == 0 ? row >= 0 && row <= 2 : row >= 7 && row <= 9;
}

bool CotuongPiece::isInsideRiver(int row, int side) {
    return side == 0 ? row <= 4 : row >= 5;
}

bool CotuongPiece::isVuaValidMove(int fromCol, int fromRow, int toCol, int toRow) {
    return (fromCol == toCol && std::abs(toRow - fromRow) == 1) ||
           (fromRow == toRow && std::abs(toCol - fromCol) == 1);
}

bool CotuongPiece::isSiValidMove(int fromCol, int fromRow, int toCol, int toRow) {
    // The product of two whole numbers is 1 or -1 only when both are, which means one diagonal
    // step.
    return std::abs((toCol - fromCol) * (toRow - fromRow)) == 1;
}

bool CotuongPiece::isTuongValidMove(int fromCol, int fromRow, int toCol, int toRow, const CoBoard& board) {
    // Two steps on a diagonal with the square midway empty: from column 2, row 0 to column 4, row
    // 2 that is column 3, row 1. The sums are even here, so the halves are exact.
    return std::abs(toCol - fromCol) == 2 && std::abs(toRow - fromRow) == 2 &&
           board.isEmpty((fromCol + toCol) / 2, (fromRow + toRow) / 2);
}

bool CotuongPiece::isXeValidMove(int fromCol, int fromRow, int toCol, int toRow, const CoBoard& board) {
    int between = 0;
    return isLineClear(fromCol, fromRow, toCol, toRow, board, &between) && between == 0;
}

bool CotuongPiece::isPhaoValidMove(int fromCol, int fromRow, int toCol, int toRow, const CoBoard& board) {
    // Without a capture it goes like a Xe; onto a piece it needs exactly one other in between.
    // From the opening, the Phao on column 1, row 2 can take the Ma on row 9, over the Phao on row
    // 7.
    if (board.isEmpty(toCol, toRow)) return isXeValidMove(fromCol, fromRow, toCol, toRow, board);
    int between = 0;
    return isLineClear(fromCol, fromRow, toCol, toRow, board, &between) && between == 1;
}

bool CotuongPiece::isMaValidMove(int fromCol, int fromRow, int toCol, int toRow, const CoBoard& board) {
    // A jump and the neighbouring square that blocks it, both relative to the start.
    struct Jump {
        int dcol, drow, legCol, legRow;
    };
    static constexpr Jump kJumps[] = {{-1, 2, 0, 1},  {1, 2, 0, 1},    {2, 1, 1, 0},    {2, -1, 1, 0},
                                      {1, -2, 0, -1}, {-1, -2, 0, -1}, {-2, -1, -1, 0}, {-2, 1, -1, 0}};
    for (const Jump& jump : kJumps) {
        // No jump is listed twice, so the first match decides. At the opening, the Ma on column 1,
        // row 0 may go to column 2, row 2, as column 1, row 1 is empty; column 3, row 1 is barred
        // by the Tuong on column 2, row 0.
        if (toCol - fromCol == jump.dcol && toRow - fromRow == jump.drow)
            return board.isEmpty(fromCol + jump.legCol, fromRow + jump.legRow);
    }
    return false;
}

bool CotuongPiece::isTotValidMove(int fromCol, int fromRow, int toCol, int toRow, int side) {
    const int forward = side == 0 ? 1 : -1;
    if (toCol == fromCol && toRow == fromRow + forward) return true;
    // Taken from the starting square: side 0's Tot goes straight from row 3 to 4 and 5, and may
    // step sideways only from row 5 on. Backwards is refused on either bank.
    const bool crossed = side == 0 ? fromRow >= 5 : fromRow <= 4;
    return crossed && toRow == fromRow && std::abs(toCol - fromCol) == 1;
}

CoupPiece CoupPiece::create(int index) {
    CoupPiece piece;
    piece.initWithListIndex(index);
    return piece;
}

void CoupPiece::initWithListIndex(int index) {
    CotuongPiece::initWithListIndex(index);
    // Only a king starts revealed; for the others the caller has to set it after create.
    revealed_ = kind() == static_cast<std::int8_t>(PieceKind::Vua);
}

bool CoupPiece::isAcceptablePosition(int column, int row) const {
    // A covered piece keeps to the zone of the kind it shows, and the king to his castle even
    // though he is revealed.
    if (revealed_ && kind() != static_cast<std::int8_t>(PieceKind::Vua)) return true;
    return CotuongPiece::isAcceptablePosition(column, row);
}

}  // namespace pelvaro

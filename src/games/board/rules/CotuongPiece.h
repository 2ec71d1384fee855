#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pelvaro {

/// The kinds of piece, as the server numbers them. A kind above `Tot` can make no move.
enum class PieceKind : std::int8_t {
    Vua = 0,
    Si = 1,
    Tuong = 2,
    Xe = 3,
    Phao = 4,
    Ma = 5,
    Tot = 6,
};
inline constexpr int kPieceKindCount = 7;
inline constexpr int kPieceCount = 32;
/// Of each side.
inline constexpr int kSidePieceCount = 16;
inline constexpr int kColumns = 9;
inline constexpr int kRows = 10;
inline constexpr int kSquares = kColumns * kRows;

constexpr bool isKind(int kind) {
    return kind >= 0 && kind < kPieceKindCount;
}
constexpr bool isColumn(int column) {
    return column >= 0 && column < kColumns;
}
constexpr bool isRow(int row) {
    return row >= 0 && row < kRows;
}
constexpr bool isPieceIndex(int index) {
    return index >= 0 && index < kPieceCount;
}

/// What stands on each square, by column and row: a piece's list index, or `kEmpty`.
struct CoBoard {
    static constexpr std::int8_t kEmpty = -1;

    std::array<std::array<std::int8_t, kRows>, kColumns> cells;

    CoBoard() { clear(); }
    void clear() {
        for (auto& column : cells) column.fill(kEmpty);
    }
    std::int8_t at(int column, int row) const { return cells[column][row]; }
    std::int8_t& at(int column, int row) { return cells[column][row]; }
    bool isEmpty(int column, int row) const { return at(column, row) == kEmpty; }
};

/// The rules of one piece, made for a single question about it. Rows 0 to 4 are the half of side 0, which
/// is the local player's; the river lies between rows 4 and 5.
class CotuongPiece {
public:
    CotuongPiece() = default;
    virtual ~CotuongPiece() = default;
    CotuongPiece(const CotuongPiece&) = default;
    CotuongPiece& operator=(const CotuongPiece&) = default;

    /// The piece of that list index, on its opening square.
    static CotuongPiece create(int index);
    virtual void initWithListIndex(int index);

    // Squares are numbered row by row: row × 9 + column.
    static std::int8_t encode(int column, int row) {
        return static_cast<std::int8_t>(row * kColumns + column);
    }
    static int getColIndex(int square) { return square % kColumns; }
    static int getRowIndex(int square) { return square / kColumns; }
    static bool outOfBoard(int square) { return static_cast<unsigned>(square) >= kSquares; }
    static int getVuaListIndex(int side) { return side * kSidePieceCount; }
    /// The opening kind and square of a list index; side 1 is side 0 turned about the middle of the board.
    static PieceKind openingKind(int index);
    static int openingColumn(int index);
    static int openingRow(int index);
    /// The notice of a position code of the server.
    static std::string getInforDescription(int code);

    std::int8_t kind() const { return kind_; }
    std::int8_t side() const { return side_; }
    std::int8_t row() const { return row_; }
    std::int8_t column() const { return column_; }
    void setKind(std::int8_t kind) { kind_ = kind; }
    void setSquare(int column, int row) {
        column_ = static_cast<std::int8_t>(column);
        row_ = static_cast<std::int8_t>(row);
    }

    bool canMoveTo(int square, const CoBoard& board) const;
    /// Whether the piece may stand there at all: kings and advisors keep to their palace, elephants to their
    /// own half.
    virtual bool isAcceptablePosition(int column, int row) const;

    static bool isInsideCatsle(int column, int row, int side);
    /// On that side's own half.
    static bool isInsideRiver(int row, int side);

    static bool isVuaValidMove(int fromCol, int fromRow, int toCol, int toRow);
    static bool isSiValidMove(int fromCol, int fromRow, int toCol, int toRow);
    static bool isTuongValidMove(int fromCol, int fromRow, int toCol, int toRow, const CoBoard& board);
    static bool isXeValidMove(int fromCol, int fromRow, int toCol, int toRow, const CoBoard& board);
    static bool isPhaoValidMove(int fromCol, int fromRow, int toCol, int toRow, const CoBoard& board);
    static bool isMaValidMove(int fromCol, int fromRow, int toCol, int toRow, const CoBoard& board);
    static bool isTotValidMove(int fromCol, int fromRow, int toCol, int toRow, int side);

private:
    bool kindAllows(int column, int row, const CoBoard& board) const;

    std::int8_t kind_ = 0;
    std::int8_t side_ = 0;
    std::int8_t row_ = 0;
    std::int8_t column_ = 0;
};

/// A piece of Cờ úp. A hidden piece moves as the kind of the square it stands on, within that kind's
/// limits; once turned up it moves as what it is, anywhere its pattern reaches, except the king.
class CoupPiece : public CotuongPiece {
public:
    static CoupPiece create(int index);
    void initWithListIndex(int index) override;

    void setRevealed(bool revealed) { revealed_ = revealed; }
    bool isAcceptablePosition(int column, int row) const override;

private:
    bool revealed_ = false;
};

}  // namespace pelvaro

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/board/rules/CotuongPiece.h"

namespace pelvaro {

/// One entry of the piece list. Its side is its list index / 16.
struct CoPieceState {
    /// What it moves as: in Cờ úp a hidden piece shows the kind of its opening square.
    std::int8_t kind = 0;
    std::int8_t column = 0;
    std::int8_t row = 0;
    bool taken = false;
    /// Cờ úp only.
    bool faceDown = false;

    bool operator==(const CoPieceState&) const = default;
};

struct CoMove {
    std::int8_t index = -1;
    std::int8_t toColumn = 0;
    std::int8_t toRow = 0;

    bool operator==(const CoMove&) const = default;
};

/// The 32 pieces and the board they stand on, as the local player sees them: side 0 is his, at the bottom.
/// It answers the questions of the table and of the computer players: where may a piece go, is a king in
/// check, and does a board agree with the server's hash.
class CoPosition {
public:
    /// Every piece on its opening square; in Cờ úp all but the kings face down.
    explicit CoPosition(bool hiddenPieces = false);

    bool hasHiddenPieces() const { return hiddenPieces_; }
    const CoPieceState& piece(int index) const { return pieces_[static_cast<std::size_t>(index)]; }
    /// Changes to a piece are seen by the board after `rebuildBoard`.
    CoPieceState& piece(int index) { return pieces_[static_cast<std::size_t>(index)]; }
    const CoBoard& board() const { return board_; }
    /// Every cell empty, then each piece that is not taken, in list order, writes its index into its cell.
    void rebuildBoard();
    /// The live piece on a square, or -1.
    int pieceAt(int column, int row) const { return board_.at(column, row); }

    /// The rule object of a list entry, as it stands now.
    CotuongPiece createPiece(int index) const;
    CoupPiece createCoupPiece(int index) const;
    bool canMoveTo(int index, int square) const;

    /// Whether some live piece of `side` attacks the other side's king. Only attack patterns count.
    bool isChieutuong(int side) const;
    /// Whether moving the piece to the square leaves the two kings face to face on an open column.
    bool isLoMatVua(int index, int column, int row) const;
    /// Whether after the move the other side attacks the king of `side`.
    bool isLoiHetCo(int side, int index, int column, int row) const;
    /// A move the piece may make: its pattern allows it, the kings do not face each other after it, and it
    /// leaves its own king out of check.
    bool isMoveablePosition(int index, int square) const;
    std::vector<CoMove> legalMoves(int side) const;

    /// Moves the piece and takes whatever stood on the target; the index of that, or -1.
    int move(int index, int column, int row);
    /// The server's check sum of the live pieces, in the first seat's squares.
    int hashCode(bool mirrored) const;
    bool checkHashCode(int hash, bool mirrored) const { return hashCode(mirrored) == hash; }

    /// How many sequences of `depth` legal moves there are, `side` moving first.
    static std::int64_t countMoves(const CoPosition& position, int side, int depth);

private:
    CoPosition tried(int index, int column, int row) const;

    std::array<CoPieceState, kPieceCount> pieces_{};
    CoBoard board_;
    bool hiddenPieces_ = false;
};

}  // namespace pelvaro

/*
 * Keeps the piece list and the board in step and builds the full rules on the pattern of a single
 * piece. canMoveTo asks a rule object for the pattern, and isMoveablePosition adds two tests on
 * the kings, which play the move on a copy and leave this position alone. legalMoves puts every
 * square to that test for each live piece. Whoever edits a piece directly must call rebuildBoard
 * before asking about moves, as the patterns read the board.
 */
#include "games/board/rules/CoPosition.h"

namespace pelvaro {

CoPosition::CoPosition(bool hiddenPieces) : hiddenPieces_(hiddenPieces) {
    for (int index = 0; index < kPieceCount; ++index) {
        CoPieceState& entry = piece(index);
        entry.kind = static_cast<std::int8_t>(CotuongPiece::openingKind(index));
        entry.column = static_cast<std::int8_t>(CotuongPiece::openingColumn(index));
        entry.row = static_cast<std::int8_t>(CotuongPiece::openingRow(index));
        entry.faceDown = hiddenPieces && entry.kind != static_cast<std::int8_t>(PieceKind::Vua);
    }
    rebuildBoard();
}

void CoPosition::rebuildBoard() {
    board_.clear();
    for (int index = 0; index < kPieceCount; ++index) {
        const CoPieceState& entry = piece(index);
        // A taken piece keeps its last square, so without this test it could overwrite the piece
        // that took it.
        if (!entry.taken && isColumn(entry.column) && isRow(entry.row))
            board_.at(entry.column, entry.row) = static_cast<std::int8_t>(index);
    }
}

CotuongPiece CoPosition::createPiece(int index) const {
    CotuongPiece rules = CotuongPiece::create(index);
    // create gives the side and the opening state; the kind and square must then come from the
    // entry, since a turned piece may have another kind than its opening square's.
    rules.setKind(piece(index).kind);
    rules.setSquare(piece(index).column, piece(index).row);
    return rules;
}

CoupPiece CoPosition::createCoupPiece(int index) const {
    CoupPiece rules = CoupPiece::create(index);
    rules.setKind(piece(index).kind);
    rules.setSquare(piece(index).column, piece(index).row);
    rules.setRevealed(!piece(index).faceDown);
    return rules;
}

bool CoPosition::canMoveTo(int index, int square) const {
    if (hiddenPieces_) return createCoupPiece(index).canMoveTo(square, board_);
    return createPiece(index).canMoveTo(square, board_);
}

bool CoPosition::isChieutuong(int side) const {
    const CoPieceState& king = piece(CotuongPiece::getVuaListIndex(1 - side));
    // The king stands on the target, so a Phao is judged by its capturing pattern. Kings that face
    // each other do not count as a check here; isLoMatVua looks for that.
    const int target = CotuongPiece::encode(king.column, king.row);
    for (int i = 0; i < kSidePieceCount; ++i) {
        const int index = side * kSidePieceCount + i;
        if (!piece(index).taken && canMoveTo(index, target)) return true;
    }
    return false;
}

CoPosition CoPosition::tried(int index, int column, int row) const {
    CoPosition after = *this;
    after.move(index, column, row);
    return after;
}

bool CoPosition::isLoMatVua(int index, int column, int row) const {
    const CoPosition after = tried(index, column, row);
    const CoPieceState& low = after.piece(CotuongPiece::getVuaListIndex(0));
    const CoPieceState& high = after.piece(CotuongPiece::getVuaListIndex(1));
    if (low.column != high.column) return false;
    // Counting upwards works because the castles keep side 0's king in rows 0 to 2 and side 1's in
    // rows 7 to 9. With kings on rows 0 and 9, rows 1 to 8 must all be empty for them to face each
    // other.
    for (int between = low.row + 1; between < high.row; ++between)
        if (!after.board_.isEmpty(low.column, between)) return false;
    return true;
}

bool CoPosition::isLoiHetCo(int side, int index, int column, int row) const {
    // Judged on the board after the move, so it catches both a check left unanswered and one that
    // the move itself opens.
    return tried(index, column, row).isChieutuong(1 - side);
}

bool CoPosition::isMoveablePosition(int index, int square) const {
    // The pattern goes first: it spares the copies that the king tests make, and move itself plays
    // whatever it is given.
    if (!canMoveTo(index, square)) return false;
    const int column = CotuongPiece::getColIndex(square);
    const int row = CotuongPiece::getRowIndex(square);
    return !isLoMatVua(index, column, row) && !isLoiHetCo(index / kSidePieceCount, index, column, row);
}

std::vector<CoMove> CoPosition::legalMoves(int side) const {
    std::vector<CoMove> moves;
    for (int i = 0; i < kSidePieceCount; ++i) {
        const int index = side * kSidePieceCount + i;
        if (piece(index).taken) continue;
        for (int square = 0; square < kSquares; ++square) {
            if (isMoveablePosition(index, square))
                moves.push_back({static_cast<std::int8_t>(index),
                                 static_cast<std::int8_t>(CotuongPiece::getColIndex(square)),
                                 static_cast<std::int8_t>(CotuongPiece::getRowIndex(square))});
        }
    }
    // Empty when the side has no move left, whether it is in check or not.
    return moves;
}

int CoPosition::move(int index, int column, int row) {
    // Read before the mover's index replaces it. The target must not be the piece's own square, or
    // it would mark itself as taken.
    const int captured = pieceAt(column, row);
    if (captured != CoBoard::kEmpty) piece(captured).taken = true;
    CoPieceState& mover = piece(index);
    if (board_.at(mover.column, mover.row) == index) board_.at(mover.column, mover.row) = CoBoard::kEmpty;
    mover.column = static_cast<std::int8_t>(column);
    mover.row = static_cast<std::int8_t>(row);
    board_.at(column, row) = static_cast<std::int8_t>(index);
    return captured;
}

int CoPosition::hashCode(bool mirrored) const {
    int hash = 0;
    for (const CoPieceState& entry : pieces_) {
        if (entry.taken) continue;
        const int square = entry.row * kColumns + entry.column;
        // The mirrored square is the one seen after half a turn. A kind 3 on column 4, row 2 has
        // square 2 * 9 + 4 = 22 and adds 66; mirrored it is 89 - 22 = 67 and adds 201. The side
        // has no part in the sum, and a covered piece counts with the kind it shows.
        hash = (hash + (mirrored ? kSquares - 1 - square : square) * entry.kind) % 1000;
    }
    return hash;
}

std::int64_t CoPosition::countMoves(const CoPosition& position, int side, int depth) {
    if (depth <= 0) return 1;
    const std::vector<CoMove> moves = position.legalMoves(side);
    // At the last level the length of the list is the answer, which saves playing each move on a
    // copy.
    if (depth == 1) return static_cast<std::int64_t>(moves.size());
    std::int64_t count = 0;
    for (const CoMove& move : moves)
        count += countMoves(position.tried(move.index, move.toColumn, move.toRow), 1 - side, depth - 1);
    return count;
}

}  // namespace pelvaro

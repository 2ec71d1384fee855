/*
 * Lets the table tests play, describe and watch a board game through the shared fixture.
 * playBoardTurn reads the position from the screen and answers with taps, describeBoard turns the
 * same state into text that can be compared, and boardAtRest holds each piece's node against the
 * square that the geometry gives it.
 */
#include "tests/games/board/BoardPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "games/board/CoBitmapTable.h"
#include "games/board/CoupBitmapTable.h"

namespace pelvaro {

void playBoardTurn(TableFixture& fixture) {
    auto* table = fixture.screen<CoBitmapTable>();
    if (!table) return;
    // A computer player far behind offers a draw: now taken, now turned down.
    if (fixture.sees("Đối phương muốn hòa. Bạn có đồng ý không ?")) {
        // The answer hangs on the position alone, even hash yes and odd hash no, so a repeated
        // game gets the same answer.
        fixture.Driver::tapText(table->getBoardPosition().hashCode(false) % 2 == 0 ? "Đồng ý" : "Thôi");
        return;
    }
    // A selected piece means that a move has been begun, and a new pair of taps would mix with it.
    if (table->getGameStatus() != GameStatus::Playing || table->getMySide() != 0 ||
        table->getSideToMove() != 0 || table->getSelectedIndex() >= 0)
        return;
    const CoPosition position = table->getBoardPosition();
    const std::vector<CoMove> moves = position.legalMoves(0);
    if (moves.empty()) return;
    // A legal move never ends on a piece of one's own, so an occupied target is a capture. The
    // first one found is taken; without one the middle of the list is played, index 22 of 44.
    const auto capture = std::ranges::find_if(
        moves, [&](const CoMove& move) { return position.pieceAt(move.toColumn, move.toRow) >= 0; });
    const CoMove& move = capture != moves.end() ? *capture : moves[moves.size() / 2];
    const CoPieceState& piece = position.piece(move.index);
    fixture.tap(fixture.toPixel(table->getSquarePoint(piece.column, piece.row)));
    fixture.tap(fixture.toPixel(table->getSquarePoint(move.toColumn, move.toRow)));
}

std::string describeBoard(TableFixture& fixture) {
    const auto& table = fixture.table<CoBitmapTable>();
    std::string text = fmt::format("status {}, side to move {}, my side {}, mirrored {}\nbuttons {}\n",
                                   static_cast<int>(table.getGameStatus()), table.getSideToMove(),
                                   table.getMySide(), table.isMirrored(), table.getShownActions());
    // A taken piece keeps its place in the list as x. A face-down piece of kind 3 on column 2, row
    // 1 reads 3?21.
    for (int index = 0; index < kPieceCount; ++index) {
        const CoPieceState& piece = table.getPiece(index).getState();
        text += piece.taken ? "x "
                            : fmt::format("{}{}{}{} ", piece.kind, piece.faceDown ? "?" : "", piece.column,
                                          piece.row);
    }
    text += "\n";
    for (const GameBitmapPlayer* player : table.getGameLogic().getPlayers())
        text += fmt::format("seat {}: {} has {}\n", player->getSeat(), player->getName(), player->getCash());
    return text;
}

bool boardAtRest(TableFixture& fixture) {
    const auto* table = fixture.screen<CoBitmapTable>();
    if (!table) return true;
    const CoBoardGeometry& board = table->getGeometry();
    const auto* coup = dynamic_cast<const CoupBitmapTable*>(table);
    const auto at = [](const Node& node, float x, float y) {
        return std::abs(node.getPositionX() - x) < 0.5f && std::abs(node.getPositionY() - y) < 0.5f;
    };
    for (int index = 0; index < kPieceCount; ++index) {
        const CotuongBimapPiece& piece = table->getPiece(index);
        if (piece.hasRunningActions()) return false;
        if (!piece.isTaken()) {
            if (!at(piece, board.getPositionX(piece.getColumn()), board.getPositionY(piece.getRow())))
                return false;
            continue;
        }
        // In a Coup game a captured piece may lie on show in the taken list, wherever that is.
        // Other taken pieces must have reached the off-board point on both axes.
        const bool listed = coup && std::ranges::any_of(coup->getTakenList(), [&](const auto& shown) {
                                return shown.get() == &piece;
                            });
        if (!listed && !at(piece, board.offBoard(), board.offBoard())) return false;
    }
    return true;
}

}  // namespace pelvaro

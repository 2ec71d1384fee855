#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Makes a legal move by two taps when it is the player's turn, taking a piece when it can.
void playBoardTurn(TableFixture& fixture);
/// What a board-game table shows: the status, the turn, every piece, the buttons and each seat's cash.
std::string describeBoard(TableFixture& fixture);
/// Whether every piece has come to rest: none in flight, each live one on its square, and each taken one
/// gone from the board or lined up with my captures. True away from a board table.
bool boardAtRest(TableFixture& fixture);

}  // namespace pelvaro

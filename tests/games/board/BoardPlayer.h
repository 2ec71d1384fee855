#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Makes a legal move by two taps when it is the player's turn, taking a piece when it can.
void playBoardTurn(TableFixture& fixture);
/// What a board-game table shows: the status, the turn, every piece, the buttons and each seat's cash.
std::string describeBoard(TableFixture& fixture);

}  // namespace pelvaro

/*
 * Runs the shared table test for two board games, which take their moves and descriptions from the
 * same two functions.
 */
#include "games/board/CoBitmapTable.h"
#include "tests/games/TableTest.h"
#include "tests/games/board/BoardPlayer.h"

namespace pelvaro {

PELVARO_TABLE_TEST(Cotuong, {.game = GameId::Cotuong, .move = playBoardTurn, .describe = describeBoard});
PELVARO_TABLE_TEST(Coup, {.game = GameId::Coup, .move = playBoardTurn, .describe = describeBoard});

}  // namespace pelvaro

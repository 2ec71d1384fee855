#include "games/comparison/lieng/LiengBitmapTable.h"
#include "tests/games/TableTest.h"
#include "tests/games/comparison/BettingPlayer.h"

namespace pelvaro {

PELVARO_TABLE_TEST(Lieng, {.game = GameId::Lieng, .move = playBettingTurn});

}  // namespace pelvaro

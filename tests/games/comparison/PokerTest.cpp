#include "games/comparison/poker/PokerBitmapTable.h"
#include "tests/games/TableTest.h"
#include "tests/games/comparison/BettingPlayer.h"

namespace pelvaro {

PELVARO_TABLE_TEST(Poker, {.game = GameId::Poker, .move = playBettingTurn});

}  // namespace pelvaro

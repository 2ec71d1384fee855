#include "games/shedding/sam/XamBitmapTable.h"
#include "games/shedding/sam/rules/XamEvent.h"
#include "tests/games/TableTest.h"
#include "tests/games/shedding/ClimbingPlayer.h"

namespace pelvaro {
namespace {

/// Declines, then plays as in any climbing game.
void playSam(TableFixture& fixture) {
    if (fixture.offers("Không báo")) return fixture.tapText("Không báo");
    playClimbingTurn(fixture);
}

}  // namespace

PELVARO_TABLE_TEST(Sam, {.game = GameId::Xam, .move = playSam});

}  // namespace pelvaro

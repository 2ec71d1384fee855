/*
 * Turns down the offer to declare first; at any other moment the shared climbing player moves.
 */
#include "tests/games/shedding/SamPlayer.h"

#include "games/shedding/sam/XamBitmapTable.h"
#include "tests/games/shedding/ClimbingPlayer.h"

namespace pelvaro {

void playSam(TableFixture& fixture) {
    if (fixture.offers("Không báo")) return fixture.tapText("Không báo");
    playClimbingTurn(fixture);
}

}  // namespace pelvaro

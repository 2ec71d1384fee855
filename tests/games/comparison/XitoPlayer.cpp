/*
 * Makes one move at a Xito table: taps my first card while none of mine is on show, and otherwise
 * hands the turn to the betting player.
 */
#include "tests/games/comparison/XitoPlayer.h"

#include "games/comparison/xito/XitoBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/comparison/BettingPlayer.h"

namespace pelvaro {

void playXito(TableFixture& fixture) {
    auto& table = fixture.table<XitoBitmapTable>();
    const auto* me = table.getMe();
    if (table.getGameStatus() == GameStatus::Playing && me && !me->isShown() && !me->getHandRow().empty()) {
        // Cards still in motion are left for a later call.
        if (std::ranges::none_of(me->getHandRow(), &Node::hasRunningActions))
            fixture.tapUncovered(*me->getHandRow().get(0));
        return;
    }
    playBettingTurn(fixture);
}

}  // namespace pelvaro

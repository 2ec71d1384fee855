/*
 * Makes at most one move per call, chosen from the buttons on show and the type of the hand.
 */
#include "tests/games/comparison/XiDzachPlayer.h"

#include "games/comparison/xidzach/XiDzachBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {

void playXiDzach(TableFixture& fixture) {
    const auto* me = fixture.table<XiDzachBitmapTable>().getMe();
    // Waits until the cards have stopped moving.
    if (!me || std::ranges::any_of(me->getHandRow(), &Node::hasRunningActions)) return;
    const bool young = me->getType() == XiDzachCardSuite::kChuaDuTuoi;
    if (fixture.offers("Rút bài") && (young || !fixture.offers("Dằng")) &&
        (young || !fixture.offers("Xét hết")))
        fixture.Driver::tapText("Rút bài");
    else if (fixture.offers("Xét hết"))
        fixture.Driver::tapText("Xét hết");
    else if (fixture.offers("Dằng")) {
        fixture.Driver::tapText("Dằng");
        // Standing under age opens a question, which has to be answered before the stand counts.
        if (young) fixture.tapText("Đồng ý");
    }
}

}  // namespace pelvaro

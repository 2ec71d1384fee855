#include "games/comparison/xidzach/XiDzachBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/TableTest.h"

namespace pelvaro {
namespace {

/// Draws below 16 points, stands on more; as the banker, shows everybody at once.
void playXiDzach(TableFixture& fixture) {
    const auto* me = fixture.table<XiDzachBitmapTable>().getMe();
    if (!me || std::ranges::any_of(me->getHandRow(), &Node::hasRunningActions)) return;
    const bool young = me->getType() == XiDzachCardSuite::kChuaDuTuoi;
    if (fixture.offers("Rút bài") && (young || !fixture.offers("Dằng")) && (young || !fixture.offers("Xét hết")))
        fixture.Driver::tapText("Rút bài");
    else if (fixture.offers("Xét hết"))
        fixture.Driver::tapText("Xét hết");
    else if (fixture.offers("Dằng")) {
        fixture.Driver::tapText("Dằng");
        if (young) fixture.tapText("Đồng ý");
    }
}

}  // namespace

PELVARO_TABLE_TEST(XiDzach, {.game = GameId::XiDzach, .move = playXiDzach});

}  // namespace pelvaro

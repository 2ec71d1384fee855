#include "games/comparison/bacay/BacayBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/TableTest.h"

namespace pelvaro {
namespace {

/// Turns the cards up one by one, or all at once.
void playBacay(TableFixture& fixture) {
    if (!fixture.offers("Lật tất cả")) return;
    const auto& row = fixture.table<BacayBitmapTable>().getMe()->getHandRow();
    if (std::ranges::any_of(row, &Node::hasRunningActions)) return;
    // Now one way, now the other.
    if (fixture.table().getMe()->getCash() / TableFixture::kStake % 2 == 0) {
        for (const auto& card : row)
            if (card->getFaceState() == FaceState::Down) fixture.tap(*card);
        return;
    }
    fixture.Driver::tapText("Lật tất cả");
}

}  // namespace

PELVARO_TABLE_TEST(Bacay, {.game = GameId::Bacay, .move = playBacay});

}  // namespace pelvaro

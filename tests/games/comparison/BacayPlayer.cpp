/*
 * Turns my hand up in one of two ways, chosen by whether my cash, counted in stakes, is even.
 */
#include "tests/games/comparison/BacayPlayer.h"

#include "games/comparison/bacay/BacayBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {

void playBacay(TableFixture& fixture) {
    if (!fixture.offers("Lật tất cả")) return;
    const auto& row = fixture.table<BacayBitmapTable>().getMe()->getHandRow();
    // Cards still in motion are left alone; a later call finds them at rest.
    if (std::ranges::any_of(row, &Node::hasRunningActions)) return;
    // Now one way, now the other.
    if (fixture.table().getMe()->getCash() / TableFixture::kStake % 2 == 0) {
        // An even count, such as 50 stakes, taps the cards singly; 51 would press the button.
        for (const auto& card : row)
            if (card->getFaceState() == FaceState::Down) fixture.tap(*card);
        return;
    }
    fixture.Driver::tapText("Lật tất cả");
}

}  // namespace pelvaro

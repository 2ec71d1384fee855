#include "tests/games/shedding/ClimbingPlayer.h"

#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {

void playClimbingTurn(TableFixture& fixture) {
    if (!fixture.offers("Đánh bài")) return;
    const SingleLineBitmapCardSuite& hand = fixture.table().getMe()->getHandRow();
    if (std::ranges::any_of(hand, &Node::hasRunningActions)) return;
    if (fixture.offers("Chọn nhanh")) {
        fixture.tapText("Chọn nhanh");
    } else if (fixture.offers("Bỏ lượt")) {
        return fixture.tapText("Bỏ lượt");
    } else if (hand.getSelectedCards().empty() && !hand.empty()) {
        fixture.tapUncovered(*hand.get(0));  // the touch hint adds the rest of a pair or a triple
    }
    fixture.Driver::tapText("Đánh bài");
}

}  // namespace pelvaro

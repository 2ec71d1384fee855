/*
 * Finishes arranging one step per call: an open foul question is confirmed first, otherwise the
 * button is tapped, so a fouled hand takes a second call to be sent.
 */
#include "tests/games/comparison/MaubinhPlayer.h"

#include "games/comparison/maubinh/MaubinhBitmapTable.h"
#include "games/comparison/maubinh/NewMaubinhBitmapTable.h"

namespace pelvaro {
namespace {

constexpr auto kFoulQuestion = "Bạn bị binh lủng. Bạn chắc chắn muốn dừng xếp?";

}  // namespace

void sendArrangement(TableFixture& fixture) {
    if (fixture.sees(kFoulQuestion)) {
        std::ignore = fixture.Driver::tapText("Đồng ý");
        return;
    }
    if (!fixture.offers("Xếp xong")) return;
    // A card still moving puts the tap off to a later call.
    for (const BaseBitmapCard* card : fixture.findAll<BaseBitmapCard>())
        if (card->hasRunningActions()) return;
    std::ignore = fixture.Driver::tapText("Xếp xong");
}

}  // namespace pelvaro

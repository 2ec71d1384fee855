#include "games/comparison/maubinh/MaubinhBitmapTable.h"
#include "games/comparison/maubinh/NewMaubinhBitmapTable.h"
#include "tests/games/TableTest.h"

#include <fmt/ranges.h>

namespace pelvaro {
namespace {

constexpr auto kFoulQuestion = "Bạn bị binh lủng. Bạn chắc chắn muốn dừng xếp?";

/// Sends the cards as they lie, fouled or not, once they have come to rest.
void sendArrangement(TableFixture& fixture) {
    if (fixture.sees(kFoulQuestion)) {
        std::ignore = fixture.Driver::tapText("Đồng ý");
        return;
    }
    if (!fixture.offers("Xếp xong")) return;
    for (const BaseBitmapCard* card : fixture.findAll<BaseBitmapCard>())
        if (card->hasRunningActions()) return;
    std::ignore = fixture.Driver::tapText("Xếp xong");
}

/// A sync skips the two seconds of the deal, so what counts is who holds what and who is done.
std::string describeNewMaubinh(TableFixture& fixture) {
    const auto& table = fixture.table<NewMaubinhBitmapTable>();
    std::string text = fmt::format("status {}, turn {}\n", static_cast<int>(table.getGameStatus()),
                                   table.getGameLogic().getActivePlayerPosition());
    for (const NewMaubinhBitmapPlayer* player : table.getGameLogic().getPlayers()) {
        std::vector<int> hand;
        for (const Card& card : player->getHand()) hand.push_back(card.encode());
        std::ranges::sort(hand);
        text += fmt::format("seat {}: {} has {}, done {}, holds {}\n", player->getSeat(), player->getName(),
                            player->getCash(), player->isDone(), hand);
    }
    return text;
}

}  // namespace

PELVARO_TABLE_TEST(Maubinh, {.game = GameId::Maubinh, .move = sendArrangement});
PELVARO_TABLE_TEST(NewMaubinh,
                   {.game = GameId::NewMaubinh, .move = sendArrangement, .describe = describeNewMaubinh});

}  // namespace pelvaro

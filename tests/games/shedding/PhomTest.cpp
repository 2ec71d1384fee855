#include "games/shedding/phom/PhomBitmapTable.h"
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/TableTest.h"

namespace pelvaro {
namespace {

void tap(TableFixture& fixture, const char* caption) {
    std::ignore = fixture.Driver::tapText(caption);
}

/// Ù when it can, the recommended melds when it must show, takes what it can before it has shown, sends
/// what fits, and discards its highest loose card.
void playPhomTurn(TableFixture& fixture) {
    auto* table = fixture.screen<PhomBitmapTable>();
    auto* me = table ? table->getMe() : nullptr;
    if (!me) return;
    const SingleLineBitmapCardSuite& hand = me->getHandRow();
    if (std::ranges::any_of(hand, &Node::hasRunningActions)) return;
    if (fixture.sees("Đồng ý")) return tap(fixture, "Đồng ý");
    for (const char* caption : {"Báo ù", "Hạ phỏm", "Tự động gửi"})
        if (fixture.offers(caption)) return tap(fixture, caption);
    if (fixture.offers("Bốc bài")) {
        const bool take = fixture.offers("Ăn bài") && !me->hasShownPhoms();
        return tap(fixture, take ? "Ăn bài" : "Bốc bài");
    }
    if (!fixture.offers("Đánh bài")) return;
    const PhomTableLogic& logic = table->getGameLogic();
    const TouchableBitmapCard* choice = nullptr;
    for (const auto& view : hand) {
        if (!logic.ableToDiscard(view->getNumber(), view->getSuit())) continue;
        const auto rank = [](const TouchableBitmapCard& card) { return std::pair(card.meldId == 0, card.getNumber()); };
        if (!choice || rank(*view) > rank(*choice)) choice = view.get();
    }
    if (!choice) return;
    fixture.select(BaseCardSuite{choice->getCard()});
    tap(fixture, "Đánh bài");
}

/// The sync does not carry whether some card of mine fits onto a meld, so the button that sends it may
/// differ.
std::string describePhom(TableFixture& fixture) {
    std::string text = describeTable(fixture);
    for (const std::string button : {", \"Tự động gửi\"", "\"Tự động gửi\", "}) {
        if (const auto at = text.find(button); at != std::string::npos) text.erase(at, button.size());
    }
    return text;
}

}  // namespace

PELVARO_TABLE_TEST(Phom, {.game = GameId::Phom, .move = playPhomTurn, .describe = describePhom});

}  // namespace pelvaro

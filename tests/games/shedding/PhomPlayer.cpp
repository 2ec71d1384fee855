/*
 * Makes at most one move per call for a Phom player, going by the buttons on offer, so a test
 * calls it repeatedly to play a hand.
 */
#include "tests/games/shedding/PhomPlayer.h"

#include "games/shedding/phom/PhomBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {
namespace {

void tap(TableFixture& fixture, const char* caption) {
    std::ignore = fixture.Driver::tapText(caption);
}

}  // namespace

void playPhomTurn(TableFixture& fixture) {
    auto* table = fixture.screen<PhomBitmapTable>();
    auto* me = table ? table->getMe() : nullptr;
    if (!me) return;
    const SingleLineBitmapCardSuite& hand = me->getHandRow();
    // Cards still moving are left alone until a later call.
    if (std::ranges::any_of(hand, &Node::hasRunningActions)) return;
    if (fixture.sees("Đồng ý")) return tap(fixture, "Đồng ý");
    for (const char* caption : {"Báo ù", "Hạ phỏm", "Tự động gửi"})
        if (fixture.offers(caption)) return tap(fixture, caption);
    // Taking is tried only before my melds are shown; otherwise a card is drawn.
    if (fixture.offers("Bốc bài")) {
        const bool take = fixture.offers("Ăn bài") && !me->hasShownPhoms();
        return tap(fixture, take ? "Ăn bài" : "Bốc bài");
    }
    if (!fixture.offers("Đánh bài")) return;
    const PhomTableLogic& logic = table->getGameLogic();
    const TouchableBitmapCard* choice = nullptr;
    for (const auto& view : hand) {
        if (!logic.ableToDiscard(view->getNumber(), view->getSuit())) continue;
        // Pairs compare their first part first, so a loose 5 ranks above a king in a meld. Among
        // equals the first card found stays.
        const auto rank = [](const TouchableBitmapCard& card) {
            return std::pair(card.meldId == 0, card.getNumber());
        };
        if (!choice || rank(*view) > rank(*choice)) choice = view.get();
    }
    if (!choice) return;
    fixture.select(BaseCardSuite{choice->getCard()});
    tap(fixture, "Đánh bài");
}

}  // namespace pelvaro

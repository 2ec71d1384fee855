/*
 * Plays a Chắn turn through the screen, with at most one move for each call. The moves are tried
 * in a fixed order, and the first that applies ends the call. Where a move needs a card,
 * selectInHand picks it first, and the move's caption is tapped only if that worked.
 */
#include "tests/games/shedding/ChanPlayer.h"

#include <ranges>

#include "core/session/SessionManager.h"
#include "games/shedding/chan/ChanBitmapTable.h"

namespace pelvaro {
namespace {

/// Taps a card of the fanned hand near its outer end, which the next card leaves uncovered.
void tapHandCard(TableFixture& fixture, const ChanBitmapCard& card) {
    // The point is taken in the card's own coordinates, so it follows the card's place and turn in
    // the fan.
    const Size size = card.getContentSize();
    fixture.tap(fixture.toPixel(card.convertToWorldSpace({0.5f * size.width, 0.93f * size.height})));
}

/// A card of my hand without a partner of its number, or any.
std::optional<ChanCard> loneCard(const std::vector<ChanCard>& hand) {
    // A number that occurs an odd number of times counts as lone, whatever the suits: in 5 5 7 the
    // 7 is chosen, and in 6 6 6 the first 6.
    for (const ChanCard card : hand)
        if (std::ranges::count_if(hand, [&](ChanCard other) { return other.number == card.number; }) % 2 == 1)
            return card;
    return hand.empty() ? std::nullopt : std::optional(hand.front());
}

}  // namespace

ChanBitmapTable& chanTable(TableFixture& fixture) {
    return fixture.table<ChanBitmapTable>();
}

bool selectInHand(TableFixture& fixture, ChanCard wanted) {
    const RoundChanBitmapCardSuite& hand = chanTable(fixture).getMe()->getHandRow();
    // Cards have no steady place to tap while they move; false lets the caller try again on a
    // later call.
    if (std::ranges::any_of(hand, &Node::hasRunningActions)) return false;
    const auto view = hand.findCard(wanted.number, wanted.suit);
    if (!view) return false;
    if (!view->isSelected()) tapHandCard(fixture, *view);
    return view->isSelected();
}

void playChanTurn(TableFixture& fixture) {
    ChanBitmapTable& table = chanTable(fixture);
    ChanBitmapPlayer* me = table.getMe();
    if (!me || SessionManager::getInstance().isNetworkLocked()) return;
    const std::vector<ChanCard> hand = me->getHandCards();
    if (fixture.offers("Báo Ù")) {
        fixture.Driver::tapText("Báo Ù");
        return;
    }
    if (fixture.offers("Chíu")) {
        fixture.Driver::tapText("Chíu");
        return;
    }
    if (table.isDeclaring() && fixture.offers("Xướng cước")) {
        fixture.Driver::tapText("Xuông");
        fixture.Driver::tapText("Xướng cước");
        return;
    }
    // A discard on offer ends the call even when the card could not be selected, so nothing else
    // is tapped in its place.
    for (const char* discards : {"Trả cửa", "Đánh bài"}) {
        if (!fixture.offers(discards)) continue;
        if (const auto card = loneCard(hand); card && selectInHand(fixture, *card))
            fixture.Driver::tapText(discards);
        return;
    }
    const auto& offered = table.getGameLogic().getCurrentDiscard();
    if (fixture.offers("Ăn bài") && offered) {
        // With one 7 in hand an offered 7 is taken; with two it is not, and the call goes on to
        // the moves below.
        const auto partner = std::ranges::find_if(hand, [&](ChanCard card) {
            return card.number == offered->number &&
                   std::ranges::count_if(hand, [&](ChanCard other) { return other.number == card.number; }) %
                           2 ==
                       1;
        });
        if (partner != hand.end()) {
            if (selectInHand(fixture, *partner)) fixture.Driver::tapText("Ăn bài");
            return;
        }
    }
    for (const char* move : {"Bốc bài", "Dưới"})
        if (fixture.offers(move)) {
            fixture.Driver::tapText(move);
            return;
        }
}

}  // namespace pelvaro

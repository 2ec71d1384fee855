/*
 * Builds ready-made server packets for Chắn tests from card codes. The fields have no names on the
 * wire, so the order of the writes matters.
 */
#include "tests/games/shedding/ChanEvents.h"

#include "core/net/wire/WireCards.h"
#include "games/shedding/chan/rules/ChanEvent.h"

namespace pelvaro {
namespace {

// A code is four times the number plus the suit: 6/1 is 25.
constexpr int kSixSuit1 = 6 * 4 + 1;

std::vector<ChanCard> decodeAll(std::initializer_list<int> codes) {
    std::vector<ChanCard> cards;
    for (const int code : codes) cards.push_back(ChanCard::decode(static_cast<std::int8_t>(code)));
    return cards;
}

}  // namespace

Packet chanDeal() {
    Packet event(ChanEvent::Deal);
    event.byte(1).byte(12).cards(decodeAll(
        {kSixSuit1, kSixSuit1, kSixSuit1, 8, 9, 13, 17, 20, 22, 24, 28, 30, 33, 34, 36, 37, 40, 40, 14}));
    return event;
}

Packet chanWin(Seat seat, const std::vector<ChanCard>& hand) {
    Packet event(ChanEvent::Win);
    event.byte(static_cast<std::int8_t>(seat));
    // Unlike the deal, each of the three lists carries its own count, so the hand may vary in
    // length.
    writeCountedCards(event, decodeAll({9, 13}));
    writeCountedCards(event, hand);
    writeCountedCards(event, decodeAll({17, 17, 20}));
    event.byte(40);
    return event;
}

}  // namespace pelvaro

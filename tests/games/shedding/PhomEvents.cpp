/*
 * Builds Phom packets from card texts, so that tests can state a table's melds or its whole state
 * in one call.
 */
#include "tests/games/shedding/PhomEvents.h"

#include "core/net/wire/Event.h"
#include "core/net/wire/WireCards.h"
#include "games/shedding/phom/rules/PhomCardSuite.h"
#include "tests/support/Cards.h"

namespace pelvaro {

Packet writeMelds(Packet out, std::initializer_list<std::pair<int, const char*>> melds) {
    for (const auto& [meld, text] : melds)
        for (const Card& card : parseCards(text)) out.bytes(card.encode(), meld);
    return out;
}

Packet phomSync(GameStatus status, Seat active, Seat firstFinish, int picked, const char* lastDiscard,
                std::initializer_list<SyncedSeat> seats) {
    constexpr auto cards = suiteOf<PhomCardSuite>;
    Packet out(Event::TableSync);
    // An empty lastDiscard is sent as 0 in place of a card.
    out.byte(status)
        .bytes(active, firstFinish, picked)
        .byte(*lastDiscard ? cards(lastDiscard).front().encode() : 0);
    for (const SyncedSeat& each : seats) {
        out.byte(each.seat);
        writeCountedCards(out, cards(each.discards));
        // The count is of cards, not melds: three sevens and a run of four give 7. writeMelds adds
        // no count itself, so it must go out first.
        std::size_t shown = 0;
        for (const auto& meld : each.melds) shown += parseCards(meld.second).size();
        out.byte(shown);
        out = writeMelds(std::move(out), each.melds);
        if (std::size(each.melds) == 0) writeCountedCards(out, cards(each.taken));
        if (each.seat == 0) writeCountedCards(out, parseCards(each.hand));
    }
    return out;
}

}  // namespace pelvaro

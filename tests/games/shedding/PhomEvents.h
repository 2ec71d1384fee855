#pragma once

#include <initializer_list>
#include <utility>

#include "core/net/wire/Packet.h"
#include "table/rules/Status.h"

namespace pelvaro {

/// Melds as the events carry them: each card with the id of its meld.
Packet writeMelds(Packet out, std::initializer_list<std::pair<int, const char*>> melds);

/// One seat of a table sync: its discards, its shown melds or else its taken cards, and my hand.
struct SyncedSeat {
    Seat seat;
    const char* discards = "";
    std::initializer_list<std::pair<int, const char*>> melds = {};
    const char* taken = "";
    const char* hand = "";
};

/// The table sync of a hand in play, as the dealer sends it to me at seat 0.
Packet phomSync(GameStatus status, Seat active, Seat firstFinish, int picked, const char* lastDiscard,
                std::initializer_list<SyncedSeat> seats);

}  // namespace pelvaro

#pragma once

#include <cstdint>

namespace pelvaro {

enum class BacayEvent : std::int8_t {
    /// My three cards, face down.
    Deal = 26,
    /// Another seat shows its three cards.
    Discard = 29,
    /// A seat's bet for the coming deals.
    SetPlayerBet = 82,
    /// My own cards are shown to the others.
    MyDiscard = 85,
};

}  // namespace pelvaro

#pragma once

#include <cstdint>

namespace pelvaro {

enum class PokerEvent : std::int8_t {
    /// The first seat of the deal, then my two hole cards.
    Deal = 26,
    /// Cards laid on the table for everybody.
    CommunityCards = 31,
    /// The winners, then the hole cards of those who were still in.
    Finish = 36,
};

}  // namespace pelvaro

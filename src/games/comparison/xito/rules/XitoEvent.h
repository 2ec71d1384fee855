#pragma once

#include <cstdint>

namespace pelvaro {

enum class XitoEvent : std::int8_t {
    /// My two cards.
    Deal = 26,
    /// A seat and the card it turns face up.
    ShowCard = 29,
    /// A face-up card for each seat still in: pairs of seat and card.
    NewCards = 31,
    /// The winner, then pairs of seat and hidden card.
    Finish = 36,
};

}  // namespace pelvaro

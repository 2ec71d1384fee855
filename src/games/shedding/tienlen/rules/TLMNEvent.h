#pragma once

#include <cstdint>

namespace pelvaro {

enum class TLMNEvent : std::int8_t {
    Deal = 26,
    /// A play of the active seat, or its pass when there are no cards.
    Discard = 29,
    Finish = 36,
    AutoWin = 77,
    Thoi = 78,
    LeftDuringGame = -2,
};

}  // namespace pelvaro

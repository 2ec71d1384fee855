#pragma once

#include <cstdint>

namespace pelvaro {

/// What the server tells both Mậu binh tables.
enum class MaubinhEvent : std::int8_t {
    /// My 13 cards.
    Deal = 26,
    Finish = 36,
    /// The older table only; the newer one tells of instant wins in its finish.
    AutoWin = 77,
    /// A player's arrangement was accepted (or, at the newer table, taken back).
    Discard = 85,
    LeftDuringGame = -2,
};

}  // namespace pelvaro

#pragma once

#include <cstdint>

#include "table/rules/Status.h"

namespace pelvaro {

/// The events of Sâm. Those that other games have too carry other fields here.
enum class XamEvent : std::int8_t {
    Deal = 26,
    /// A play of the active seat, or its pass when there are no cards.
    Discard = 29,
    /// Who pays for all, then what each player kept.
    Finish = 36,
    /// A player's answer to the declaration.
    BaoXam = -39,
    LeftDuringGame = -2,
};

/// The phases of a hand of Sâm: after the deal everybody may declare, then the sets are played.
inline constexpr GameStatus kXamDeclaring{2};
/// I have answered, and wait for the others.
inline constexpr GameStatus kXamAnswered{3};
inline constexpr GameStatus kXamPlaying{4};

}  // namespace pelvaro

#pragma once

#include <cstdint>

namespace pelvaro {

/// The events of TLMN đếm lá. Those that Tiến lên has too carry other fields here.
enum class TLMNDemlaEvent : std::int8_t {
    Deal = 26,
    /// A play of the active seat, or its pass when there are no cards.
    Discard = 29,
    /// Who cut whom, and what that cost the one who was cut.
    Chat = 34,
    /// One for each player once somebody has played out: his result and the cards he kept.
    Finish = 36,
    AutoWin = 77,
    Thoi = 78,
    LeftDuringGame = -2,
};

}  // namespace pelvaro

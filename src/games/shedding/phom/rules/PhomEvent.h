#pragma once

#include <cstdint>

#include "table/rules/Status.h"

namespace pelvaro {

/// The phases of a Phỏm hand, beside waiting and finished: the active seat draws or takes, discards (and may
/// send cards onto melds), or shows its melds in the last round.
inline constexpr GameStatus kPhomDrawing{2};
inline constexpr GameStatus kPhomDiscarding{3};
inline constexpr GameStatus kPhomShowing{5};

/// The events of a Phỏm hand. A card is one byte; "to the end" runs while the payload lasts.
enum class PhomEvent : std::int8_t {
    /// First seat, then my cards to the end.
    Deal = 26,
    /// The card the active seat has discarded.
    Discard = 29,
    /// The card that I drew.
    PickCard = 31,
    /// The active seat takes the last discard.
    TakeCard = 33,
    /// Pairs of card and meld id to the end.
    ShowPhom = 35,
    /// A seat, then the loose cards it kept at the end of the hand.
    Finish = 36,
    /// Card, target seat, meld id.
    SendCard = 38,
    /// Winner, payer or -1, then pairs of card and meld id.
    ShowU = 41,
    /// Another seat drew a card.
    OtherPickCard = 50,
    /// Seat, then the fine.
    LeftDuringGame = -2,
};

}  // namespace pelvaro

#pragma once

#include <cstdint>

namespace pelvaro {

enum class XiDzachEvent : std::int8_t {
    /// My two cards.
    Deal = 26,
    /// The active seat draws this card, face up: sent to the one who draws.
    PickCard = 31,
    /// The active seat draws a card that the others do not see.
    PickHiddenCard = 50,
    /// The active seat stands, and the turn moves on.
    Stand = 119,
    /// The banker shows a player: the seat, the banker's cards, the player's cards.
    Xetbai = 35,
    /// A player's hand wins at once; the turn does not move.
    AutoWin = 38,
    LeftDuringGame = -2,
};

}  // namespace pelvaro

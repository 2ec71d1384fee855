#pragma once

#include <cstdint>

namespace pelvaro {

/// Why the server refused a stake. Each comes with the limit that was broken.
enum class StakeRefusal : std::int8_t {
    BelowRoomMinimum = 0,
    AboveRoomMaximum = 1,
    AboveOwnMeans = 2,
};

enum class TableError : std::int8_t {
    NotEnoughMoney = 1,
};

/// Why the player is no longer at the table; the lobby tells them.
enum class LeaveReason : std::int8_t {
    OwnWish = 0,
    Kicked = 1,
    NoMoney = 2,
    TimedOut = 3,
    InviteForBonus = 5,
};

/// How many amounts the stake dialog offers.
inline constexpr int kBetOptionCount = 9;

}  // namespace pelvaro

#pragma once

#include <cstdint>

namespace pelvaro {

/// A place at a table, as the server numbers them. One that came from the server may hold any byte.
using Seat = int;
inline constexpr Seat kNoSeat = -1;

/// Where a seat is drawn: 0 is the local player at the bottom, and the others follow counter-clockwise.
using ViewPosition = int;
inline constexpr ViewPosition kLocalPosition = 0;
/// Who only watches a board game is not drawn.
inline constexpr ViewPosition kObserverPosition = -1;

enum class SeatStatus : std::int8_t {
    Owner = 0,
    Ready = 1,  ///< or playing
    NotReady = 2,
};

/// The owner counts as ready.
constexpr bool isReadyStatus(SeatStatus status) {
    return status != SeatStatus::NotReady;
}

/// How far a table has got. A game names its own phases of a hand in the same type:
/// `inline constexpr GameStatus kDeclaring{2};`
enum class GameStatus : std::int8_t {
    Unknown = -1,
    Waiting = 1,
    Playing = 2,
    Betting = 3,
    BettingOver = 4,
    Finished = 100,
};

constexpr bool isHandInProgress(GameStatus status) {
    return status != GameStatus::Waiting && status != GameStatus::Finished;
}

/// How long a player has for a move.
inline constexpr int kTurnSeconds = 28;

}  // namespace pelvaro

#pragma once

#include <cstdint>

namespace pelvaro {

/// The server's events at a board-game table.
enum class CoEvent : std::int8_t {
    /// The first seat and the second: a game begins.
    Start = 26,
    /// From and to, then the mover's time left.
    Move = 28,
    /// A position code and the seat it concerns.
    Notice = 29,
    /// Cờ úp: a hidden piece's real kind.
    RealKind = 30,
    /// The winner's seat; negative for a draw.
    Finish = 36,
    /// Cờ úp: the owner's rule on captured pieces.
    Rule = 40,
    /// The answer to a draw offer.
    Offer = 81,
    /// The board's check sum.
    Hash = -88,
    /// A seat stands up to watch, or sits down to play.
    ObserverStatus = -108,
};

/// The position codes of `CoEvent::Notice`.
enum class CoNotice : std::int8_t {
    FacingKings = 0,
    KingLost = 1,
    Check = 2,
    Checkmate = 3,
    Repetition = 4,
    TimeUp = 5,
    Resigned = 6,
    TooManyChecks = 7,
};

/// The codes of `CoEvent::Offer`: the other player offers a draw, a draw was agreed, or refused.
enum class CoOffer : std::int8_t {
    DrawOffered = 0,
    DrawAgreed = 1,
    DrawRefused = 2,
};

/// Cờ úp's rule on captured pieces.
enum class CoRule : std::int8_t {
    KeepHidden = 0,
    RevealCaptures = 1,
};

}  // namespace pelvaro

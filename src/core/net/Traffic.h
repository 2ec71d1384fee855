#pragma once

#include <cstdint>

namespace pelvaro {

/// What the connection and its workers have done and are doing, at one moment.
struct Traffic {
    enum class Input {
        /// There is no connection to read from.
        Idle,
        /// No packet is held, and the worker is after the next one.
        Reading,
        /// A packet waits until a screen is ready for it.
        Holding,
    };

    /// Successful connects so far.
    int connectionsOpened = 0;
    bool connected = false;
    /// On the latest connection, also after it has been closed.
    std::uint64_t bytesWritten = 0;
    /// Counted each time the input worker runs out of whole packets.
    std::uint64_t bytesRead = 0;
    Input input = Input::Idle;
    /// Nothing is queued and nothing is running.
    bool outputIdle = true;
    bool httpIdle = true;

    bool operator==(const Traffic&) const = default;
};

/// Any thread may ask. With both workers idle, everything that the peer wrote has gone as far as it can when
/// `input` is `Idle` or `Holding`, or is `Reading` with `bytesRead` equal to what the peer wrote.
Traffic currentTraffic();

}  // namespace pelvaro

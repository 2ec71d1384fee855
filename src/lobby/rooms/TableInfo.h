#pragma once

#include <cstdint>

namespace pelvaro {

class BufferReader;

/// One table of a room, as the lobby lists it.
struct TableInfo {
    int tableId = 0;
    int stake = 0;
    int players = 0;
    int seats = 0;
    bool locked = false;
    bool running = false;

    /// From the state byte: three bits of players, three of seats, then locked, then running.
    static TableInfo create(std::int8_t packed);
    static TableInfo read(BufferReader& in);
};

}  // namespace pelvaro

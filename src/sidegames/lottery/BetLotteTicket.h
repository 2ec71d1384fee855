#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelvaro {

class BufferReader;

/// One lottery ticket as the statistics show it.
struct BetLotteTicket {
    std::string playerName;
    std::int8_t type = 0;
    /// Milliseconds since 1970.
    std::int64_t time = 0;
    std::int32_t stake = 0;
    std::vector<std::string> numbers;
    /// For the player's own tickets: it has been settled.
    bool processed = false;
    /// What it won; for the player's own settled tickets a loss is negative.
    std::int32_t amount = 0;

    static BetLotteTicket getLatestTicket(BufferReader& in);
    static BetLotteTicket getTopWinnerTicket(BufferReader& in);
    static BetLotteTicket getInHandTicket(BufferReader& in);
};

}  // namespace pelvaro

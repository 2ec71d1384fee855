#pragma once

#include <cstdint>
#include <string>

namespace pelvaro {

class BufferReader;

/// Who got which letter of the falling-letters event, and what it won.
struct DropWordHistory {
    /// Prizes that are not game winnings.
    static constexpr std::int8_t kGiftPrize = 126;
    static constexpr std::int8_t kTopUpPrize = 127;

    std::string playerName;
    std::string letter;
    /// Milliseconds since 1970.
    std::int64_t time = 0;
    std::int32_t amount = 0;
    /// `kGiftPrize`, `kTopUpPrize`, or the game in which it was won.
    std::int8_t kind = 0;

    static DropWordHistory read(BufferReader& in);
};

}  // namespace pelvaro

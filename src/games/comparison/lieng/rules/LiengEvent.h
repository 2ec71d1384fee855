#pragma once

#include <cstdint>

namespace pelvaro {

enum class LiengEvent : std::int8_t {
    /// The seat that acts first, then my three cards.
    Deal = 26,
    /// The winners, then the three cards of each seat that was still in.
    Finish = 36,
};

}  // namespace pelvaro

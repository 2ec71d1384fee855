#pragma once

#include <array>
#include <cstdint>

/// The mobile carriers, by the codes that top-up requests carry.
namespace pelvaro::carrier {

inline constexpr std::int8_t kMobi = 0;
inline constexpr std::int8_t kVina = 1;
inline constexpr std::int8_t kVt = 2;
inline constexpr int kCount = 3;

constexpr bool isValid(int code) {
    return code >= 0 && code < kCount;
}

/// The face values of scratch cards, and the money that each gives.
using CardAmounts = std::array<int, 6>;
inline constexpr CardAmounts kCardValues{10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
constexpr CardAmounts cardPayouts(std::int8_t code) {
    if (code == kVt) return {25'000, 50'000, 125'000, 300'000, 800'000, 2'500'000};
    return {30'000, 60'000, 150'000, 350'000, 900'000, 2'750'000};
}

}  // namespace pelvaro::carrier

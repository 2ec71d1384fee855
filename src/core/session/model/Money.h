#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Amounts are 32-bit and come from the server, so arithmetic on them stops at the limits of the type.
namespace pelvaro {

/// Narrows a sum or product that was computed in 64 bits.
constexpr int clampMoney(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

/// Truncates toward zero; not-a-number gives 0.
constexpr int truncateMoney(double amount) {
    using Limits = std::numeric_limits<int>;
    if (amount != amount) return 0;
    return static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

constexpr int addMoney(int a, int b) {
    return clampMoney(std::int64_t{a} + b);
}
constexpr int subtractMoney(int a, int b) {
    return clampMoney(std::int64_t{a} - b);
}
constexpr int multiplyMoney(int a, int b) {
    return clampMoney(std::int64_t{a} * b);
}
constexpr int negateMoney(int a) {
    return subtractMoney(0, a);
}

/// What a winner keeps of a win. Settlements are computed in single precision, as the server's are.
inline constexpr float kCreditRate = 0.95f;

/// The 95 % of `gross` that a winner is credited.
constexpr int creditAfterFee(int gross) {
    return truncateMoney(static_cast<float>(gross) * kCreditRate);
}

/// The gross win behind a credit of `net`.
constexpr int grossBeforeFee(int net) {
    return truncateMoney(static_cast<float>(net) / kCreditRate);
}

}  // namespace pelvaro

#pragma once

#include <compare>
#include <cstdint>

namespace pelvaro {

/// One card of the Chắn deck, ordered by number and then by suit.
struct ChanCard {
    static constexpr int kLowestNumber = 2;
    static constexpr int kChiChi = 10;
    static constexpr int kSuitCount = 3;

    std::int8_t number = 0;  ///< kLowestNumber to kChiChi
    std::int8_t suit = 0;    ///< 0 to 2

    static constexpr ChanCard create(int number, int suit) {
        return {static_cast<std::int8_t>(number), static_cast<std::int8_t>(suit)};
    }
    static constexpr ChanCard decode(std::int8_t code) { return create(code / kStride, code % kStride); }
    constexpr std::int8_t encode() const { return static_cast<std::int8_t>(number * kStride + suit); }

    constexpr bool equal(int otherNumber, int otherSuit) const {
        return number == otherNumber && suit == otherSuit;
    }
    constexpr bool isRed() const {
        return number == kChiChi || ((number == 8 || number == 9) && (suit == 1 || suit == 2));
    }
    /// 1 when this card is the greater, -1 when it is the smaller, 0 when they are equal.
    constexpr int compareTo(int otherNumber, int otherSuit) const {
        const ChanCard other = create(otherNumber, otherSuit);
        return (*this > other) - (*this < other);
    }
    constexpr auto operator<=>(const ChanCard&) const = default;

private:
    static constexpr int kStride = 4;  // the wire code is that of the four-suit deck
};

}  // namespace pelvaro

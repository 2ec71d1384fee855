#pragma once

#include <cstdint>

namespace pelvaro {

/// One playing card. A card decoded from the wire may hold any number and suit: see isValid().
struct Card {
    static constexpr int kAce = 1;
    static constexpr int kJack = 11;
    static constexpr int kQueen = 12;
    static constexpr int kKing = 13;
    static constexpr int kSuitCount = 4;

    std::int8_t number = 0;  ///< kAce to kKing
    std::int8_t suit = 0;    ///< 0 to 3
    std::int8_t group = 0;   ///< the meld the card is shown in; 0 for none
    std::int32_t tag = 0;    ///< each game's own mark, such as the seat that showed the card

    static constexpr Card create(int number, int suit) {
        return {static_cast<std::int8_t>(number), static_cast<std::int8_t>(suit)};
    }
    static constexpr Card decode(std::int8_t code) { return create(code / kSuitCount, code % kSuitCount); }
    constexpr std::int8_t encode() const { return static_cast<std::int8_t>(number * kSuitCount + suit); }

    /// Whether this is one of the 52 cards of the deck.
    constexpr bool isValid() const {
        return number >= kAce && number <= kKing && suit >= 0 && suit < kSuitCount;
    }
    constexpr bool equal(int otherNumber, int otherSuit) const {
        return number == otherNumber && suit == otherSuit;
    }
    /// The same card of the deck, however it is marked.
    constexpr bool operator==(const Card& other) const { return equal(other.number, other.suit); }
};

}  // namespace pelvaro

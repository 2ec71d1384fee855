#pragma once

#include "core/session/model/BaseCardSuite.h"

namespace pelvaro {

/// A hand of Ba cây: three cards from the ace to the 9, kept in the order they came. Points run from 1 to 10;
/// equal points go to the better best card, by suit first (1, 2, 3, then 0) and then by value, the ace
/// highest.
class BacayCardSuite : public BaseCardSuite {
public:
    static constexpr int kHandSize = 3;
    static constexpr int kHighestNumber = 9;
    static constexpr int kBestPoint = 10;

    using BaseCardSuite::BaseCardSuite;

    /// The rank of a suit; any byte that is not suit 0, 1 or 2 ranks as suit 3.
    static int getBacayCardType(signed char suit);
    /// The ace counts 10.
    static int getBacayCardNumber(signed char number);
    /// Whether `a` is lower than `b`.
    static bool compareCard(const Card& a, const Card& b);

    /// Whether the hand is one that the game deals: three cards of the ace to the 9.
    bool isHand() const;
    int getPoint() const;
    /// The first of the highest cards; the hand must not be empty.
    Card getMaxValueCard() const;
    bool biggerThan(const BacayCardSuite& other) const;
};

}  // namespace pelvaro

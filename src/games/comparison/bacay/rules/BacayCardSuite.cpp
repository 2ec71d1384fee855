/*
 * Scores and compares hands of three cards. The point decides first, and equal points fall back on
 * the best single card, where suit outweighs number.
 */
#include "games/comparison/bacay/rules/BacayCardSuite.h"

#include <algorithm>
#include <array>

namespace pelvaro {
namespace {

// Indexed by suit: suit 1 ranks highest, then 2, then those outside the array, and 0 lowest.
constexpr std::array<int, 3> kSuitRanks{0, 3, 2};
constexpr int kRankOfOtherSuits = 1;
constexpr int kAceValue = 10;

}  // namespace

int BacayCardSuite::getBacayCardType(signed char suit) {
    // The unsigned cast turns a negative suit such as -1 into 255, which falls outside the array
    // instead of indexing before it.
    const auto index = static_cast<unsigned char>(suit);
    return index < kSuitRanks.size() ? kSuitRanks[index] : kRankOfOtherSuits;
}

int BacayCardSuite::getBacayCardNumber(signed char number) {
    // Applies to comparing cards only; getPoint() adds the plain number.
    return number == Card::kAce ? kAceValue : number;
}

bool BacayCardSuite::compareCard(const Card& a, const Card& b) {
    const int suitA = getBacayCardType(a.suit);
    const int suitB = getBacayCardType(b.suit);
    if (suitA != suitB) return suitA < suitB;
    return getBacayCardNumber(a.number) < getBacayCardNumber(b.number);
}

bool BacayCardSuite::isHand() const {
    return count() == kHandSize && std::ranges::all_of(*this, [](const Card& card) {
               return card.isValid() && card.number <= kHighestNumber;
           });
}

int BacayCardSuite::getPoint() const {
    int sum = 0;
    for (const Card& card : *this) sum += card.number;
    // Shifting by one makes a multiple of kBestPoint score kBestPoint instead of 0.
    return (sum - 1) % kBestPoint + 1;
}

Card BacayCardSuite::getMaxValueCard() const {
    // Needs at least one card.
    Card best = front();
    for (const Card& card : *this)
        if (compareCard(best, card)) best = card;
    return best;
}

bool BacayCardSuite::biggerThan(const BacayCardSuite& other) const {
    if (getPoint() != other.getPoint()) return getPoint() > other.getPoint();
    // Strict, so neither of two equal hands is bigger.
    return compareCard(other.getMaxValueCard(), getMaxValueCard());
}

}  // namespace pelvaro

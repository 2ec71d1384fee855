#include "games/comparison/poker/rules/PokerCardSuite.h"

#include <array>

namespace pelvaro {
namespace {

using NumberCount = PokerCardSuite::NumberCount;
constexpr int kLowAce = 1;
constexpr int kHandSize = 5;
/// The straights are tried from the ten to the ace down to the ace to the five.
constexpr int kHighestStraightStart = 10;
/// The comparisons of equal types look at no number below this one.
constexpr int kLowestCompared = 3;
constexpr unsigned kFiveInARow = 0b11111;

/// The lowest number of the highest run of five in a set of numbers, or -1.
int straightStart(unsigned numbers) {
    for (int first = kHighestStraightStart; first >= kLowAce; --first)
        if (((numbers >> first) & kFiveInARow) == kFiveInARow) return first;
    return -1;
}

unsigned withLowAce(unsigned numbers) {
    return numbers >> PokerCardSuite::kAceHigh & 1 ? numbers | 1u << kLowAce : numbers;
}

/// The highest number held exactly that many times, or -1.
int highestHeld(const NumberCount& counts, int times) {
    for (int number = PokerCardSuite::kAceHigh; number >= 2; --number)
        if (counts[number] == times) return number;
    return -1;
}

/// The valid cards of a hand, held in place: a hand is a few cards, and the evaluator runs millions a second.
class ValidCards {
public:
    ValidCards(const BaseCardSuite& cards, bool highestFirst) {
        for (const Card& card : cards)
            if (card.isValid() && count_ < kMost) cards_[count_++] = card;
        if (highestFirst) std::reverse(cards_.begin(), cards_.begin() + count_);
    }
    const Card* begin() const { return cards_.data(); }
    const Card* end() const { return cards_.data() + count_; }

private:
    static constexpr int kMost = 16;
    std::array<Card, kMost> cards_{};
    int count_ = 0;
};

ValidCards validCards(const BaseCardSuite& cards) {
    return ValidCards(cards, false);
}

ValidCards highestFirst(const BaseCardSuite& cards) {
    return ValidCards(cards, true);
}

/// The first number from the ace down that either hand holds three times decides, unless both do: then it
/// is put aside. Nothing decided: 0.
int compareTrips(NumberCount& mine, NumberCount& theirs) {
    for (int number = PokerCardSuite::kAceHigh; number >= kLowestCompared; --number) {
        const bool a = mine[number] == 3;
        const bool b = theirs[number] == 3;
        if (a != b) return a ? 1 : -1;
        if (a) {
            mine[number] = theirs[number] = 0;
            break;
        }
    }
    return 0;
}

/// Pairs as `compareTrips` does three of a kind, putting aside up to `shared` pairs that both hold.
int comparePairs(NumberCount& mine, NumberCount& theirs, int shared) {
    for (int number = PokerCardSuite::kAceHigh; number >= kLowestCompared && shared > 0; --number) {
        const bool a = mine[number] == 2;
        const bool b = theirs[number] == 2;
        if (a != b) return a ? 1 : -1;
        if (a) {
            mine[number] = theirs[number] = 0;
            --shared;
        }
    }
    return 0;
}

/// The single cards from the highest: one that only one hand holds decides, until `shared` of them match.
int compareSingles(const NumberCount& mine, const NumberCount& theirs, int shared) {
    for (int number = PokerCardSuite::kAceHigh; number >= kLowestCompared; --number) {
        const bool a = mine[number] == 1;
        const bool b = theirs[number] == 1;
        if (a != b) return a ? 1 : -1;
        if (a && --shared == 0) return 0;
    }
    return 0;
}

/// The first number that one hand holds at least `least` times and the other does not.
int compareHeld(const NumberCount& mine, const NumberCount& theirs, int least) {
    for (int number = PokerCardSuite::kAceHigh; number >= kLowestCompared; --number) {
        const bool a = mine[number] >= least;
        const bool b = theirs[number] >= least;
        if (a != b) return a ? 1 : -1;
        if (a) return 0;
    }
    return 0;
}

}  // namespace

int PokerCardSuite::compareCard(const Card& a, const Card& b) {
    return compareInt(getPokerCardNumber(a), getPokerCardNumber(b));
}

void PokerCardSuite::addCardInOrder(Card card) {
    insertSorted(card, [](const Card& added, const Card& held) { return compareCard(held, added) != 1; });
}

bool PokerCardSuite::pokerCardEquals(const Card& card, int number, int suit) {
    return card.isValid() && card.suit == suit &&
           (getPokerCardNumber(card) == number || (number == kLowAce && card.number == Card::kAce));
}

PokerCardSuite::NumberCount PokerCardSuite::getNumberCount() const {
    NumberCount counts{};
    for (const Card& card : validCards(*this)) {
        ++counts[getPokerCardNumber(card)];
        if (card.number == Card::kAce) ++counts[kLowAce];
    }
    return counts;
}

PokerCardSuite::TypeCount PokerCardSuite::getTypeCount() const {
    TypeCount counts{};
    for (const Card& card : validCards(*this)) ++counts[card.suit];
    return counts;
}

std::array<unsigned, Card::kSuitCount> PokerCardSuite::suitNumbers() const {
    std::array<unsigned, Card::kSuitCount> numbers{};
    for (const Card& card : validCards(*this)) numbers[card.suit] |= 1u << getPokerCardNumber(card);
    for (unsigned& suit : numbers) suit = withLowAce(suit);
    return numbers;
}

int PokerCardSuite::getThungType() const {
    const TypeCount counts = getTypeCount();
    for (int suit = 0; suit < Card::kSuitCount; ++suit)
        if (counts[suit] >= kHandSize) return suit;
    return -1;
}

int PokerCardSuite::getSanhFirstNumber() const {
    unsigned numbers = 0;
    for (const unsigned suit : suitNumbers()) numbers |= suit;
    return straightStart(numbers);
}

int PokerCardSuite::getThungPhaSanhFirstNumber() const {
    const int suit = getThungType();
    return suit < 0 ? -1 : straightStart(suitNumbers()[suit]);
}

int PokerCardSuite::getTuQuyNumber() const {
    const NumberCount counts = getNumberCount();
    for (int number = 2; number <= kAceHigh; ++number)
        if (counts[number] == 4) return number;
    return -1;
}

PokerCardSuite::Type PokerCardSuite::getListType() const {
    // One pass over the cards; this runs for every hand that the table shows, and for every benchmark.
    std::array<unsigned, Card::kSuitCount> suits{};
    TypeCount suitCounts{};
    NumberCount counts{};
    for (const Card& card : *this) {
        if (!card.isValid()) continue;
        const int number = getPokerCardNumber(card);
        suits[card.suit] |= 1u << number;
        ++suitCounts[card.suit];
        ++counts[number];
    }
    unsigned all = 0;
    for (int suit = 0; suit < Card::kSuitCount; ++suit) {
        if (suitCounts[suit] >= kHandSize)
            return straightStart(withLowAce(suits[suit])) >= 0 ? kThungPhaSanh : kThung;
        all |= suits[suit];
    }
    if (straightStart(withLowAce(all)) >= 0) return kSanh;

    int pairs = 0;
    int trips = 0;
    for (int number = 2; number <= kAceHigh; ++number) {
        if (counts[number] == 4) return kTuquy;
        pairs += counts[number] == 2;
        trips += counts[number] == 3;
    }
    if (trips > 0) return pairs > 0 || trips >= 2 ? kCulu : kSamco;
    return pairs >= 2 ? kThu : pairs == 1 ? kDoi : kMauthau;
}

// The best five cards.

void PokerCardSuite::takeNumber(PokerCardSuite& into, int number, std::size_t most) const {
    for (const Card& card : highestFirst(*this))
        if (into.size() < most && getPokerCardNumber(card) == number) into.addCardInOrder(card);
}

PokerCardSuite PokerCardSuite::getBiggestPokerSuite() const {
    switch (getListType()) {
        case kThungPhaSanh: return getThungPhaSanh();
        case kTuquy: return getTuquy();
        case kCulu: return getCulu();
        case kThung: return getThung();
        case kSanh: return getSanh();
        case kSamco: return getSamco();
        case kThu: return getThu();
        case kDoi: return getDoi();
        case kMauthau: break;
    }
    return getMauthau();
}

PokerCardSuite PokerCardSuite::getThungPhaSanh() const {
    PokerCardSuite best;
    const int first = getThungPhaSanhFirstNumber();
    if (first < 0) return best;
    const int suit = getThungType();
    for (int number = first; number < first + kHandSize; ++number)
        for (const Card& card : *this)
            if (pokerCardEquals(card, number, suit)) best.addCardInOrder(card);
    return best;
}

PokerCardSuite PokerCardSuite::getTuquy() const {
    PokerCardSuite best;
    const int four = getTuQuyNumber();
    takeNumber(best, four, 4);
    for (const Card& card : highestFirst(*this)) {
        if (getPokerCardNumber(card) == four) continue;
        best.addCardInOrder(card);
        break;
    }
    return best;
}

PokerCardSuite PokerCardSuite::getCulu() const {
    PokerCardSuite best;
    const NumberCount counts = getNumberCount();
    const int three = highestHeld(counts, 3);
    takeNumber(best, three, 3);
    for (int number = kAceHigh; number >= 2; --number) {
        if (number == three || counts[number] < 2) continue;
        takeNumber(best, number, kHandSize);
        break;
    }
    return best;
}

PokerCardSuite PokerCardSuite::getThung() const {
    PokerCardSuite best;
    const int suit = getThungType();
    for (const Card& card : highestFirst(*this))
        if (card.suit == suit && best.size() < kHandSize) best.addCardInOrder(card);
    return best;
}

PokerCardSuite PokerCardSuite::getSanh() const {
    PokerCardSuite best;
    const int first = getSanhFirstNumber();
    if (first < 0) return best;
    for (int number = first; number < first + kHandSize; ++number)
        takeNumber(best, number == kLowAce ? kAceHigh : number, best.size() + 1);
    return best;
}

PokerCardSuite PokerCardSuite::getSamco() const {
    PokerCardSuite best;
    const NumberCount counts = getNumberCount();
    const int three = highestHeld(counts, 3);
    takeNumber(best, three, 3);
    for (const Card& card : highestFirst(*this))
        if (getPokerCardNumber(card) != three && best.size() < kHandSize) best.addCardInOrder(card);
    return best;
}

PokerCardSuite PokerCardSuite::getThu() const {
    PokerCardSuite best;
    const NumberCount counts = getNumberCount();
    for (int number = kAceHigh; number >= 2 && best.size() < 4; --number)
        if (counts[number] == 2) takeNumber(best, number, 4);
    for (const Card& card : highestFirst(*this)) {
        if (counts[getPokerCardNumber(card)] != 1) continue;
        best.addCardInOrder(card);
        break;
    }
    return best;
}

PokerCardSuite PokerCardSuite::getDoi() const {
    PokerCardSuite best;
    const NumberCount counts = getNumberCount();
    takeNumber(best, highestHeld(counts, 2), 2);
    for (const Card& card : highestFirst(*this))
        if (counts[getPokerCardNumber(card)] == 1 && best.size() < kHandSize) best.addCardInOrder(card);
    return best;
}

PokerCardSuite PokerCardSuite::getMauthau() const {
    PokerCardSuite best;
    for (const Card& card : highestFirst(*this))
        if (best.size() < kHandSize) best.addCardInOrder(card);
    return best;
}

// Ranking.

int PokerCardSuite::compareWith(const PokerCardSuite& other) const {
    const Type mine = getListType();
    const Type theirs = other.getListType();
    if (mine != theirs) return mine > theirs ? 1 : -1;
    switch (mine) {
        case kThungPhaSanh:
            return compareInt(other.getThungPhaSanhFirstNumber(), getThungPhaSanhFirstNumber());
        case kTuquy: return compareInt(other.getTuQuyNumber(), getTuQuyNumber());
        case kCulu: return compareCuluWith(other);
        case kThung: return compareThungWith(other);
        case kSanh: return compareInt(other.getSanhFirstNumber(), getSanhFirstNumber());
        case kSamco: return compareSamcoWith(other);
        case kThu: return compareThuWith(other);
        case kDoi: return compareDoiWith(other);
        case kMauthau: break;
    }
    return compareMauthauWith(other);
}

int PokerCardSuite::compareCuluWith(const PokerCardSuite& other) const {
    NumberCount mine = getNumberCount();
    NumberCount theirs = other.getNumberCount();
    if (const int trips = compareTrips(mine, theirs)) return trips;
    return compareHeld(mine, theirs, 2);
}

int PokerCardSuite::compareSamcoWith(const PokerCardSuite& other) const {
    NumberCount mine = getNumberCount();
    NumberCount theirs = other.getNumberCount();
    if (const int trips = compareTrips(mine, theirs)) return trips;
    return compareSingles(mine, theirs, 2);
}

int PokerCardSuite::compareThuWith(const PokerCardSuite& other) const {
    NumberCount mine = getNumberCount();
    NumberCount theirs = other.getNumberCount();
    if (const int pairs = comparePairs(mine, theirs, 2)) return pairs;
    return compareHeld(mine, theirs, 1);
}

int PokerCardSuite::compareDoiWith(const PokerCardSuite& other) const {
    NumberCount mine = getNumberCount();
    NumberCount theirs = other.getNumberCount();
    if (const int pair = comparePairs(mine, theirs, 1)) return pair;
    return compareSingles(mine, theirs, 3);
}

int PokerCardSuite::compareThungWith(const PokerCardSuite& other) const {
    const NumberCount mine = getThung().getNumberCount();
    const NumberCount theirs = other.getThung().getNumberCount();
    for (int number = kAceHigh; number >= kLowestCompared; --number)
        if ((mine[number] > 0) != (theirs[number] > 0)) return mine[number] > 0 ? 1 : -1;
    return 0;
}

int PokerCardSuite::compareMauthauWith(const PokerCardSuite& other) const {
    return compareSingles(getNumberCount(), other.getNumberCount(), kHandSize);
}

}  // namespace pelvaro

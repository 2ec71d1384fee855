/*
 * Judges one row of a hand. getNumberCount and getTypeCount tally the cards, getListType turns the
 * tallies into a type, and compareWith ranks two rows by type first and by numbers when the types
 * are equal. The straight tests and straightValue also rely on the ascending order that
 * addCardInOrder keeps, so a row is to be judged before getArrangeCards puts it in display order.
 */
#include "games/comparison/maubinh/rules/ChiMauBinhCardSuite.h"

#include <algorithm>

namespace pelvaro {
namespace {

// Starting here skips the ace's second entry at 1, so a pair of aces is one pair and not two.
constexpr int kLowestNumber = 2;

int rowNumber(const Card& card) {
    return ChiMauBinhCardSuite::getChiMauBinhCardNumber(card.number);
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

/// The display order of suits within one number.
int arrangeSuitRank(int suit) {
    // The highest rank is shown first, which gives the suit order 2, 0, 1, 3.
    constexpr std::array<int, 4> kRanks = {2, 1, 3, 0};
    return suit >= 0 && suit < 4 ? kRanks[static_cast<std::size_t>(suit)] : -1;
}

/// Whether the card is of the number as `getArrangeCards` walks them: 1 stands for a low ace.
bool isOfNumber(const Card& card, int number) {
    return number == Card::kAce ? card.number == Card::kAce : rowNumber(card) == number;
}

}  // namespace

int ChiMauBinhCardSuite::compareCard(const Card& a, const Card& b) {
    return sign(rowNumber(b) - rowNumber(a));
}

void ChiMauBinhCardSuite::addCardInOrder(Card card) {
    insertSorted(card, [](const Card& added, const Card& held) { return compareCard(held, added) <= 0; });
}

const char* ChiMauBinhCardSuite::typeName(int type) {
    constexpr std::array<const char*, 9> kNames = {"Mậu thầu", "Đôi",   "Thú",    "Sám cô",        "Sảnh",
                                                   "Thùng",    "Cù lũ", "Tứ quý", "Thùng phá sảnh"};
    return type >= 0 && type < 9 ? kNames[static_cast<std::size_t>(type)] : "";
}

std::array<int, 15> ChiMauBinhCardSuite::getNumberCount() const {
    std::array<int, 15> counts{};
    for (const Card& card : cards_) {
        if (!card.isValid()) continue;
        ++counts[static_cast<std::size_t>(rowNumber(card))];
        if (card.number == Card::kAce) ++counts[Card::kAce];
    }
    return counts;
}

std::array<int, 4> ChiMauBinhCardSuite::getTypeCount() const {
    std::array<int, 4> counts{};
    for (const Card& card : cards_)
        if (card.isValid()) ++counts[static_cast<std::size_t>(card.suit)];
    return counts;
}

namespace {

// Finds A-2-3 or A-2-3-4-5 through the ace's entry at 1; the order of the cards does not matter
// here.
bool isLowStraight(const std::array<int, 15>& counts, int length) {
    return std::all_of(counts.begin() + 1, counts.begin() + 1 + length, [](int count) { return count == 1; });
}

// Needs ascending cards. The ace is 14 here, so 10-J-Q-K-A passes, while A-2-3-4-5 is held as
// 2-3-4-5-A and needs the test above.
bool isConsecutive(const BaseCardSuite& cards) {
    for (int i = 1; i < cards.count(); ++i)
        if (rowNumber(cards.get(i)) != rowNumber(cards.get(i - 1)) + 1) return false;
    return true;
}

}  // namespace

bool ChiMauBinhCardSuite::isSanh() const {
    return count() >= 5 && (isLowStraight(getNumberCount(), 5) || isConsecutive(*this));
}

bool ChiMauBinhCardSuite::isSanhChiDau() const {
    return count() == 3 && (isLowStraight(getNumberCount(), 3) || isConsecutive(*this));
}

bool ChiMauBinhCardSuite::isThung() const {
    return std::ranges::count(getTypeCount(), 5) > 0;
}

bool ChiMauBinhCardSuite::isThungChiDau() const {
    return std::ranges::count(getTypeCount(), 3) > 0;
}

// Straights and flushes are settled first; the rest is told by how many numbers are held exactly
// 2, 3 or 4 times. K-K-K-9-9 has one number at 3 and one at 2, so it is CuLu; A-A-K-K-5 has two at
// 2, so it is Thu.
ChiMauBinhCardSuite::Type ChiMauBinhCardSuite::getListType() const {
    if (isSanh()) return isThung() ? ThungPhaSanh : Sanh;
    if (isThung()) return Thung;
    const auto counts = getNumberCount();
    const auto held = [&](int times) {
        return std::count(counts.begin() + kLowestNumber, counts.end(), times);
    };
    const auto pairs = held(2);
    if (held(4) > 0) return TuQuy;
    if (held(3) > 0) return pairs > 0 ? CuLu : SamCo;
    return pairs > 1 ? Thu : pairs == 1 ? Doi : MauThau;
}

int ChiMauBinhCardSuite::numberHeld(int times) const {
    const auto counts = getNumberCount();
    for (int number = kAceHigh; number >= kLowestNumber; --number)
        if (counts[static_cast<std::size_t>(number)] == times) return number;
    return 0;
}

int ChiMauBinhCardSuite::compareWith(const ChiMauBinhCardSuite& other) const {
    const Type mine = getListType();
    const Type theirs = other.getListType();
    // Relies on the enum values being in order of strength; reordering Type would change who wins.
    if (mine != theirs) return mine > theirs ? 1 : -1;
    return compareWhenEqualListType(other, mine);
}

int ChiMauBinhCardSuite::compareWhenEqualListType(const ChiMauBinhCardSuite& other, Type type) const {
    switch (type) {
        case Doi:
        case Thu: return compareWhenIsDoiOrThu(other);
        case SamCo:
        // One deck has four cards of a number, so two rows of a deal cannot share a triple or a
        // four, and the other cards need no comparing.
        case CuLu: return sign(getBaNumber() - other.getBaNumber());
        case TuQuy: return sign(getTuQuyNumber() - other.getTuQuyNumber());
        case Sanh:
        case ThungPhaSanh: return compareWhenIsSanh(other);
        default: return compareWhenIsThungOrMauthau(other);
    }
}

// Walks down from the ace to the first number that one row holds as a pair and the other does not.
// K-K-5-5-9 beats K-K-4-4-A at the 5; with the same pairs the odd cards decide.
int ChiMauBinhCardSuite::compareWhenIsDoiOrThu(const ChiMauBinhCardSuite& other) const {
    const auto mine = getNumberCount();
    const auto theirs = other.getNumberCount();
    for (std::size_t number = kAceHigh; number >= kLowestNumber; --number) {
        if (mine[number] == 2 && theirs[number] <= 1) return 1;
        if (theirs[number] == 2 && mine[number] <= 1) return -1;
    }
    return compareWhenIsThungOrMauthau(other);
}

// The highest number held once by one row and not at all by the other decides. A shorter row loses
// when its cards run out: K-9-4 against K-9-4-3-2 gives -1 at the 3.
int ChiMauBinhCardSuite::compareWhenIsThungOrMauthau(const ChiMauBinhCardSuite& other) const {
    const auto mine = getNumberCount();
    const auto theirs = other.getNumberCount();
    for (std::size_t number = kAceHigh; number >= kLowestNumber; --number) {
        if (mine[number] == 1 && theirs[number] == 0) return 1;
        if (theirs[number] == 1 && mine[number] == 0) return -1;
    }
    return 0;
}

// By the card below the top, which the ace of A-2-3-4-5 is not: that straight counts from its 4.
int ChiMauBinhCardSuite::straightValue() const {
    // The reads below reach back to the third card from the end, so a shorter row takes its top
    // card, or 0 when empty.
    if (count() < 3) return empty() ? 0 : rowNumber(back());
    // A-2-3-4-5 is held as 2-3-4-5-A, so its 4 is third from the end. It gives 4, 2-3-4-5-6 gives
    // 5 and 10-J-Q-K-A gives 13, which makes it the lowest straight.
    const bool wheel = rowNumber(back()) == kAceHigh && rowNumber(get(count() - 2)) == 5;
    return rowNumber(get(count() - (wheel ? 3 : 2)));
}

int ChiMauBinhCardSuite::compareWhenIsSanh(const ChiMauBinhCardSuite& other) const {
    return sign(straightValue() - other.straightValue());
}

// Three cards can form nothing above SamCo, so that is the one type with a special rate in the
// front row.
int ChiMauBinhCardSuite::getWinRate(int row) const {
    switch (getListType()) {
        case SamCo: return row == 0 ? 6 : 1;
        case CuLu: return row == 1 ? 4 : 1;
        case TuQuy: return row == 1 ? 16 : row == 2 ? 8 : 1;
        case ThungPhaSanh: return row == 1 ? 20 : row == 2 ? 10 : 1;
        default: return 1;
    }
}

ChiMauBinhCardSuite ChiMauBinhCardSuite::getBiggestCards() const {
    ChiMauBinhCardSuite biggest;
    switch (getListType()) {
        case MauThau: {
            const auto highest = std::ranges::max_element(cards_, {}, rowNumber);
            if (highest != cards_.end() && highest->isValid()) biggest.add(*highest);
            break;
        }
        case Doi:
        case Thu:
        case SamCo:
        case TuQuy: {
            const auto counts = getNumberCount();
            for (const Card& card : cards_)
                if (card.isValid() && counts[static_cast<std::size_t>(rowNumber(card))] > 1)
                    biggest.add(card);
            break;
        }
        default: biggest = *this;
    }
    return biggest;
}

// Goes through the group sizes from 4 down to 1, and through the numbers from high to low within
// each, so 4-9-9-K-K comes out as K-K-9-9-4.
ChiMauBinhCardSuite ChiMauBinhCardSuite::getArrangeCards() const {
    const auto counts = getNumberCount();
    const bool straight = count() == 3 ? isSanhChiDau() : isSanh();
    // The 2 tells A-2-3-4-5 from 10-J-Q-K-A. The low form is walked from 13 to 1 and shown as
    // 5-4-3-2-A; other rows go from 14 to 2. Neither range holds both entries of the ace, so it is
    // not added twice.
    const bool aceLow = straight && counts[Card::kAce] > 0 && counts[2] > 0;
    const int highest = aceLow ? Card::kKing : kAceHigh;
    const int lowest = aceLow ? Card::kAce : kLowestNumber;

    ChiMauBinhCardSuite arranged;
    for (int times = 4; times >= 1; --times) {
        for (int number = highest; number >= lowest; --number) {
            if (counts[static_cast<std::size_t>(number)] != times) continue;
            for (const Card& card : cards_)
                if (card.isValid() && isOfNumber(card, number)) arranged.addCardWhenArrangeCards(card);
        }
    }
    // What is no card of the deck is shown last, as it came.
    for (const Card& card : cards_)
        if (!card.isValid()) arranged.add(card);
    return arranged;
}

// Puts the card before the first held card of its number with a lower suit rank, or at the end
// when there is none, so the groups stay in the order they were added.
void ChiMauBinhCardSuite::addCardWhenArrangeCards(Card card) {
    const auto below = [&](const Card& held) {
        return held.number == card.number && arrangeSuitRank(held.suit) < arrangeSuitRank(card.suit);
    };
    cards_.insert(std::ranges::find_if(cards_, below), card);
}

}  // namespace pelvaro

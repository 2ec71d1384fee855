/*
 * Ranks a hand of up to five cards, so hands still being dealt can be compared too. The kind is
 * worked out first from runs, suits and number counts; only equal kinds go on to a tie-break that
 * suits the kind. The cards must stay in ascending order, since the run test and the top card
 * depend on it.
 */
#include "games/comparison/xito/rules/XitoCardSuite.h"

#include <ranges>

namespace pelvaro {
namespace {

bool isCounted(const Card& card) {
    return card.isValid() && XitoCardSuite::getXitoCardNumber(card) >= XitoCardSuite::kLowest;
}

}  // namespace

// The number decides and the suit only breaks a tie, so two different cards never rank equal.
bool XitoCardSuite::compareCard(const Card& a, const Card& b) {
    const int first = getXitoCardNumber(a);
    const int second = getXitoCardNumber(b);
    return first < second || (first == second && a.suit < b.suit);
}

void XitoCardSuite::addCardInOrder(Card card) {
    insertSorted(card, [](const Card& added, const Card& held) { return !compareCard(held, added); });
}

XitoCardSuite::NumberCount XitoCardSuite::getNumberCount() const {
    NumberCount counts{};
    for (const Card& card : *this)
        if (isCounted(card)) ++counts[getXitoCardNumber(card)];
    return counts;
}

XitoCardSuite::TypeCount XitoCardSuite::getTypeCount() const {
    TypeCount counts{};
    for (const Card& card : *this)
        if (isCounted(card)) ++counts[card.suit];
    return counts;
}

bool XitoCardSuite::isSanh() const {
    // A shorter hand is never a run, and neither can it reach the five of one suit that isThung
    // needs, so before the fifth card only the number counts matter.
    if (count() < kHandSize) return false;
    for (int i = 1; i < count(); ++i)
        if (!isCounted(get(i)) || getXitoCardNumber(get(i)) != getXitoCardNumber(get(i - 1)) + 1)
            return false;
    return isCounted(get(0));
}

bool XitoCardSuite::isThung() const {
    return std::ranges::count(getTypeCount(), kHandSize) > 0;
}

int XitoCardSuite::numberHeld(int times) const {
    const NumberCount counts = getNumberCount();
    // Needs exactly that many: with four of a number, numberHeld(3) does not find it. The answer
    // is 0 when no number fits.
    for (int number = kLowest; number <= kAceHigh; ++number)
        if (counts[number] == times) return number;
    return 0;
}

int XitoCardSuite::getTuQuyNumber() const {
    return numberHeld(4);
}

int XitoCardSuite::getBaNumber() const {
    return numberHeld(3);
}

XitoCardSuite::Type XitoCardSuite::getListType() const {
    const bool sanh = isSanh();
    const bool thung = isThung();
    if (sanh || thung) return sanh && thung ? kThungPhaSanh : sanh ? kSanh : kThung;
    const NumberCount counts = getNumberCount();
    int pairs = 0;
    int trips = 0;
    for (int number = kLowest; number <= kAceHigh; ++number) {
        if (counts[number] == 4) return kTuquy;
        pairs += counts[number] == 2;
        trips += counts[number] == 3;
    }
    // Kings three times and nines twice give trips 1 and pairs 1, so kCulu; without the pair it is
    // kSamco.
    if (trips > 0) return pairs > 0 ? kCulu : kSamco;
    return pairs >= 2 ? kThu : pairs == 1 ? kDoi : kMauthau;
}

bool XitoCardSuite::biggerThan(const XitoCardSuite& other) const {
    const Type mine = getListType();
    const Type theirs = other.getListType();
    // The kinds rank by their enum values. Equal hands answer false both ways round, which callers
    // read as a tie.
    return mine != theirs ? mine > theirs : biggerThanWhenEqualListType(other);
}

bool XitoCardSuite::biggerThanWhenEqualListType(const XitoCardSuite& other) const {
    switch (getListType()) {
        case kDoi:
        case kThu: return biggerThanWhenIsDoiOrThu(other);
        case kSamco:
        case kCulu: return getBaNumber() > other.getBaNumber();
        case kSanh:
        // Two runs differ only in where they end, so the top card decides, by suit when the
        // numbers match.
        case kThungPhaSanh: return !other.empty() && !empty() && compareCard(other.back(), back());
        case kTuquy: return getTuQuyNumber() > other.getTuQuyNumber();
        case kMauthau:
        case kThung: break;
    }
    return biggerThanWhenIsThungOrMauthau(other);
}

bool XitoCardSuite::biggerThanWhenIsDoiOrThu(const XitoCardSuite& other) const {
    const NumberCount mine = getNumberCount();
    const NumberCount theirs = other.getNumberCount();
    // Pairs are compared from the top. Kings and nines against kings and tens: 13 is level, then
    // at 10 only the other hand has a pair, so this one loses.
    for (int number = kAceHigh; number >= kLowest; --number) {
        if (mine[number] == 2 && theirs[number] <= 1) return true;
        if (theirs[number] == 2 && mine[number] <= 1) return false;
    }
    // With the same pairs, the highest single card that only one hand holds decides.
    for (int number = kAceHigh; number >= kLowest; --number) {
        if (mine[number] == 1 && theirs[number] == 0) return true;
        if (theirs[number] == 1 && mine[number] == 0) return false;
    }
    return highestPairSuit() > other.highestPairSuit();
}

int XitoCardSuite::highestPairSuit() const {
    const NumberCount counts = getNumberCount();
    // Going from the back, the first paired card met is the higher suit of the highest pair.
    for (auto card = cards().rbegin(); card != cards().rend(); ++card)
        if (isCounted(*card) && counts[getXitoCardNumber(*card)] == 2) return card->suit;
    return 0;
}

bool XitoCardSuite::biggerThanWhenIsThungOrMauthau(const XitoCardSuite& other) const {
    const NumberCount mine = getNumberCount();
    const NumberCount theirs = other.getNumberCount();
    // The highest number held by only one hand decides: K 10 8 loses to K 10 9 at the 9. With the
    // same numbers the suit of the top card settles it below.
    for (int number = kAceHigh; number >= kLowest; --number)
        if ((mine[number] > 0) != (theirs[number] > 0)) return mine[number] > 0;
    return !other.empty() && !empty() && compareCard(other.back(), back());
}

}  // namespace pelvaro

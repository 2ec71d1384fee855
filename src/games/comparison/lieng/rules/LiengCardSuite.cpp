/*
 * Ranks Liêng hands by type first and then, within a type, by card, run or points. The tests read
 * cards by position, so they depend on addCardInOrder keeping the lowest number first.
 */
#include "games/comparison/lieng/rules/LiengCardSuite.h"

#include <algorithm>

namespace pelvaro {

void LiengCardSuite::addCardInOrder(Card card) {
    insertSorted(card, [](const Card& added, const Card& held) { return held.number >= added.number; });
}

bool LiengCardSuite::isComplete() const {
    return count() == kHandSize && std::ranges::all_of(*this, &Card::isValid);
}

bool LiengCardSuite::isSap() const {
    return isComplete() && get(0).number == get(1).number && get(1).number == get(2).number;
}

bool LiengCardSuite::isLieng() const {
    if (!isComplete()) return false;
    const int a = get(0).number;
    const int b = get(1).number;
    const int c = get(2).number;
    // The ace sorts first, so queen, king, ace is held as 1, 12, 13 and needs its own test.
    return (b == a + 1 && c == b + 1) || (a == Card::kAce && b == Card::kQueen && c == Card::kKing);
}

bool LiengCardSuite::isDi() const {
    return isComplete() &&
           std::ranges::all_of(*this, [](const Card& card) { return card.number >= Card::kJack; });
}

int LiengCardSuite::getListType() const {
    if (!isComplete()) return -1;
    // Strongest first, since types overlap: three kings are also all faces, and so are jack,
    // queen, king.
    return isSap() ? kSap : isLieng() ? kLieng : isDi() ? kDi : kMauthau;
}

// Meant for a run: ace, 2, 3 gives 3, while ace, queen, king gives 14.
int LiengCardSuite::getLiengNumber() const {
    if (!isComplete()) return 0;
    return get(0).number == Card::kAce && get(1).number == Card::kQueen ? 14 : get(2).number;
}

int LiengCardSuite::getPoint() const {
    int points = 0;
    for (const Card& card : *this)
        if (card.isValid()) points += getLiengCardNumber(card);
    return points % 10;
}

int LiengCardSuite::compareWith(const LiengCardSuite& other) const {
    const int mine = getListType();
    const int theirs = other.getListType();
    if (mine != theirs) return compareNumber(mine, theirs);
    switch (mine) {
        case kSap:
            return compareNumber(getLiengCompareCardNumber(get(2)), getLiengCompareCardNumber(other.get(2)));
        case kLieng: return compareNumber(getLiengNumber(), other.getLiengNumber());
        case kMauthau: return compareNumber(getPoint(), other.getPoint());
        // Two hands of faces tie, as do two incomplete ones.
        default: return 0;
    }
}

}  // namespace pelvaro

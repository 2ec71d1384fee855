/*
 * Judges sets of Sâm by rank and searches a hand for sets that answer the table. The kind comes
 * from getListNormalType, ableToWin weighs two sets through topRank, and the hints build their
 * candidates with getOfNumber and getSanh. All of it relies on cards_ being in ascending rank:
 * front() is the lowest card, back() the highest, and a scan from the front meets the lowest
 * fitting card first.
 */
#include "games/shedding/sam/rules/XamCardSuite.h"

#include <algorithm>

namespace pelvaro {
namespace {

constexpr int kRankOf2 = 12;
constexpr int kRankOfAce = 11;

int rankOf(const Card& card) {
    return XamCardSuite::getXamCardNumber(card.number);
}

/// The rank that a set is judged by; a low straight leaves out its 2 and the ace before it.
int topRank(const XamCardSuite& set, bool straight) {
    // A–2–3 is held as 3, A, 2: the 2 and then the ace are skipped, and the 3 gives rank 0. 2–3–4
    // is held as 3, 4, 2 and gives rank 1 for its 4, so it is the bigger one.
    int top = set.count() - 1;
    if (straight && top >= 0 && rankOf(set.get(top)) == kRankOf2) {
        --top;
        if (top >= 0 && set.get(top).number == Card::kAce) --top;
    }
    return top >= 0 ? rankOf(set.get(top)) : -1;
}

XamCardSuite ifItBeats(const XamCardSuite& set, const XamCardSuite& table) {
    return set.ableToWin(table) ? set : XamCardSuite();
}

}  // namespace

bool XamCardSuite::compareCard(const Card& a, const Card& b) {
    return rankOf(a) < rankOf(b);
}

void XamCardSuite::addCardInOrder(Card card) {
    const auto notBelow = [&](const Card& held) { return !compareCard(held, card); };
    cards_.insert(std::ranges::find_if(cards_, notBelow), card);
}

bool XamCardSuite::isOfOneNumber(int size) const {
    // The size is compared first, so front() is not reached on an empty suite.
    return count() == size && std::ranges::count(cards_, front().number, &Card::number) == size;
}

bool XamCardSuite::isSanh() const {
    if (count() < 3) return false;
    if (rankOf(back()) != kRankOf2) {
        for (int i = 1; i < count(); ++i) {
            if (rankOf(get(i)) != rankOf(front()) + i) return false;
        }
        return true;
    }
    // Without the closing 2, and the ace if it stands just before it, the rest must run 3, 4, 5
    // and so on. K–A–2 is left with a K where the 3 should be, and fails.
    int end = count() - 1;
    if (get(end - 1).number == Card::kAce) --end;
    for (int i = 0; i < end; ++i) {
        if (get(i).number != 3 + i) return false;
    }
    return true;
}

XamCardSuite::Kind XamCardSuite::getListNormalType() const {
    if (isRac()) return Kind::Rac;
    if (isDoi()) return Kind::Doi;
    if (isBa()) return Kind::Ba;
    if (isTuQuy()) return Kind::TuQuy;
    return isSanh() ? Kind::Sanh : Kind::None;
}

bool XamCardSuite::isBiggerThan(const XamCardSuite& table) const {
    const bool straight = isSanh();
    return topRank(*this, straight) > topRank(table, straight);
}

bool XamCardSuite::ableToSlash(const XamCardSuite& table) const {
    return isTuQuy() && (table.isRac2() || (table.isTuQuy() && isBiggerThan(table)));
}

bool XamCardSuite::ableToWin(const XamCardSuite& table) const {
    const Kind kind = getListNormalType();
    if (kind == Kind::None) return false;
    // The cut is tried first because four cards against a single 2 would fail on count and kind.
    // An empty table has the kind None, so both tests fail and the answer for a lead is false.
    return ableToSlash(table) ||
           (count() == table.count() && kind == table.getListNormalType() && isBiggerThan(table));
}

std::array<int, XamCardSuite::kRankCount> XamCardSuite::getNumberCount() const {
    std::array<int, kRankCount> counts{};
    for (const Card& card : cards_) ++counts[rankOf(card)];
    return counts;
}

XamCardSuite XamCardSuite::getOfNumber(int number, int size) const {
    XamCardSuite found;
    for (const Card& card : cards_) {
        if (card.number == number && found.count() < size) found.addCardInOrder(card);
    }
    return found.count() == size ? found : XamCardSuite();
}

XamCardSuite XamCardSuite::getSanh(int number, int length) const {
    if (number < Card::kAce || number > Card::kKing || length < 1) return {};
    // From the 3 up the cards are taken by rank, and no straight goes past the ace; from the ace or the 2,
    // by number, and none goes past the king.
    const bool byRank = number >= 3;
    // From the Q, of rank 9, a length of 3 gives 12 and is allowed, as it ends on the ace; a
    // length of 4 gives 13 and is refused.
    if (byRank ? getXamCardNumber(number) + length > kRankOfAce + 1 : number + length >= 14) return {};
    XamCardSuite straight;
    for (int step = 0; step < length; ++step) {
        const auto wanted = [&](const Card& held) {
            return byRank ? rankOf(held) == getXamCardNumber(number) + step : held.number == number + step;
        };
        const auto found = std::ranges::find_if(cards_, wanted);
        // One gap spoils the whole straight; a shorter one is not offered.
        if (found == cards_.end()) return {};
        straight.addCardInOrder(*found);
    }
    return straight;
}

XamCardSuite XamCardSuite::findBiggerCardSuite(const XamCardSuite& table, bool allowCut) const {
    switch (table.getListNormalType()) {
        case Kind::Rac: return findBiggerRac(table, allowCut);
        case Kind::Doi: return findBiggerOfOneNumber(table, 2);
        case Kind::Ba: return findBiggerOfOneNumber(table, 3);
        case Kind::TuQuy: return findBiggerTuquy(&table);
        case Kind::Sanh: return findBiggerSanh(table);
        default: return {};
    }
}

XamCardSuite XamCardSuite::findBiggerRac(const XamCardSuite& table, bool allowCut) const {
    // The first higher card is also the lowest one that wins. No card is above a 2, so against a 2
    // only the cut below is left.
    for (const Card& card : cards_) {
        if (compareCard(table.front(), card)) return {card};
    }
    return allowCut && table.isRac2() ? findBiggerTuquy(nullptr) : XamCardSuite();
}

XamCardSuite XamCardSuite::findBiggerOfOneNumber(const XamCardSuite& table, int size) const {
    return findLowestOfOneNumber(rankOf(table.front()) + 1, size);
}

XamCardSuite XamCardSuite::findLowestOfOneNumber(int lowestRank, int size) const {
    const auto counts = getNumberCount();
    for (int rank = lowestRank; rank < kRankCount; ++rank) {
        // A larger group serves too, so a pair may be taken out of three of a kind. Against a pair
        // of 2s the search would start at rank 13, and the loop ends at once with nothing.
        if (counts[rank] >= size) return getOfNumber(getNormalCardNumber(rank), size);
    }
    return {};
}

XamCardSuite XamCardSuite::findBiggerTuquy(const XamCardSuite* table) const {
    return table ? findBiggerOfOneNumber(*table, 4) : findLowestOfOneNumber(0, 4);
}

XamCardSuite XamCardSuite::findBiggerSanh(const XamCardSuite& table) const {
    const int length = table.count();
    // The bound lets the last straight end on the ace: for three cards the last start is 12, which
    // is Q–K–A, and for five it is 10.
    for (int start = table.front().number + 1; start < 16 - length; ++start) {
        if (XamCardSuite straight = getSanh(start, length); !straight.empty()) return straight;
    }
    return {};
}

XamCardSuite XamCardSuite::findBiggerCardSuite(const XamCardSuite& table, int number, int suit) const {
    if (table.isDoi() || table.isBa()) return findBiggerDoiOrBa(table, number, suit);
    return table.isSanh() ? findBiggerSanh(table, number, suit) : XamCardSuite();
}

XamCardSuite XamCardSuite::findBiggerDoiOrBa(const XamCardSuite& table, int number, int suit) const {
    XamCardSuite set;
    // The scan starts at the chosen card, so equal cards that stand before it in the hand are not
    // used. If the last of three 7s is chosen against a pair, only one card is found and the
    // result is empty.
    for (auto card = std::ranges::find(cards_, Card::create(number, suit)); card != cards_.end(); ++card) {
        if (card->number == number && set.count() < table.count()) set.addCardInOrder(*card);
    }
    return set.count() == table.count() ? ifItBeats(set, table) : XamCardSuite();
}

XamCardSuite XamCardSuite::findBiggerSanh(const XamCardSuite& table, int number, int suit) const {
    XamCardSuite straight = getSanh(number, table.count());
    for (Card& card : straight) {
        // getSanh takes the first card it meets of each number, which may have another suit than
        // the chosen one. The number and suit passed in must therefore name a card of the hand.
        if (card.number == number) card.suit = static_cast<std::int8_t>(suit);
    }
    return ifItBeats(straight, table);
}

XamCardSuite XamCardSuite::getFullSuiteIfNotInSanh(int number) const {
    const auto counts = getNumberCount();
    const int rank = getXamCardNumber(number);
    if (counts[rank] < 2) return {};
    int down = 0;
    int up = 0;
    while (rank - down >= 0 && counts[rank - down] > 0) ++down;
    while (rank + up <= kRankOfAce && counts[rank + up] > 0) ++up;
    // Both counts include the card's own rank, so their sum is the length of the run plus one. For
    // 7s with a 6 and an 8 it is 2 + 2 = 4, a possible straight; with only an 8 it is 1 + 2 = 3,
    // and the search goes on.
    if (down + up > 3) return {};
    // The second scan goes by number to find the low straights, where the ace and the 2 stand
    // below the 3. Aces held with a 2 and a 3 but no K look alone by rank, yet here give 1 + 3 = 4
    // and are kept back.
    const auto held = [&](int other) { return counts[getXamCardNumber(other)] > 0; };
    down = up = 0;
    while (number - down >= Card::kAce && held(number - down)) ++down;
    while (number + up <= Card::kKing && held(number + up)) ++up;
    return down + up > 3 ? XamCardSuite() : getOfNumber(number, counts[rank]);
}

}  // namespace pelvaro

/*
 * Classifies sets of cards, decides which set beats which, and searches a hand for a set that
 * beats the table. Cards are compared by rank, in which the 2 is highest at 12, and then by suit.
 * Searches build candidates with getRun and let ableToWin or getListNormalType judge them; an
 * empty set means that nothing was found. Much of this takes the cards to be in ascending order,
 * so that front is the lowest and back the highest.
 */
#include "games/shedding/tienlen/rules/TLMNCardSuite.h"

#include <algorithm>
#include <utility>

namespace pelvaro {
namespace {

constexpr int kRankOf2 = 12;
constexpr int kSpades = 3;

int rankOf(const Card& card) {
    return TLMNCardSuite::getTLMNCardNumber(card.number);
}

bool isRed(const Card& card) {
    return card.suit == 1 || card.suit == 2;
}

// Turns a candidate that fails into the empty set, which callers read as no move.
TLMNCardSuite ifItBeats(const TLMNCardSuite& set, const TLMNCardSuite& table) {
    return set.ableToWin(table) ? set : TLMNCardSuite();
}

}  // namespace

bool TLMNCardSuite::compareCard(const Card& a, const Card& b) {
    return std::pair(rankOf(a), getTLMNCardType(a.suit)) < std::pair(rankOf(b), getTLMNCardType(b.suit));
}

bool TLMNCardSuite::isOfOneNumber(int size) const {
    // The size is compared first, so front is not reached on an empty set.
    return count() == size && std::ranges::count(cards_, front().number, &Card::number) == size;
}

/// Consecutive ranks below the 2, with `width` cards of each.
bool TLMNCardSuite::isRun(int width) const {
    // In ascending order a 2 can only be at the back, so looking there is enough to keep it out of
    // the run.
    if (empty() || count() % width != 0 || rankOf(back()) == kRankOf2) return false;
    for (int i = 0; i < count(); ++i) {
        // i / width is the step within the run: for 5 5 6 6 7 7 with width 2 the steps are 0 0 1 1
        // 2 2, added to the rank of the 5.
        if (rankOf(get(i)) != rankOf(front()) + i / width) return false;
    }
    return true;
}

// Six pairs of any numbers, consecutive or not; four of a kind passes as two of them. Equal
// numbers must lie side by side.
bool TLMNCardSuite::isDoi6() const {
    if (count() != 12) return false;
    for (int i = 0; i < count(); i += 2) {
        if (get(i).number != get(i + 1).number) return false;
    }
    return true;
}

bool TLMNCardSuite::is3Bich() const {
    return isRac() && front().equal(3, kSpades);
}

TLMNCardSuite::Kind TLMNCardSuite::getListNormalType() const {
    if (isRac()) return Kind::Rac;
    if (isDoi()) return Kind::Doi;
    if (isBa()) return Kind::Ba;
    if (isTuQuy()) return Kind::TuQuy;
    if (isSanh()) return Kind::Sanh;
    if (isDoithong3()) return Kind::Doithong3;
    if (isDoithong4()) return Kind::Doithong4;
    if (isDoithong5()) return Kind::Doithong5;
    return isDoi6() ? Kind::Doi6 : Kind::None;
}

bool TLMNCardSuite::isLessThan(const TLMNCardSuite& other) const {
    // Only the highest cards are compared, so the result means something just for sets of the same
    // kind and size.
    return !empty() && !other.empty() && compareCard(back(), other.back());
}

bool TLMNCardSuite::ableToSlash(const TLMNCardSuite& table) const {
    if (!isCutter()) return false;
    // Between cutters of one kind the higher top card wins. Otherwise three consecutive pairs cut
    // a single 2 and nothing else, while the stronger cutters also take a pair of 2s, three
    // consecutive pairs or four of a kind.
    if (table.getListNormalType() == getListNormalType()) return table.isLessThan(*this);
    if (isDoithong3()) return table.isRac2();
    return table.isRac2() || table.isDoi2() || table.isDoithong3() || table.isTuQuy();
}

bool TLMNCardSuite::ableToWin(const TLMNCardSuite& table) const {
    const Kind kind = getListNormalType();
    if (kind == Kind::None) return false;
    // A cut may differ from the table in kind and size; any other play must match both and have
    // the higher top card.
    return ableToSlash(table) ||
           (count() == table.count() && kind == table.getListNormalType() && table.isLessThan(*this));
}

std::array<int, TLMNCardSuite::kRankCount> TLMNCardSuite::getNumberCount() const {
    std::array<int, kRankCount> counts{};
    for (const Card& card : cards_) ++counts[rankOf(card)];
    return counts;
}

/// The first `width` cards of each of `length` ranks, from that of `number` up.
TLMNCardSuite TLMNCardSuite::getRun(int number, int length, int width) const {
    TLMNCardSuite run;
    for (int step = 0; step < length; ++step) {
        // The total that the run must reach after this step: for three pairs 2, 4 and 6. Further
        // cards of a rank are passed over once it is reached, and a rank with too few makes the
        // whole run empty.
        const int wanted = (step + 1) * width;
        for (const Card& card : cards_) {
            if (run.count() < wanted && rankOf(card) == getTLMNCardNumber(number) + step)
                run.addCardInOrder(card);
        }
        if (run.count() < wanted) return {};
    }
    return run;
}

TLMNCardSuite TLMNCardSuite::getSanh(int number, int length) const {
    // The last rank is start + length - 1, so a sum of 12 still ends on the ace at 11, and 13
    // would take in the 2.
    return getTLMNCardNumber(number) + length > kRankOf2 ? TLMNCardSuite() : getRun(number, length, 1);
}

void TLMNCardSuite::updateMaxSanh(TLMNCardSuite& straight) const {
    if (straight.empty()) return;
    Card& top = straight.get(straight.count() - 1);
    for (const Card& card : cards_) {
        // Later matches overwrite earlier ones, so in an ascending hand the top card ends up in
        // its highest suit.
        if (card.number == top.number) top = card;
    }
}

/// The lowest playable run of that shape, which beats `table` when there is one.
TLMNCardSuite TLMNCardSuite::findLowestRun(int length, int width, const TLMNCardSuite* table) const {
    for (int rank = 0; rank < kRankCount; ++rank) {
        // A run that the hand cannot fill comes back empty, has no kind and so fails either test.
        // Ranks are tried upwards, which makes the first success the lowest.
        TLMNCardSuite run = getRun(getNormalCardNumber(rank), length, width);
        if (table ? run.ableToWin(*table) : run.getListNormalType() != Kind::None) return run;
    }
    return {};
}

TLMNCardSuite TLMNCardSuite::findBiggerCardSuite(const TLMNCardSuite& table, bool allowCut) const {
    switch (table.getListNormalType()) {
        case Kind::Rac: return findBiggerRac(table, allowCut);
        case Kind::Doi: return findBiggerDoi(table);
        case Kind::Ba: return findBiggerBa(table);
        case Kind::Sanh: return findBiggerSanh(table);
        case Kind::TuQuy:
        case Kind::Doithong3:
        case Kind::Doithong4: return findBiggerSpecialSuite(&table, false);
        default: return {};
    }
}

TLMNCardSuite TLMNCardSuite::findBiggerRac(const TLMNCardSuite& table, bool allowCut) const {
    for (const Card& card : cards_) {
        // The first higher card is also the lowest one that wins, given an ascending hand.
        if (compareCard(table.front(), card)) return {card};
    }
    // Any special set found here beats a single 2, so no table is passed on to compare with.
    return allowCut && table.isRac2() ? findBiggerSpecialSuite(nullptr, false) : TLMNCardSuite();
}

TLMNCardSuite TLMNCardSuite::findBiggerDoi(const TLMNCardSuite& table) const {
    const TLMNCardSuite pair = findLowestRun(1, 2, &table);
    // Three consecutive pairs do not cut a pair of 2s, so the search skips them and starts with
    // four of a kind.
    return pair.empty() && table.isDoi2() ? findBiggerSpecialSuite(nullptr, true) : pair;
}

TLMNCardSuite TLMNCardSuite::findBiggerBa(const TLMNCardSuite& table) const {
    return findLowestRun(1, 3, &table);
}

TLMNCardSuite TLMNCardSuite::findBiggerSanh(const TLMNCardSuite& table) const {
    // A straight of the same ranks can win by the suit of its top card alone, so it is tried with
    // the highest suit before the search over all ranks.
    TLMNCardSuite sameRanks = getSanh(table.front().number, table.count());
    updateMaxSanh(sameRanks);
    if (sameRanks.ableToWin(table)) return sameRanks;
    return findLowestRun(table.count(), 1, &table);
}

// Three pairs, four of a kind, four pairs: each kind beats all of those before it.
TLMNCardSuite TLMNCardSuite::findBiggerSpecialSuite(const TLMNCardSuite* table, bool skipPairs) const {
    TLMNCardSuite found = skipPairs ? TLMNCardSuite() : findBigger3Doithong(table);
    if (found.empty()) found = findBiggerTuquy(table);
    if (found.empty()) found = findBigger4Doithong(table);
    return found;
}

// Here the player has touched a card and the set is built from that one. Only pairs, triples and
// straights are completed in this way.
TLMNCardSuite TLMNCardSuite::findBiggerCardSuite(const TLMNCardSuite& table, int number, int suit) const {
    if (table.isDoi() || table.isBa()) return findBiggerDoiOrBa(table, number, suit);
    return table.isSanh() ? findBiggerSanh(table, number, suit) : TLMNCardSuite();
}

TLMNCardSuite TLMNCardSuite::findBiggerDoiOrBa(const TLMNCardSuite& table, int number, int suit) const {
    // The search starts at the touched card, so only it and later cards can be used. Touching the
    // higher of two 7s leaves one 7, which makes no pair; a card not in the hand leaves nothing.
    const TLMNCardSuite fromTouched(
        std::vector<Card>(std::ranges::find(cards_, Card::create(number, suit)), cards_.end()));
    return ifItBeats(fromTouched.getRun(number, 1, table.count()), table);
}

TLMNCardSuite TLMNCardSuite::findBiggerSanh(const TLMNCardSuite& table, int number, int suit) const {
    TLMNCardSuite straight = getSanh(number, table.count());
    if (straight.empty()) return {};
    // getRun took the first card of that rank, so the touched one is put in its place.
    straight.get(0) = Card::create(number, suit);
    // With equal ranks the suit of the top card decides, so the best one is taken. A straight that
    // starts higher wins by rank and keeps the cards it has.
    if (number == table.front().number) updateMaxSanh(straight);
    return ifItBeats(straight, table);
}

TLMNCardSuite TLMNCardSuite::getFullSuiteIfNotInSanh(int number) const {
    const auto counts = getNumberCount();
    const int rank = getTLMNCardNumber(number);
    int down = 0;
    int up = 0;
    while (rank - down >= 0 && counts[rank - down] > 0) ++down;
    while (rank + up < kRankOf2 && counts[rank + up] > 0) ++up;
    // Below the 2, both counts include the rank itself, so their sum is one more than the length
    // of the run. Touching a 5 between a 4 and a 6 gives 2 + 2 = 4, a possible straight, and no
    // set is proposed.
    return counts[rank] < 2 || down + up > 3 ? TLMNCardSuite() : getRun(number, 1, counts[rank]);
}

int TLMNCardSuite::getThoiCount() const {
    const auto counts = getNumberCount();
    // The 2s are left out here because they are counted card by card below. Four 9s, a red 2 and a
    // black 2 come to 2 + 2 + 1 = 5 units.
    int units = 2 * static_cast<int>(std::count(counts.begin(), counts.begin() + kRankOf2, 4));
    for (const Card& card : cards_) {
        if (rankOf(card) == kRankOf2) units += isRed(card) ? 2 : 1;
    }
    // Three consecutive pairs add 2 units once, however many such runs the hand holds.
    return findBigger3Doithong(nullptr).empty() ? units : units + 2;
}

}  // namespace pelvaro

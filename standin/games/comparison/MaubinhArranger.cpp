/*
 * Tries the splits of a 13-card hand into a back and a middle of five and a front of three, each
 * row being a bit mask over the dealt cards. A split that wins at once is returned immediately;
 * otherwise the best score among unfouled splits is kept. Rows of five are evaluated once and
 * looked up, because the same five cards can serve as back or middle.
 */
#include <bit>
#include <unordered_map>

#include "standin/games/comparison/MaubinhDealer.h"

namespace pelvaro::standin {
namespace {

using Chi = ChiMauBinhCardSuite;
constexpr unsigned kAllCards = (1U << MaubinhCardSuite::kHandSize) - 1;

struct Row {
    Chi cards;
    Chi::Type type = Chi::MauThau;
};

Row rowOf(const std::vector<Card>& cards, unsigned mask) {
    Row row;
    for (int i = 0; i < MaubinhCardSuite::kHandSize; ++i)
        if (mask & (1U << i)) row.cards.addCardInOrder(cards[static_cast<std::size_t>(i)]);
    row.type = row.cards.getListType();
    return row;
}

/// Whether `lower` stays at or below `upper`, as an unfouled hand needs.
bool staysBelow(const Row& lower, const Row& upper) {
    // The order of the enum values is taken as the order of strength; cards decide only between
    // equal types.
    if (lower.type != upper.type) return lower.type < upper.type;
    return lower.cards.compareWith(upper.cards) <= 0;
}

// A cheap test on row types alone; `getAutoWin` on the assembled hand has the last word.
bool mayWinAtOnce(const Row& front, const Row& middle, const Row& back) {
    const auto straight = [](Chi::Type type) { return type == Chi::Sanh || type == Chi::ThungPhaSanh; };
    const auto flush = [](Chi::Type type) { return type == Chi::Thung || type == Chi::ThungPhaSanh; };
    return (front.type == Chi::Doi && middle.type == Chi::Thu && back.type == Chi::Thu) ||
           (straight(middle.type) && straight(back.type)) || (flush(middle.type) && flush(back.type));
}

int score(const Row& front, const Row& middle, const Row& back) {
    // A front one type higher with a middle one type lower gains 6 - 4 = 2 before the win rates
    // count.
    return 6 * front.type + 4 * middle.type + 3 * back.type +
           2 * (front.cards.getWinRate(0) + middle.cards.getWinRate(1) + back.cards.getWinRate(2));
}

MaubinhCardSuite handOf(const Row& front, const Row& middle, const Row& back) {
    MaubinhCardSuite hand;
    for (const Row* row : {&front, &middle, &back})
        for (const Card& card : row->cards) hand.add(card);
    return hand;
}

}  // namespace

MaubinhCardSuite arrangeMaubinh(const BaseCardSuite& dealt) {
    const std::vector<Card>& cards = dealt.cards();
    // The masks index 13 cards, so any other count goes back in the order it came.
    if (dealt.count() != MaubinhCardSuite::kHandSize) return MaubinhCardSuite(cards);

    std::unordered_map<unsigned, Row> fives;
    for (unsigned mask = 0; mask <= kAllCards; ++mask)
        if (std::popcount(mask) == 5) fives.emplace(mask, rowOf(cards, mask));

    MaubinhCardSuite best(cards);
    int bestScore = -1;
    for (const auto& [backMask, back] : fives) {
        const unsigned rest = kAllCards ^ backMask;
        // Steps down through the subsets of `rest`: 1011 is followed by 1010, 1001, 1000 and 0011.
        for (unsigned middleMask = rest; middleMask != 0; middleMask = (middleMask - 1) & rest) {
            if (std::popcount(middleMask) != 5) continue;
            const Row& middle = fives.at(middleMask);
            if (!staysBelow(middle, back)) continue;
            const Row front = rowOf(cards, rest ^ middleMask);
            if (!staysBelow(front, middle)) continue;
            if (mayWinAtOnce(front, middle, back)) {
                MaubinhCardSuite hand = handOf(front, middle, back);
                if (hand.getAutoWin() != MaubinhCardSuite::None) return hand;
            }
            // On a tie the split met first stays, and that depends on the map's iteration order.
            if (const int value = score(front, middle, back); value > bestScore) {
                bestScore = value;
                best = handOf(front, middle, back);
            }
        }
    }
    return best;
}

}  // namespace pelvaro::standin

/*
 * Cuts the bets into layers at each distinct amount bet by a seat still in, and pays the layers
 * one by one from the lowest up. Each layer finds its own takers, who get their own part back and
 * share the rest.
 */
#include "table/rules/SidePots.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace pelvaro {
namespace {

/// The best hands among `seats`, ties included.
std::vector<Seat> bestOf(const std::vector<Seat>& seats, const CompareHands& compare) {
    std::vector<Seat> best;
    for (const Seat seat : seats) {
        // The first seat counts as better, so `front` is never called on an empty list. Comparing
        // with one entry is enough, since all those kept are tied.
        const int result = best.empty() ? 1 : compare(seat, best.front());
        if (result > 0) best.clear();
        if (result >= 0) best.push_back(seat);
    }
    return best;
}

}  // namespace

std::map<Seat, PotTake> sharePots(std::span<const Bet> bets, int pot, std::span<const Seat> winners,
                                  const CompareHands& compare) {
    std::map<Seat, PotTake> takes;
    if (winners.empty()) return takes;
    std::vector<int> levels;
    // Ends as the pot less all bets, folded ones included. 64 bits keep the subtraction from
    // overflowing.
    std::int64_t unclaimed = pot;
    for (const Bet& bet : bets) {
        if (bet.inRound) levels.push_back(bet.amount);
        unclaimed -= bet.amount;
    }
    // `std::unique` drops only neighbouring duplicates, so the levels must be sorted first.
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    // Example: A bet 100, B and C 300 each, all still in, the pot is 700 and A wins. Layer 100
    // returns A 100 and pays 200. Layer 300 excludes A; if B beats C, B gets 200 back and wins
    // 200.
    int below = 0;
    for (const int level : levels) {
        const bool top = level == levels.back();
        // The top layer has no upper limit, so a folded bet of 400 above a highest level of 300 is
        // still paid out in full.
        const int upTo = top ? std::numeric_limits<int>::max() : level;
        std::vector<Seat> eligible;
        for (const Bet& bet : bets)
            if (bet.inRound && bet.amount >= level) eligible.push_back(bet.seat);
        std::vector<Seat> takers;
        for (const Seat seat : eligible)
            if (std::ranges::find(winners, seat) != winners.end()) takers.push_back(seat);
        if (takers.empty()) takers = bestOf(eligible, compare);

        std::int64_t others = below == 0 ? std::max<std::int64_t>(unclaimed, 0) : 0;
        for (const Bet& bet : bets) {
            // The slice of this bet inside the layer: between 100 and 200, a bet of 300 gives 100
            // and a bet of 50 gives 0.
            const int part = std::max(0, std::min(bet.amount, upTo) - below);
            if (std::ranges::find(takers, bet.seat) != takers.end())
                takes[bet.seat].returned += part;
            else
                others += part;
        }
        // There is at least one taker, as the seat that set this level is eligible, so the divisor
        // is not 0. The division rounds down: 100 among three pays 33 each.
        const auto share = static_cast<int>(others / static_cast<std::int64_t>(takers.size()));
        for (const Seat seat : takers) takes[seat].won += share;
        below = level;
    }
    return takes;
}

}  // namespace pelvaro

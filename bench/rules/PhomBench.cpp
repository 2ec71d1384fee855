#include <benchmark/benchmark.h>

#include "games/shedding/phom/rules/PhomCardSuite.h"

namespace pelvaro {
namespace {

// Eleven cards of three numbers next to each other, four and four and three: every card lies in sets of three
// and four and in runs, which makes the most splits that a hand can have (of 20000 dense hands tried, this
// one took longest).
PhomCardSuite worstHand() {
    PhomCardSuite hand;
    for (int number = Card::kAce; number <= 3; ++number)
        for (int suit = 0; suit < (number == 3 ? 3 : 4); ++suit)
            hand.addCardInOrder(Card::create(number, suit));
    return hand;
}

void PhomBestSplit(benchmark::State& state) {
    PhomCardSuite hand = worstHand();
    for ([[maybe_unused]] auto _ : state) {
        hand.findBestPhoms();
        benchmark::DoNotOptimize(hand.getBestPoints());
    }
}
BENCHMARK(PhomBestSplit)->Unit(benchmark::kMicrosecond);

// With no split that holds the taken cards, the check of a discard tries every split.
void PhomValidityWithoutSplit(benchmark::State& state) {
    PhomCardSuite hand = worstHand();
    hand.get(0).tag = 1;
    hand.get(hand.count() - 1).tag = 1;
    hand.get(5).tag = 1;
    hand.get(6).tag = 1;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(hand.isValidListCard());
}
BENCHMARK(PhomValidityWithoutSplit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelvaro

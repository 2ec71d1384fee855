#include <benchmark/benchmark.h>

#include "games/shedding/sam/rules/XamCardSuite.h"

namespace pelvaro {
namespace {

// A long straight against a hand that holds none above it: every start is tried.
void SamQuickChoice(benchmark::State& state) {
    XamCardSuite hand;
    for (const int number : {3, 4, 5, 7, 8, 9, Card::kJack, Card::kQueen, Card::kKing, 2})
        hand.addCardInOrder(Card::create(number, 1));
    XamCardSuite table;
    for (int number = 3; number <= 7; ++number) table.addCardInOrder(Card::create(number, 0));
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(hand.findBiggerCardSuite(table, false));
}
BENCHMARK(SamQuickChoice);

// What a hint does on every touch of a free lead.
void SamFreeTurnHint(benchmark::State& state) {
    XamCardSuite hand;
    for (const int number : {Card::kAce, 2, 3, 4, 4, 9, 9, 9, Card::kKing, Card::kKing})
        hand.addCardInOrder(Card::create(number, static_cast<int>(hand.size()) % 4));
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(hand.getFullSuiteIfNotInSanh(9));
}
BENCHMARK(SamFreeTurnHint);

}  // namespace
}  // namespace pelvaro

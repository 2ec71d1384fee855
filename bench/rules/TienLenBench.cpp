#include <benchmark/benchmark.h>

#include "games/shedding/tienlen/rules/TLMNCardSuite.h"

namespace pelvaro {
namespace {

// A 2 against a hand with no answer: every search runs to its end.
void TienLenQuickChoice(benchmark::State& state) {
    TLMNCardSuite hand;
    for (int number = Card::kAce; number <= Card::kKing; ++number)
        hand.addCardInOrder(Card::create(number, 3));
    const TLMNCardSuite table{Card::create(2, 2)};
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(hand.findBiggerCardSuite(table, true));
}
BENCHMARK(TienLenQuickChoice);

}  // namespace
}  // namespace pelvaro

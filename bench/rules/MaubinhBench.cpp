#include <benchmark/benchmark.h>

#include "games/comparison/maubinh/rules/MaubinhCardSuite.h"

namespace pelvaro {
namespace {

// The newer table evaluates the whole hand after every move of a card: three rows, the foul and the
// instant wins. This hand is none, so every test runs.
void MaubinhEvaluateHand(benchmark::State& state) {
    const MaubinhCardSuite hand{
        Card::create(1, 0), Card::create(13, 1), Card::create(7, 2),  Card::create(2, 0), Card::create(2, 1),
        Card::create(5, 2), Card::create(9, 3),  Card::create(11, 0), Card::create(4, 0), Card::create(4, 1),
        Card::create(6, 2), Card::create(6, 3),  Card::create(12, 1)};
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(hand.getAutoWin());
        benchmark::DoNotOptimize(hand.isBinhlung());
        for (int row = 0; row < MaubinhCardSuite::kRowCount; ++row)
            benchmark::DoNotOptimize(hand.getChi(row).getBiggestCards());
    }
}
BENCHMARK(MaubinhEvaluateHand);

}  // namespace
}  // namespace pelvaro

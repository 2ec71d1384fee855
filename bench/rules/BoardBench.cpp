#include <benchmark/benchmark.h>

#include "games/board/rules/CoPosition.h"

namespace pelvaro {
namespace {

// What the table does each time a piece is selected, and the stand-in for every computer move.
void BoardLegalMoves(benchmark::State& state) {
    const CoPosition opening;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(opening.legalMoves(0));
}
BENCHMARK(BoardLegalMoves);

void BoardCountMovesToDepth3(benchmark::State& state) {
    const CoPosition opening(true);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(CoPosition::countMoves(opening, 0, 3));
}
BENCHMARK(BoardCountMovesToDepth3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelvaro

#include <benchmark/benchmark.h>

#include "sidegames/rules/LodeRules.h"

namespace pelvaro {
namespace {

// The check of typed numbers before a stake is offered, over the longest text the box takes, with one bad
// number at its end so that every piece is read.
void LodeTypedNumbers(benchmark::State& state) {
    std::string text;
    for (int number = 0; number < lode::kMaxNumbers; ++number)
        text += std::to_string(100 + 97 * number) + ",";
    text += "12a";
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(lode::offerForTyped(text, 1'000'000'000, 50'000));
}
BENCHMARK(LodeTypedNumbers);

// A tap on the grid: whether one more number may be picked, and the stake offered for them.
void LodeGridPick(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        for (int type = 0; type < lode::kTypes; ++type) {
            benchmark::DoNotOptimize(lode::refuseMore(type, lode::kMaxNumbers));
            benchmark::DoNotOptimize(lode::offerForGrid(type, lode::kMaxNumbers, 1'000'000'000, 50'000));
        }
    }
}
BENCHMARK(LodeGridPick);

}  // namespace
}  // namespace pelvaro

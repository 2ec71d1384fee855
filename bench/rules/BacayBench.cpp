#include <benchmark/benchmark.h>

#include "games/comparison/bacay/rules/BacayCardSuite.h"
#include "games/comparison/bacay/rules/BacayMoneyLogic.h"

namespace pelvaro {
namespace {

// The end of a deal at a full table: five hands against the owner's, then the settlement.
void BacaySettlement(benchmark::State& state) {
    const BacayCardSuite owner{Card::create(9, 2), Card::create(8, 1), Card::create(3, 0)};
    std::vector<BacayCardSuite> players;
    for (int seat = 1; seat <= 5; ++seat)
        players.push_back({Card::create(seat, 0), Card::create(seat + 1, 1), Card::create(9, seat % 4)});
    std::vector<BacayMoneyLogic::Stake> stakes(players.size());
    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t i = 0; i < players.size(); ++i) stakes[i] = {1000, players[i].biggerThan(owner)};
        benchmark::DoNotOptimize(BacayMoneyLogic::settle(stakes, 20'000));
    }
}
BENCHMARK(BacaySettlement);

}  // namespace
}  // namespace pelvaro

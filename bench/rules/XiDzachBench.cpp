#include <benchmark/benchmark.h>

#include "games/comparison/xidzach/rules/XiDzachCardSuite.h"

namespace pelvaro {
namespace {

// The banker's reveal of a full table: five players' hands typed and compared against the banker's.
void XiDzachXetTat(benchmark::State& state) {
    XiDzachCardSuite banker;
    banker.addCardsInOrder(std::vector{Card::create(1, 0), Card::create(5, 1), Card::create(6, 2)});
    std::vector<XiDzachCardSuite> players;
    for (int seat = 0; seat < 5; ++seat) {
        XiDzachCardSuite hand;
        for (int card = 0; card <= seat; ++card) hand.addCardInOrder(Card::create(2 + card, seat % 4));
        players.push_back(hand);
    }
    for ([[maybe_unused]] auto _ : state)
        for (const auto& player : players) benchmark::DoNotOptimize(banker.compareWith(player));
}
BENCHMARK(XiDzachXetTat);

}  // namespace
}  // namespace pelvaro

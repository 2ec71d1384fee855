#include <benchmark/benchmark.h>

#include "games/shedding/chan/rules/ChanCardSuite.h"

namespace pelvaro {
namespace {

/// Nineteen cards: identical pairs, a four, same-number pairs and loose cards, dealt out of order, so that
/// the arrangement moves every card.
std::vector<ChanCard> fullHand() {
    std::vector<ChanCard> hand;
    for (const auto& [number, suit] : {std::pair{10, 0},
                                       {2, 1},
                                       {7, 2},
                                       {4, 0},
                                       {9, 1},
                                       {2, 1},
                                       {6, 0},
                                       {6, 0},
                                       {6, 0},
                                       {6, 0},
                                       {8, 2},
                                       {3, 1},
                                       {8, 1},
                                       {5, 2},
                                       {7, 0},
                                       {9, 2},
                                       {4, 0},
                                       {3, 2},
                                       {5, 1}})
        hand.push_back(ChanCard::create(number, suit));
    return hand;
}

// The hand is arranged again after every card taken or played.
void ChanArrangeHand(benchmark::State& state) {
    const std::vector<ChanCard> hand = fullHand();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(sortCardsByChansAndCa(hand));
}
BENCHMARK(ChanArrangeHand);

// Asked of every card that another player discards.
void ChanCanChiu(benchmark::State& state) {
    std::vector<ChanCard> hand = fullHand();
    hand.erase(hand.begin() + 9);  // three of the four are left
    for ([[maybe_unused]] auto _ : state) {
        for (int number = ChanCard::kLowestNumber; number <= ChanCard::kChiChi; ++number)
            for (int suit = 0; suit < ChanCard::kSuitCount; ++suit)
                benchmark::DoNotOptimize(canChiu(hand, ChanCard::create(number, suit)));
    }
}
BENCHMARK(ChanCanChiu);

// A tap on a combination in the declaration dialog, with every combination declared as often as it may be.
void ChanDeclarationText(benchmark::State& state) {
    cuoc::Counts counts = cuoc::kMostTimes;
    for ([[maybe_unused]] auto _ : state) {
        cuoc::cycle(counts, cuoc::kTom);
        cuoc::cycle(counts, cuoc::kTom);
        benchmark::DoNotOptimize(cuoc::getCuocXuongText(counts));
        benchmark::DoNotOptimize(cuoc::declaredIds(counts));
    }
}
BENCHMARK(ChanDeclarationText);

// The winner's hand laid out, with every card taken.
void ChanLayOutWin(benchmark::State& state) {
    const std::vector<ChanCard> hand = fullHand();
    const std::vector<ChanCard> taken(hand.begin(), hand.begin() + 8);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(layOutWin(hand, taken, ChanCard::create(ChanCard::kChiChi, 0)));
}
BENCHMARK(ChanLayOutWin);

}  // namespace
}  // namespace pelvaro

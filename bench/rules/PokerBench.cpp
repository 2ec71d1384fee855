/*
 * Times the typing of a seven-card hand and the comparison of two. The hands are dealt before the
 * timed loop, which then walks through them and wraps round, so that shuffling costs nothing and
 * the work varies from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "games/comparison/poker/rules/PokerCardSuite.h"

namespace pelvaro {
namespace {

// Must stay even: the comparison reads next and next + 1 and steps by two, so its last pair is
// 4094 and 4095.
constexpr int kHands = 4096;

std::vector<PokerCardSuite> randomSevenCardHands() {
    std::vector<Card> deck;
    for (int number = Card::kAce; number <= Card::kKing; ++number)
        for (int suit = 0; suit < Card::kSuitCount; ++suit) deck.push_back(Card::create(number, suit));
    // A fixed seed deals the same hands on every run with the same standard library.
    std::mt19937 random(7);
    std::vector<PokerCardSuite> hands;
    for (int i = 0; i < kHands; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        hands.emplace_back(std::span(deck).first(7));
    }
    return hands;
}

// Typing a hand of two hole cards and five on the table: every showdown label, and a server's every
// judgement.
void PokerSevenCardType(benchmark::State& state) {
    const std::vector<PokerCardSuite> hands = randomSevenCardHands();
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(hands[next].getListType());
        next = (next + 1) % hands.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PokerSevenCardType);

void PokerSevenCardComparison(benchmark::State& state) {
    const std::vector<PokerCardSuite> hands = randomSevenCardHands();
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(hands[next].compareWith(hands[next + 1]));
        next = (next + 2) % hands.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PokerSevenCardComparison);

}  // namespace
}  // namespace pelvaro

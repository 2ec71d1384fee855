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

/// Three pairs in a row and four of a kind in a hand of thirteen, with a pair of 2s on the table.
TLMNCardSuite cuttingHand() {
    TLMNCardSuite hand;
    for (int number = 3; number <= 5; ++number)
        for (int suit = 0; suit < 2; ++suit) hand.addCardInOrder(Card::create(number, suit));
    for (int suit = 0; suit < 4; ++suit) hand.addCardInOrder(Card::create(9, suit));
    for (const int number : {Card::kJack, Card::kQueen, Card::kKing})
        hand.addCardInOrder(Card::create(number, 2));
    return hand;
}

// A touched card with no set that holds it and beats the table: the hint tries every kind of set.
void TienLenTouchHint(benchmark::State& state) {
    const TLMNCardSuite hand = cuttingHand();
    const TLMNCardSuite table{Card::create(2, 2), Card::create(2, 3)};
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(hand.findBiggerCardSuite(table, Card::kKing, 2));
}
BENCHMARK(TienLenTouchHint);

// The check before a play is sent: the kind of the selected set, and whether it beats the table.
void TienLenPlayCheck(benchmark::State& state) {
    TLMNCardSuite straight;
    for (int number = 3; number <= Card::kKing; ++number)
        straight.addCardInOrder(Card::create(number, number % 4));
    const TLMNCardSuite table{Card::create(3, 0),           Card::create(4, 0),  Card::create(5, 0),
                              Card::create(6, 0),           Card::create(7, 0),  Card::create(8, 0),
                              Card::create(9, 0),           Card::create(10, 0), Card::create(Card::kJack, 0),
                              Card::create(Card::kQueen, 0)};
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(straight.getListNormalType());
        benchmark::DoNotOptimize(straight.ableToWin(table));
    }
}
BENCHMARK(TienLenPlayCheck);

// The rest of a straight from a touched card, as long as the hand allows.
void TienLenLongestStraight(benchmark::State& state) {
    const TLMNCardSuite hand = cuttingHand();
    for ([[maybe_unused]] auto _ : state) {
        for (int length = 3; length <= 12; ++length) benchmark::DoNotOptimize(hand.getSanh(3, length));
        benchmark::DoNotOptimize(hand.getFullSuiteIfNotInSanh(9));
    }
}
BENCHMARK(TienLenLongestStraight);

}  // namespace
}  // namespace pelvaro

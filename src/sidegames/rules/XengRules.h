#pragma once

#include <array>
#include <cstdint>

// The fruit machine: its fruits, what each pays, the ring they stand on, and the bets.
namespace pelvaro::xeng {

inline constexpr int kFruits = 10;
inline constexpr int kRingCells = 24;
inline constexpr int kMaxUnits = 99;
/// What one bet unit costs.
inline constexpr int kUnitPrice = 10;

using Bets = std::array<std::int8_t, kFruits>;

inline constexpr std::array<int, kFruits> fruitPayout = {2, 5, 10, 10, 15, 15, 20, 30, 50, 100};
/// The fruit that each bet slot of the control bar bets on, and the background of its payout strip.
inline constexpr std::array<int, kFruits> betSlotFruit = {1, 4, 6, 7, 8, 9, 5, 3, 2, 0};
inline constexpr std::array<int, kFruits> betSlotBackground = {0, 1, 1, 1, 2, 2, 3, 3, 3, 0};
inline constexpr std::array<int, kRingCells> ringCellFruit = {1, 2, 8, 9, 1, 5, 3, 0, 4, 0, 1, 6,
                                                              2, 0, 3, 7, 1, 6, 1, 0, 4, 1, 0, 5};
/// Where each ring cell's lamp stands about it, towards the inside of the ring.
inline constexpr std::array<int, kRingCells> ringCellLightPosition = {6, 7, 7, 7, 7, 7, 0, 1, 1, 1, 1, 1,
                                                                      2, 3, 3, 3, 3, 3, 4, 5, 5, 5, 5, 5};

/// The bets by fruit, from the counters by slot.
Bets betsFromSlots(const std::array<int, kFruits>& counters);
/// What the bets cost.
int totalBet(const Bets& bets);
/// What a spin that stops on `first`, and flashes `second` when it is 0 or more, pays.
int winOf(const Bets& bets, int first, int second);
bool isRingCell(int cell);
/// One-cell moves from `current` to `result` after five whole turns.
int stepsOf(int current, int result);
/// How much of a win moves into the credit at one count.
int countStep(int win);

}  // namespace pelvaro::xeng

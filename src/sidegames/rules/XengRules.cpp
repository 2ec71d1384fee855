#include "sidegames/rules/XengRules.h"

namespace pelvaro::xeng {

Bets betsFromSlots(const std::array<int, kFruits>& counters) {
    Bets bets{};
    for (int slot = 0; slot < kFruits; ++slot) bets[betSlotFruit[slot]] = static_cast<std::int8_t>(counters[slot]);
    return bets;
}

int totalBet(const Bets& bets) {
    int units = 0;
    for (const std::int8_t bet : bets) units += bet;
    return kUnitPrice * units;
}

bool isRingCell(int cell) {
    return cell >= 0 && cell < kRingCells;
}

int winOf(const Bets& bets, int first, int second) {
    const auto pays = [&](int cell) {
        if (!isRingCell(cell)) return 0;
        const int fruit = ringCellFruit[cell];
        return fruitPayout[fruit] * bets[fruit] * kUnitPrice;
    };
    return pays(first) + (second >= 0 ? pays(second) : 0);
}

int stepsOf(int current, int result) {
    return result - current + 5 * kRingCells;
}

int countStep(int win) {
    if (win > 1000) return win / 10;
    if (win > 300) return win / 5;
    if (win > 100) return 100;
    return 1;
}

}  // namespace pelvaro::xeng

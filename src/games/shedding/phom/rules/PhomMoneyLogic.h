#pragma once

#include "core/session/model/Money.h"

namespace pelvaro {

/// The payments of Phỏm, from the table's bet: `players` ready seats, `takes` a take count, `rank` a place.
/// A loss is negative.
struct PhomMoneyLogic {
    static constexpr int cashLostWhenTakeCard(int bet, int takes) { return multiplyMoney(bet, -takes); }
    static constexpr int cashLostWhenTakeLastCard(int bet) { return multiplyMoney(bet, -4); }
    static constexpr int cashLostWhenU(int bet) { return multiplyMoney(bet, -5); }
    static constexpr int cashLostWhenUDen(int bet, int players) {
        return multiplyMoney(bet, -5 * (players - 1));
    }
    static constexpr int cashLostWhenMom(int bet) { return multiplyMoney(bet, -4); }
    static constexpr int cashLostWhenLose(int bet, int rank) { return multiplyMoney(bet, -rank); }
    static constexpr int cashChangeWhenLeaveDuringGame(int bet, int players) {
        return multiplyMoney(bet, 5 * (players - 1));
    }
};

}  // namespace pelvaro

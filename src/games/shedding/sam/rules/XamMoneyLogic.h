#pragma once

#include "core/session/model/Money.h"

namespace pelvaro {

/// The payments of Sâm, from the table's bet. A loss is negative.
struct XamMoneyLogic {
    /// Who never played pays for fourteen cards.
    static constexpr int cashLostWhenColdLose(int bet) { return multiplyMoney(bet, -14); }
    static constexpr int cashLostWhenLose(int bet, int cards) { return multiplyMoney(bet, -cards); }
    /// Who is left with nothing but 2s.
    static constexpr int cashLostWhenThoi2(int bet) { return multiplyMoney(bet, -20); }
    static constexpr int cashLostWhen2Cuoi(int unit, int cards) { return multiplyMoney(unit, -cards); }
    static constexpr int cashEarnWhen2Cuoi(int unit, int cards) { return multiplyMoney(unit, cards); }
    static constexpr int cashLostWhenDenXam(int bet, int players) {
        return multiplyMoney(bet, -20 * (players - 1));
    }
    static constexpr int cashLostWhenXamLose(int bet) { return multiplyMoney(bet, -20); }
    static constexpr int cashLostWhenSlash(int bet) { return multiplyMoney(bet, -20); }
    static constexpr int cashChangeWhenLeaveDuringGame(int bet, int players) {
        return multiplyMoney(bet, 20 * (players - 1));
    }
};

}  // namespace pelvaro

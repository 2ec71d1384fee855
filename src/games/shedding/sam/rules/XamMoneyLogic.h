#pragma once

#include <algorithm>

#include "core/session/model/Money.h"
#include "games/shedding/sam/rules/XamCardSuite.h"

namespace pelvaro {

/// The payments of Sâm, from the table's bet. A loss is negative.
struct XamMoneyLogic {
    /// Who never played pays for fourteen cards.
    static constexpr int cashLostWhenColdLose(int bet) { return multiplyMoney(bet, -14); }
    static constexpr int cashLostWhenLose(int bet, int cards) { return multiplyMoney(bet, -cards); }
    /// Who is left with nothing but 2s.
    static constexpr int cashLostWhenThoi2(int bet) { return multiplyMoney(bet, -20); }
    /// What a loser pays for the cards he kept when another player goes out without a declaration.
    static int cashLostWhenFinish(int bet, const BaseCardSuite& kept) {
        const bool only2s = std::ranges::all_of(kept, [](const Card& card) { return card.number == 2; });
        if (!kept.empty() && only2s) return cashLostWhenThoi2(bet);
        return kept.count() == XamCardSuite::kHandSize ? cashLostWhenColdLose(bet)
                                                       : cashLostWhenLose(bet, kept.count());
    }
    /// Going out on 2s costs the winner a unit for each card that the others played: the bet, or as much as
    /// his cash pays for each.
    static constexpr int unitWhen2Cuoi(int bet, int winnerCash, int played) {
        return std::min(bet, winnerCash / played);
    }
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

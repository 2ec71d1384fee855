#pragma once

#include "core/session/model/Money.h"
#include "games/shedding/tienlen/rules/TLMNCardSuite.h"

namespace pelvaro {

/// The payments of TLMN đếm lá, from the table's bet. A loss is negative. The server reckons them and
/// announces each; the client only warns of the fine for leaving.
struct TLMNDemlaMoneyLogic {
    /// A stake for each card that a loser kept.
    static constexpr int cashLostWhenKeep(int bet, int cards) { return multiplyMoney(bet, -cards); }
    /// Who never played pays for his thirteen cards twice over.
    static constexpr int cashLostWhenColdLose(int bet) {
        return multiplyMoney(bet, -2 * TLMNCardSuite::kHandSize);
    }
    /// Tiến lên's penalty units: five stakes for a black 2, ten for a red one.
    static constexpr int cashLostWhenThoi(int bet, int units) { return multiplyMoney(bet, -5 * units); }
    /// What the cut set would have cost its owner had he kept it.
    static int cashLostWhenChat(int bet, const TLMNCardSuite& cutSet) {
        return cashLostWhenThoi(bet, cutSet.getThoiCount());
    }
    /// A win at once costs every other player as much as a cold loss.
    static constexpr int cashLostWhenAutoWin(int bet) { return cashLostWhenColdLose(bet); }
    static constexpr int cashChangeWhenLeaveDuringGame(int bet, int players) {
        return multiplyMoney(bet, 2 * TLMNCardSuite::kHandSize * (players - 1));
    }
};

}  // namespace pelvaro

/*
 * Works out what a bet costs or pays for the different outcomes of a Tiến lên game, and keeps no
 * state between calls.
 */
#pragma once

#include "core/session/model/BaseCardSuite.h"
#include "core/session/model/Money.h"

namespace pelvaro {

/// The payments of Tiến lên, from the table's bet. A loss is negative.
struct TLMNMoneyLogic {
    static constexpr int cashLostWhenBet(int bet) { return multiplyMoney(bet, -2); }
    /// Shares out the stakes; `rank` 0 is first.
    static constexpr int cashChangeWhenFinishGame(int bet, int rank, int players) {
        // The places pay out just what cashLostWhenBet takes in: four players put in 8 bets and
        // get 4, 3, 1 and 0; three put in 6 and get 4, 2 and 0; two put in 4 and the first gets 4.
        if (rank == 0) return multiplyMoney(bet, 4);
        if (players == 4 && rank == 1) return multiplyMoney(bet, 3);
        if (players == 4 && rank == 2) return bet;
        return players == 3 && rank == 1 ? multiplyMoney(bet, 2) : 0;
    }
    static constexpr int cashLostWhenBiDanh3Cuoi(int bet) { return negateMoney(bet); }
    static constexpr int cashLostWhenThoi3(int bet, int players) { return multiplyMoney(bet, 1 - players); }
    static constexpr int cashLostWhenThoi(int bet, int units) { return multiplyMoney(bet, -units); }
    static int cashLostWhenChat(int bet, const BaseCardSuite& cutSet) {
        // Suits 3 and 0 are spades and clubs, so a lone black card costs one bet; a lone red card
        // or a larger set costs two.
        const bool oneBlackCard =
            cutSet.count() == 1 && (cutSet.front().suit == 0 || cutSet.front().suit == 3);
        return multiplyMoney(bet, oneBlackCard ? -1 : -2);
    }
    static constexpr int cashLostWhenColdLose(int bet) { return multiplyMoney(bet, -2); }
    static constexpr int cashWinWhenAutoWin(int bet, int players) { return multiplyMoney(bet, 2 * players); }
    static constexpr int cashChangeWhenLeaveDuringGame(int bet, int players) {
        return multiplyMoney(bet, 2 * (players - 1));
    }
    static constexpr int cashReturnToOtherPlayersWhenStopGame(int stake, int amount) {
        return addMoney(amount, multiplyMoney(stake, 2));
    }
};

}  // namespace pelvaro

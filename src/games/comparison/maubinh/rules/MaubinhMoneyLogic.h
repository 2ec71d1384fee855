#pragma once

#include "core/session/model/Money.h"
#include "games/comparison/maubinh/rules/MaubinhCardSuite.h"

namespace pelvaro {

/// Who wins a row between two hands, and what it pays; both tables and their server settle by these.
struct MaubinhMoneyLogic {
    /// 1 when the first hand takes the row, -1 when the second does, 0 when nobody does. A fouled hand loses
    /// every row to one that is not, and two fouled hands settle nothing.
    static int compareRow(const MaubinhCardSuite& a, bool aFouled, const MaubinhCardSuite& b, bool bFouled,
                          int row) {
        if (aFouled || bFouled) return aFouled == bFouled ? 0 : aFouled ? -1 : 1;
        return a.getChi(row).compareWith(b.getChi(row));
    }
    /// What the winner of the row earns at that position.
    static int rowAmount(int bet, const MaubinhCardSuite& winner, int row) {
        return multiplyMoney(bet, winner.getChi(row).getWinRate(row));
    }
    /// What the first hand takes from the second besides the rows themselves, negative when the second takes
    /// it: one who wins all three rows (sập 3 chi, a fouled hand included) is paid those rows once more.
    static int scoopAmount(int bet, const MaubinhCardSuite& a, bool aFouled, const MaubinhCardSuite& b,
                           bool bFouled) {
        int won = 0;
        int amount = 0;
        for (int row = 0; row < MaubinhCardSuite::kRowCount; ++row) {
            const int result = compareRow(a, aFouled, b, bFouled, row);
            won += result;
            amount = addMoney(amount, rowAmount(bet, result > 0 ? a : b, row));
        }
        if (won == MaubinhCardSuite::kRowCount) return amount;
        return won == -MaubinhCardSuite::kRowCount ? negateMoney(amount) : 0;
    }
    /// What every other player pays an instant winner of that kind.
    static int autoWinAmount(int bet, int kind) {
        return multiplyMoney(bet, MaubinhCardSuite::getRate(kind));
    }
    /// What a player who leaves a hand pays each of the others: at the older table, and at the newer one.
    static int leaveFine(int bet) { return multiplyMoney(bet, 6); }
    static int newLeaveFine(int bet) { return multiplyMoney(bet, 2); }
};

}  // namespace pelvaro

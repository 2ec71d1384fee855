#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/session/model/Money.h"
#include "games/comparison/maubinh/rules/MaubinhCardSuite.h"
#include "table/rules/Status.h"

namespace pelvaro {

/// A seat's hand as it stands at the finish.
struct MaubinhSeatHand {
    Seat seat;
    MaubinhCardSuite hand;
    bool fouled = false;
};

/// What one seat owes another, for a row or for an instant win.
struct MaubinhPayment {
    Seat winner;
    Seat loser;
    int amount;
};

/// A seat's money as the older table shows it while it settles: the cash, and the change that the seat's
/// alert shows.
struct MaubinhShownMoney {
    int cash = 0;
    int change = 0;
};

/// What a winner is credited as the older table shows it: less the fee, of what it was owed (a row), or of
/// what the loser could pay (an instant win).
enum class MaubinhCredit { Owed, Paid };

/// Where the house takes its 5 %: of every payment (the older table), or of a seat's net result of the hand
/// (the newer one).
enum class MaubinhFee { EachPayment, NetResult };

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
    /// The payment of one row between two seats; none when nobody takes it.
    static std::optional<MaubinhPayment> rowPayment(int bet, const MaubinhSeatHand& a,
                                                    const MaubinhSeatHand& b, int row);
    /// The payments of one row between every two of the seats, in the order in which the screens settle
    /// them: the first seat with each later one, then the second with each later one, and so on.
    static std::vector<MaubinhPayment> rowPayments(int bet, std::span<const MaubinhSeatHand> seats, int row);
    /// What every other player pays an instant winner of that kind.
    static int autoWinAmount(int bet, int kind) {
        return multiplyMoney(bet, MaubinhCardSuite::getRate(kind));
    }
    /// What a player who leaves a hand pays each of the others: at the older table, and at the newer one.
    static int leaveFine(int bet) { return multiplyMoney(bet, 6); }
    static int newLeaveFine(int bet) { return multiplyMoney(bet, 2); }

    /// One payment as the older table shows it: the loser pays what it owes or, when that is more, all its
    /// cash; the winner's change shows what the loser paid, and its cash grows by the credit.
    static void showPayment(MaubinhShownMoney& winner, MaubinhShownMoney& loser, int amount,
                            MaubinhCredit credit);

    /// What each payment really moves, in the order of `payments`. A seat pays all it owes when its cash and
    /// what it receives in the hand cover that; otherwise it pays all of those, shared among the seats that
    /// it owes in proportion to what each is owed. So nobody ends below nothing, and every seat receives only
    /// what another paid. When every seat can pay all it owes, each payment is its amount.
    static std::vector<int> settle(std::span<const MaubinhPayment> payments, const std::map<Seat, int>& cash,
                                   MaubinhFee fee);
};

}  // namespace pelvaro

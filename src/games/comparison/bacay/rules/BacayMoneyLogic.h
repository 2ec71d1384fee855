#pragma once

#include <span>
#include <vector>

#include "core/session/model/Money.h"

namespace pelvaro {

/// The settlement of a deal of Ba cây against the owner of the table, who banks it.
struct BacayMoneyLogic {
    /// A player's bet, and whether their hand beat the owner's.
    struct Stake {
        int bet = 0;
        bool beatsOwner = false;
    };
    struct Settlement {
        /// Each player's change of cash, in the order of the stakes: 95 % of a win, or the whole bet.
        std::vector<int> players;
        /// The owner's change of cash, never a loss larger than his cash.
        int owner = 0;
        /// What the owner's alert shows: the bets he won less those he lost, before the fee.
        int ownerShown = 0;
    };

    static Settlement settle(std::span<const Stake> stakes, int ownerCash) {
        Settlement result;
        for (const Stake& stake : stakes) {
            if (stake.beatsOwner) {
                result.players.push_back(creditAfterFee(stake.bet));
                result.owner = subtractMoney(result.owner, stake.bet);
                result.ownerShown = subtractMoney(result.ownerShown, stake.bet);
            } else {
                result.players.push_back(negateMoney(stake.bet));
                result.owner = addMoney(result.owner, creditAfterFee(stake.bet));
                result.ownerShown = addMoney(result.ownerShown, stake.bet);
            }
        }
        result.owner = std::max(result.owner, negateMoney(ownerCash));
        return result;
    }

    /// The largest bet a player may set: five table bets, no more than they have, and no more than a fifth of
    /// what the owner has (`ownerCash` < 0 when there is no owner); never below the table bet.
    static int largestBet(int tableBet, int myCash, int ownerCash) {
        int largest = std::min(multiplyMoney(tableBet, kMostTableBets), myCash);
        if (ownerCash >= 0) largest = std::min(largest, ownerCash / kMostTableBets);
        return std::max(largest, tableBet);
    }

    static constexpr int kMostTableBets = 5;
};

}  // namespace pelvaro

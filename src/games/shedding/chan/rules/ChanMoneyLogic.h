#pragma once

#include <array>

#include "core/session/model/Money.h"
#include "games/shedding/chan/rules/ChanCardSuite.h"

namespace pelvaro {

/// One seat in a Chắn settlement. `cashChange` is what its cash gains or loses; `shownChange` what its money
/// alert shows, which for a receiver is the gross before the house's fee.
struct ChanSeatMoney {
    bool ready = false;
    bool faulted = false;
    int cash = 0;
    int cashChange = 0;
    int shownChange = 0;
};

/// The four seats of a table, by seat number.
using ChanSeats = std::array<ChanSeatMoney, 4>;

/// The payments of Chắn, which table and dealer compute alike. Each starts from no change at any seat.
struct ChanMoneyLogic {
    /// A player left a running hand and pays `amount` to each other ready player.
    static void updatePlayersMoneyAfterLeaveInGameProgress(ChanSeats& seats, int leaver, int amount);
    /// After the result of a declaration by `winner`.
    static void updateMoneyAfterXuongCuoc(ChanSeats& seats, int winner, int bet,
                                          const ChanDeclarationResult& result, bool u411);
    /// A correct declaration worth `points`.
    static void updateMoneyAfterXuongCuocDung(ChanSeats& seats, int winner, int bet, int points);
    /// A wrong declaration or a foul: the winner pays `points`, faulted players `penalty`.
    static void updateMoneyAfterXuongCuocSai(ChanSeats& seats, int winner, int bet, int points, int penalty);
    /// What a player is told it will pay for leaving a running hand.
    static int punishExit(int bet, int readyPlayers) {
        return multiplyMoney(multiplyMoney(bet, 20), readyPlayers - 1);
    }
};

}  // namespace pelvaro

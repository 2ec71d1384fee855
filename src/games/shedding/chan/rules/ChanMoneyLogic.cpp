/*
 * Works out what each seat gains or loses after a declaration, or when a player leaves a running
 * hand, and writes only the two change fields of the seats passed in. updateMoneyAfterXuongCuoc
 * resets the changes, checks the seat and picks a settlement by the result code. The two
 * settlements do neither themselves, so they need changes at zero and a valid winner.
 */
#include "games/shedding/chan/rules/ChanMoneyLogic.h"

#include <algorithm>

namespace pelvaro {
namespace {

void reset(ChanSeats& seats) {
    for (ChanSeatMoney& seat : seats) seat.cashChange = seat.shownChange = 0;
}

void increase(ChanSeatMoney& seat, int amount) {
    seat.cashChange = addMoney(seat.cashChange, amount);
    seat.shownChange = addMoney(seat.shownChange, amount);
}

// What the seat can still pay: its cash plus the changes so far, never below 0. Payments after a
// declaration are capped with it.
int cashOf(const ChanSeatMoney& seat) {
    return std::max(0, addMoney(seat.cash, seat.cashChange));
}

bool isIndex(int seat) {
    return seat >= 0 && seat < static_cast<int>(ChanSeats{}.size());
}

/// `paid` shared among `receivers` seats: each is credited its share less the fee, and shows the share.
void share(ChanSeats& seats, int winner, int paid, int receivers) {
    // receivers must be above 0 and count exactly the seats that pass the test below. increase
    // adds the net to both fields, and the line after it lifts the shown one to the full share:
    // 1000 paid to 3 seats shows 333 at each.
    const int net = truncateMoney(static_cast<float>(paid) * kCreditRate / static_cast<float>(receivers));
    for (int j = 0; j < static_cast<int>(seats.size()); ++j) {
        ChanSeatMoney& seat = seats[static_cast<std::size_t>(j)];
        if (j == winner || !seat.ready || seat.faulted) continue;
        increase(seat, net);
        seat.shownChange = addMoney(seat.shownChange, paid / receivers - net);
    }
}

}  // namespace

void ChanMoneyLogic::updatePlayersMoneyAfterLeaveInGameProgress(ChanSeats& seats, int leaver, int amount) {
    reset(seats);
    if (!isIndex(leaver)) return;
    const int ready = static_cast<int>(std::ranges::count_if(seats, &ChanSeatMoney::ready));
    // The count includes the leaver, whose ready flag must still be set: with 4 ready and an
    // amount of 200 it loses 600. This charge is not capped at its cash.
    increase(seats[static_cast<std::size_t>(leaver)], multiplyMoney(1 - ready, amount));
    for (int j = 0; j < static_cast<int>(seats.size()); ++j) {
        ChanSeatMoney& seat = seats[static_cast<std::size_t>(j)];
        if (j == leaver || !seat.ready) continue;
        increase(seat, creditAfterFee(amount));
        seat.shownChange = amount;
    }
}

void ChanMoneyLogic::updateMoneyAfterXuongCuoc(ChanSeats& seats, int winner, int bet,
                                               const ChanDeclarationResult& result, bool u411) {
    reset(seats);
    if (!isIndex(winner)) return;
    // Under Ù 4-11 a wrong declaration of 6 points is charged as 11; without the rule it is
    // charged as 6.
    const int least = u411 ? 11 : 0;
    const int points = result.points();
    if (result.code == ChanDeclarationResult::kCorrect) {
        if (result.isUnderFour(u411))
            return updateMoneyAfterXuongCuocSai(seats, winner, bet, 11, result.penalty);
        return updateMoneyAfterXuongCuocDung(seats, winner, bet, points);
    }
    if (result.code == ChanDeclarationResult::kWrong)
        return updateMoneyAfterXuongCuocSai(seats, winner, bet, std::max(points, least), result.penalty);
    // The winner neither receives nor pays, so the changes stay at 0 from the reset.
    if (result.forfeitsWin()) return;
    updateMoneyAfterXuongCuocSai(seats, winner, bet, std::max({points, least, result.penalty}),
                                 result.penalty);
}

void ChanMoneyLogic::updateMoneyAfterXuongCuocDung(ChanSeats& seats, int winner, int bet, int points) {
    const int faulted = static_cast<int>(
        std::ranges::count_if(seats, [](const ChanSeatMoney& seat) { return seat.ready && seat.faulted; }));
    const int due = multiplyMoney(bet, points);
    int sum = 0;
    for (int j = 0; j < static_cast<int>(seats.size()); ++j) {
        ChanSeatMoney& seat = seats[static_cast<std::size_t>(j)];
        if (j == winner || !seat.ready) continue;
        // Each debt is capped at that seat's cash. If a seat is faulted, the debts are only added
        // up here, and the faulted are charged below.
        const int owed = std::min(due, cashOf(seat));
        sum = addMoney(sum, owed);
        if (faulted == 0) increase(seat, -owed);
    }
    int gross = sum;
    if (faulted > 0) {
        // The faulted players pay for everybody, the winner included when it is one of them.
        gross = 0;
        for (ChanSeatMoney& seat : seats) {
            if (!seat.ready || !seat.faulted) continue;
            // With a bet of 100 and 5 points, three seats with enough cash owe 1500 together. If
            // one of them is the only faulted seat, it pays the 1500, cash permitting, and the
            // other two pay nothing.
            const int paid = std::min(sum, cashOf(seat));
            increase(seat, -paid);
            gross = addMoney(gross, paid);
        }
    }
    ChanSeatMoney& won = seats[static_cast<std::size_t>(winner)];
    const int net = creditAfterFee(gross);
    increase(won, net);
    won.shownChange = addMoney(won.shownChange, gross - net);
}

void ChanMoneyLogic::updateMoneyAfterXuongCuocSai(ChanSeats& seats, int winner, int bet, int points,
                                                  int penalty) {
    int receivers = 0;
    for (int j = 0; j < static_cast<int>(seats.size()); ++j) {
        const ChanSeatMoney& seat = seats[static_cast<std::size_t>(j)];
        if (j != winner && seat.ready && !seat.faulted) ++receivers;
    }
    // With nobody to receive, no money moves, and share is kept from dividing by zero.
    if (receivers == 0) return;
    ChanSeatMoney& loser = seats[static_cast<std::size_t>(winner)];
    // A bet of 100, 11 points and 3 receivers make 3300. A winner with only 2000 pays 2000, and
    // each receiver is shown 666.
    const int paid = std::min(multiplyMoney(multiplyMoney(bet, points), receivers), cashOf(loser));
    share(seats, winner, paid, receivers);
    increase(loser, -paid);
    // Faulted seats get no share; each pays its own fine to the same receivers, not to the winner.
    for (int k = 0; k < static_cast<int>(seats.size()); ++k) {
        ChanSeatMoney& seat = seats[static_cast<std::size_t>(k)];
        if (k == winner || !seat.ready || !seat.faulted) continue;
        const int fine = std::min(multiplyMoney(multiplyMoney(bet, penalty), receivers), cashOf(seat));
        share(seats, winner, fine, receivers);
        increase(seat, -fine);
    }
}

}  // namespace pelvaro

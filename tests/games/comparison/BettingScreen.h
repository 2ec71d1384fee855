/*
 * Lets a test play the dealer of a betting game. After seat() has filled and paused the table, the
 * test sends calls, raises and folds as events and reads the outcome from the screen's players and
 * logic. The requests that the screen would send are silenced and counted.
 */
#pragma once

#include "table/betting/RoundBetGameBitmapTable.h"
#include "tests/support/TableFixture.h"

namespace pelvaro {

/// A table of a betting game at which the test speaks for the dealer: I own seat 0 of `players`.
class BettingScreen : public TableFixture {
protected:
    // Call it once in a test: cashBefore_ grows with each call, and gains() takes its length as
    // the number of seats.
    void seat(GameId game, int players) {
        sitDown(game, {.players = players});
        // A failure leaves this function alone, so a caller that must stop too wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitUntil([&] { return std::ssize(serverTable().readySeats()) == players; }));
        pauseTable();
        for (const Request request :
             {Request::Discard, Request::Forfeit, Request::Call, Request::Raise, Request::GetGameTableInfor})
            peer().silence(request);
        for (Seat seat = 0; seat < players; ++seat) cashBefore_.push_back(serverTable().cash(seat));
        // Comes last, so that asked() does not count what was sent while sitting down.
        peer().forgetRequests();
    }
    void announce(const Packet& event, double seconds = 0.6) {
        push(event);
        wait(seconds);
    }
    // Like raise() and fold(), it names no seat: the table has to know whose turn it is.
    void call(int amount) { announce(Packet(Event::Call).int32(amount)); }
    void raise(int amount) { announce(Packet(Event::Raise).int32(amount)); }
    void fold() { announce(Packet(Event::Forfeit)); }
    RoundBetGameBitmapTable& bettingTable() { return table<RoundBetGameBitmapTable>(); }
    RoundBetGameTableLogic& logic() { return bettingTable().getGameLogic(); }
    RoundBetGameBitmapPlayer& player(Seat seat) { return *bettingTable().getPlayer(seat); }
    std::vector<int> gains() {
        std::vector<int> result;
        for (Seat seat = 0; seat < std::ssize(cashBefore_); ++seat)
            result.push_back(player(seat).getCash() - cashBefore_[seat]);
        return result;
    }
    int asked() { return peer().count(Request::GetGameTableInfor); }

private:
    std::vector<int> cashBefore_;
};

}  // namespace pelvaro

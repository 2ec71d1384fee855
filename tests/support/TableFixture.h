#pragma once

#include "core/session/model/BaseCardSuite.h"
#include "standin/table/Tables.h"
#include "table/GameBitmapTable.h"
#include "tests/support/Cards.h"
#include "tests/support/ClientTest.h"

namespace pelvaro {

/// Base of the tests that sit at a table of the stand-in.
class TableFixture : public ClientTest {
public:
    static constexpr int kStake = 1'000;
    static constexpr int kMoney = 5'000'000;

    /// How the player finds the table.
    struct Seating {
        /// The player included.
        int players = 4;
        /// The owner has seat 0; a guest has the last seat.
        bool owner = true;
        /// A guest arrives in the middle of a hand.
        bool running = false;
    };

    /// Logs in, joins a table and waits until everybody is there.
    void sitDown(GameId game, Seating seating);
    /// Sets up the table that `sitDown` joins, the first of the first room, for a test that finds it through
    /// the lobby.
    void setUpTable(GameId game, Seating seating);
    /// Lets a waiting table run, does what is the player's to do for the next hand to be dealt to them, and
    /// waits for the deal.
    void startHand();

    standin::Table& serverTable() const { return *serverTable_; }
    template <class T = GameBitmapTable>
    T& table() const {
        T* current = screen<T>();
        if (!current) notAtTable();
        return *current;
    }
    Seat mySeat() { return serverTable().seatOf(account()); }
    /// Whether the control bar shows a button with this caption.
    bool offers(std::string_view caption) const;
    /// Taps the part of a card, or of any node, that nothing covers; false when there is none.
    bool tapUncovered(const Node& node);
    /// Taps cards of the player's hand row until exactly these are selected.
    void select(const BaseCardSuite& wanted);
    /// Every card that lies face up, by code.
    std::vector<int> faceUpCards() const;
    /// Holds the table still and runs frames until the screen has caught up and come to rest.
    void pauseTable();
    void expectCashAgrees();
    /// Gives the seat's player this much cash between hands, and tells the screens.
    void setCash(Seat seat, int money);
    /// Sends the event from the server and lets the table take it in.
    void announce(const Packet& event, double seconds = 0.5) {
        push(event);
        wait(seconds);
    }
    /// Announces each event in turn: each is turned down whole, asking once for the table's state and
    /// leaving what `describe` sees as it was.
    void expectEachRefused(std::span<const Packet> events, const std::function<std::string()>& describe);

private:
    [[noreturn]] void notAtTable() const;

    standin::Table* serverTable_ = nullptr;
};

}  // namespace pelvaro

#pragma once

#include <array>
#include <deque>

#include "standin/table/Table.h"

namespace pelvaro::standin {

/// Keys of `Account::numbers`.
inline constexpr auto kWins = "table.wins";
inline constexpr auto kLosses = "table.losses";
/// Hands that ended with the money as it was: neither won nor lost.
inline constexpr auto kDraws = "table.draws";
inline constexpr auto kMillisPlayed = "table.millis";

/// The stakes that a type of room offers, lowest first.
std::array<int, kBetOptionCount> stakesOf(RoomTypes type);
/// The most players that a table of this game admits in this room.
int seatsOf(GameId game, int room);
bool areFriends(const Account& viewer, const Account& other);

/// Every table. It answers the requests that seat a player and those made at a table.
class Tables : public Feature {
public:
    static constexpr int kTablesPerRoom = 12;
    /// Of the one locked table in each room.
    static constexpr auto kPassword = "1234";
    using DealerFactory = std::function<std::unique_ptr<Dealer>(Table&)>;

    explicit Tables(Server& server);

    /// The tables of a room, with ids from 1, in varied states.
    std::deque<Table>& inRoom(GameId game, int room);
    Table* find(GameId game, int room, int id);
    /// Null for a player who is at none.
    Table* tableOf(const Account& account);
    /// A table for a player who does not mind which; null when they can afford none.
    Table* suggest(const Account& account, GameId game, int room);
    /// Seats the client, or tells it why not.
    void join(Client& client, Table* table, const std::string& password);
    /// Asks `guest` to join the table, in `inviter`'s name.
    static void invite(const Client& guest, const Table& table, const std::string& inviter);
    /// Told whenever what the lobby lists of a table changes.
    void onChanged(std::function<void(const Table&)> listener) { listeners_.push_back(std::move(listener)); }
    /// Registers a request that has a meaning at a table.
    void onAtTable(Request request, std::function<void(Table&, Seat, BufferReader&)> handler);
    /// For tests: deals this game in the place of its own dealer.
    void setDealerFactory(GameId game, DealerFactory factory) { factories_[game] = std::move(factory); }

    void onArrived(Client& client, Arrival arrival) override;

    // For the tables.

    std::unique_ptr<Dealer> dealerFor(Table& table);
    /// One who is at no table; null when all are.
    Account* idleComputer();
    void announce(const Table& table);

private:
    void answerSeating();
    void answerAtTable();
    void joinByStake(Client& client, int stake);
    void joinFriend(Client& client, const std::string& name);

    std::map<std::pair<GameId, int>, std::deque<Table>> rooms_;
    std::map<GameId, DealerFactory> factories_;
    std::vector<std::function<void(const Table&)>> listeners_;
};

}  // namespace pelvaro::standin

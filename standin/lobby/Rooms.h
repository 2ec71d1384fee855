#pragma once

#include <map>

#include "standin/Server.h"

namespace pelvaro::standin {

class Table;

/// A game's lobby: entering and leaving it, its rooms, and what it lists of their tables and players.
class Rooms : public Feature {
public:
    /// How long a player may look around before somebody invites them.
    static constexpr double kSecondsBeforeOffer = 45;

    explicit Rooms(Server& server);

private:
    void joinGame(Client& client, GameId game);
    void joinRoom(Client& client, BufferReader& in);
    void writeTables(const Client& client, Packet& out);
    int fillOf(GameId game, int room);
    void listPlayers(const Client& client);
    void offerTable(const Client& client);
    void tellLobby(const Table& table);

    std::map<const Client*, TimerId> offers_;
};

}  // namespace pelvaro::standin

/*
 * Moves clients between games and rooms and keeps their view of the tables current. JoinGame and
 * JoinRoom set the screen, game and room on the client, and isInRoom() reads these three to decide
 * who may ask for tables or players and who hears of changes. Tables reports a changed table to
 * tellLobby(), which sends it on in the same layout as the full list. Offers of a table run on a
 * timer and check the client again when it ends.
 */
#include "standin/lobby/Rooms.h"

#include <algorithm>

#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

/// The rooms under the tab that shows this type.
std::vector<int> roomsOf(RoomTypes type) {
    // No list may be empty: joinRoom() falls back on the first room.
    if (type == RoomTypes::Solo) return {41, 42, 43, 44};
    if (type == RoomTypes::Random) return {81};
    return {1, 2, 3, 4, 5, 31, 32, 36};
}

bool isInRoom(const Client& client) {
    return client.screen == Screen::Lobby && client.game && client.room;
}

void writeTable(Packet& out, const Table& table) {
    const int locked = table.password().empty() ? 0 : 0x40;
    const int running = table.isRunning() ? 0x80 : 0;
    out.byte(table.id()).int32(table.stake());
    // Bits 0 to 2 hold the players and bits 3 to 5 the seats, each capped at 7 to stay within
    // three bits. Three players at a locked table for four that is not running give 3 + 32 + 64 =
    // 99.
    out.byte(std::min(table.playerCount(), 7) | std::min(table.capacity(), 7) << 3 | locked | running);
}

}  // namespace

Rooms::Rooms(Server& server) : Feature(server) {
    server.on(Request::JoinGame,
              [this](Client& client, BufferReader& in) { joinGame(client, in.readAs<GameId>()); });
    server.on(Request::JoinRoom, [this](Client& client, BufferReader& in) { joinRoom(client, in); });
    server.on(Request::LeaveRoom, [](Client& client, BufferReader&) { client.room.reset(); });
    server.on(Request::LeaveGame, [](Client& client, BufferReader&) {
        client.screen = Screen::Main;
        client.game.reset();
        client.room.reset();
        client.send(Packet(Event::LeaveGameSuccess));
    });
    server.onIf(Request::GetTables, isInRoom, [this](Client& client, BufferReader&) {
        Packet out(Event::TableList);
        writeTables(client, out);
        client.send(out);
    });
    server.onIf(Request::GetPlayersInRoom, isInRoom,
                [this](Client& client, BufferReader&) { listPlayers(client); });
    server.on(Request::GetOfferRandomTable, [this](Client& client, BufferReader&) {
        // A new request replaces the pending offer, so asking repeatedly starts the wait again and
        // does not pile up invitations.
        server_.cancel(offers_[&client]);
        offers_[&client] = server_.after(kSecondsBeforeOffer, [this, &client] { offerTable(client); });
    });
    server.find<Tables>().onChanged([this](const Table& table) { tellLobby(table); });
}

void Rooms::joinGame(Client& client, GameId game) {
    client.screen = game == GameId::Xeng ? Screen::SideGame : Screen::Lobby;
    client.game = game;
    // A room belongs to the game chosen before, and until a new one is joined isInRoom() stays
    // false.
    client.room.reset();
    client.send(Packet(Event::JoinGameSuccess, game));
}

void Rooms::joinRoom(Client& client, BufferReader& in) {
    const auto game = in.readAs<GameId>();
    const auto rooms = roomsOf(in.readAs<RoomTypes>());
    const int wanted = in.readByte();
    client.screen = Screen::Lobby;
    client.game = game;
    // A room that is not under this tab is replaced by the tab's first. The reply names the room
    // really joined.
    client.room = std::ranges::count(rooms, wanted) > 0 ? wanted : rooms.front();

    Packet out(Event::RoomJoined);
    out.bytes(*client.room, rooms.size());
    for (const int room : rooms) out.bytes(fillOf(game, room), room);
    writeTables(client, out);
    client.send(out);
}

void Rooms::writeTables(const Client& client, Packet& out) {
    if (!isValidGameId(*client.game)) {
        // Stands for the number of tables, so the packet keeps its form for a game without any.
        out.byte(0);
        return;
    }
    const auto& tables = server_.find<Tables>().inRoom(*client.game, *client.room);
    out.byte(tables.size()).each(tables, writeTable);
}

// The tables are much alike, so the lower rooms also count a crowd of onlookers.
int Rooms::fillOf(GameId game, int room) {
    if (!isValidGameId(game)) return 0;
    int players = 0;
    for (const Table& table : server_.find<Tables>().inRoom(game, room)) players += table.playerCount();
    // Room 2 gets 78 - 32 = 46 and room 32 the same, as only the last digit counts; from digit 5
    // on it is 0.
    const int onlookers = std::max(0, 78 - 16 * (room % 10));
    // Full tables add 50. Multiplying first keeps the integer division from giving 0 for a partly
    // filled room.
    return std::min(100, onlookers + 50 * players / (Tables::kTablesPerRoom * seatsOf(game, room)));
}

void Rooms::listPlayers(const Client& client) {
    constexpr std::size_t kListed = 8;
    auto players = server_.accounts().computers();
    players.resize(std::min(players.size(), kListed));
    Packet out(Event::PlayersInRoom);
    for (const Account* player : players) {
        const bool free = server_.find<Tables>().tableOf(*player) == nullptr;
        out.string(player->name).int32(player->money);
        out.bytes(player->avatar, free, areFriends(client.account(), *player));
    }
    client.send(out);
}

void Rooms::offerTable(const Client& client) {
    // The client may have left the room or sat down while the timer ran.
    if (!isInRoom(client)) return;
    auto& tables = server_.find<Tables>();
    const Table* table = tables.suggest(client.account(), *client.game, *client.room);
    if (const Account* host = tables.idleComputer(); table && host)
        Tables::invite(client, *table, host->name);
}

void Rooms::tellLobby(const Table& table) {
    Packet update(Event::TableUpdate);
    writeTable(update, table);
    for (const Client* client : server_.clients())
        if (isInRoom(*client) && client->game == table.game() && client->room == table.room())
            client->send(update);
}

}  // namespace pelvaro::standin

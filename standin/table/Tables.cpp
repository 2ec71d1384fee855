/*
 * Owns the tables and routes clients to them. Requests to sit down each choose a table in their
 * own way and end in `join`, which alone decides on refusals; requests made at a table pass
 * through `onAtTable`, which finds the seat first. Who sits where is recorded only in the tables,
 * so `tableOf` searches them and there is no index to keep in step. Handlers registered later are
 * asked earlier, which makes the order in the constructor matter.
 */
#include "standin/table/Tables.h"

#include <algorithm>

#include "standin/table/Dealer.h"

namespace pelvaro::standin {
namespace {

constexpr int kFirstRoom = 1;
constexpr int kFirstRandomRoom = 81;

// The values go to the client in `JoinTableFailure`, so they cannot be renumbered on this side
// alone.
enum class JoinRefusal : std::int8_t { Full = 1, NoMoney = 2, WrongPassword = 4 };

/// The same mix in every room, shifted by its id: empty tables, waiting ones, hands under way, one lock.
TableSetup setupOf(GameId game, int room, int id) {
    constexpr int kLockedId = 6;
    const int capacity = seatsOf(game, room);
    // In room 1 with four seats, table 3 gets (21 + 1) % 5 = 2 computers and is running, as 3
    // divides by 3; table 4 gets 29 % 5 = 4, which is full, so it runs as well. Table 1 keeps
    // exactly one seat free.
    const int computers = id == 1 ? capacity - 1 : (id * 7 + room) % (capacity + 1);
    // Two neighbouring ids share a stake: 1 and 2 have the lowest, 11 and 12 the sixth. Table 2
    // starts without computers, so that each room begins with an empty table.
    return {.stake = stakesOf(getRoomTypeById(room))[(id - 1) / 2],
            .capacity = capacity,
            .password = id == kLockedId ? Tables::kPassword : "",
            .computers = id == kLockedId ? 1
                         : id == 2       ? 0
                                         : computers,
            .fillTo = capacity,
            .running = id > 2 && id != kLockedId && computers >= 2 && (computers == capacity || id % 3 == 0)};
}

}  // namespace

std::array<int, kBetOptionCount> stakesOf(RoomTypes type) {
    if (type == RoomTypes::Rich)
        return {5'000, 10'000, 15'000, 20'000, 30'000, 50'000, 100'000, 200'000, 500'000};
    if (type == RoomTypes::Vip)
        return {10'000, 15'000, 30'000, 50'000, 100'000, 150'000, 200'000, 500'000, 1'000'000};
    return {100, 200, 500, 1'000, 2'000, 5'000, 10'000, 20'000, 50'000};
}

int seatsOf(GameId game, int room) {
    return getRoomTypeById(room) == RoomTypes::Solo ? 2 : getNumberOfSeats(game);
}

// Goes by the viewer's own list and compares names, so it can hold in one direction only. An
// account without such a list has no friends.
bool areFriends(const Account& viewer, const Account& other) {
    const auto friends = viewer.lists.find("friends");
    return friends != viewer.lists.end() && std::ranges::count(friends->second, other.name) > 0;
}

Tables::Tables(Server& server) : Feature(server) {
    answerSeating();
    answerAtTable();
    // Registered last, so asked first: a game may give any request its own meaning.
    for (int id = INT8_MIN; id <= INT8_MAX; ++id) {
        server.onAttempt(id, [this](Client& client, BufferReader& in) {
            Table* table = tableOf(client.account());
            // False passes the request on to the handlers registered earlier, so a dealer must
            // claim only what it has dealt with.
            return table && table->offerToDealer(table->seatOf(client.account()), in);
        });
    }
}

// Creates the tables on first use; later calls find all 12 and skip the loop. Neither growing a
// deque at its end nor inserting into the map moves existing tables, so references to them stay
// valid, which delayed calls such as the one in `TableTalk::invite` rely on. The table with a
// given id is at index id - 1.
std::deque<Table>& Tables::inRoom(GameId game, int room) {
    std::deque<Table>& tables = rooms_[{game, room}];
    for (int id = static_cast<int>(tables.size()) + 1; id <= kTablesPerRoom; ++id)
        tables.emplace_back(*this, server_, game, room, id, setupOf(game, room, id));
    return tables;
}

Table* Tables::find(GameId game, int room, int id) {
    // The game and id are checked before `inRoom` is called, so a request with a wrong one creates
    // no tables.
    return isValidGameId(game) && id >= 1 && id <= kTablesPerRoom ? &inRoom(game, room)[id - 1] : nullptr;
}

Table* Tables::tableOf(const Account& account) {
    for (auto& room : rooms_)
        for (Table& table : room.second)
            if (table.seatOf(account) != kNoSeat) return &table;
    return nullptr;
}

Table* Tables::suggest(const Account& account, GameId game, int room) {
    if (!isValidGameId(game)) return nullptr;
    // Takes the lowest id that fits. Tables with a password are passed over, since the player has
    // not been asked for one.
    for (Table& table : inRoom(game, room))
        if (table.playerCount() < table.capacity() && table.password().empty() && table.admits(account))
            return &table;
    return nullptr;
}

void Tables::join(Client& client, Table* table, const std::string& password) {
    const auto refuse = [&](JoinRefusal why) { client.send(Packet(Event::JoinTableFailure, why)); };
    // Comes before every refusal: a seated client is told of the table it has, even if it asked
    // for another, and so never gets a second seat.
    if (Table* present = tableOf(client.account())) {
        // The same request again, after a lost answer.
        client.screen = Screen::Table;
        return client.send(
            Packet(Event::JoinTableSuccess).bytes(present->game(), present->room(), present->id()));
    }
    if (!table) return client.send(Packet(Event::NoTableFound));
    // A password sent to a table without one is ignored.
    if (password != table->password() && !table->password().empty())
        return refuse(JoinRefusal::WrongPassword);
    if (!table->admits(client.account())) return refuse(JoinRefusal::NoMoney);
    if (!table->join(client)) refuse(JoinRefusal::Full);
}

void Tables::invite(const Client& guest, const Table& table, const std::string& inviter) {
    guest.send(
        Packet(Event::Invitation).bytes(table.room(), table.id()).int32(table.stake()).string(inviter));
}

void Tables::joinByStake(Client& client, int stake) {
    const GameId game = client.game.value_or(GameId::None);
    // Joining a null table gives the usual answers: the present table for someone already seated,
    // otherwise `NoTableFound`.
    if (!isValidGameId(game) || stake <= 0) return join(client, nullptr, {});
    std::deque<Table>& tables = inRoom(game, kFirstRandomRoom);
    auto table = std::ranges::find_if(
        tables, [&](Table& it) { return it.isLive() && it.stake() == stake && it.hasRoom(); });
    // No live table plays for this stake with a seat free, so one that is not in use is set up for
    // it, with computers in all seats but one.
    if (table == tables.end()) table = std::ranges::find(tables, false, &Table::isLive);
    if (table == tables.end()) return join(client, nullptr, {});
    const int seats = getNumberOfSeats(game);
    if (!table->isLive())
        table->setUp({.stake = stake, .capacity = seats, .computers = seats - 1, .fillTo = seats});
    join(client, &*table, {});
}

// A computer player is wherever a friend looks for them.
void Tables::joinFriend(Client& client, const std::string& name) {
    Account* other = server_.accounts().find(name);
    Table* table = other ? tableOf(*other) : nullptr;
    if (other && other->computer && !table) {
        const GameId game = client.game && isValidGameId(*client.game) ? *client.game : GameId::TLMN;
        // Keeps the first match, because `!table` is false from then on.
        for (Table& empty : inRoom(game, kFirstRoom))
            if (!table && empty.playerCount() == 0 && empty.admits(client.account())) table = &empty;
    }
    if (!table) return client.send(Packet(Event::JoinFriendFailure));
    join(client, table, {});
    // `join` may have refused or found the client seated elsewhere, so the computer is added only
    // if the table is live. A friend who already sits somewhere, here included, is left there.
    if (table->isLive() && other->computer && !tableOf(*other)) table->addComputer(other);
}

void Tables::answerSeating() {
    const auto gameOf = [](const Client& client) { return client.game.value_or(GameId::None); };
    server_.on(Request::JoinTable, [=, this](Client& client, BufferReader& in) {
        Table* table = find(gameOf(client), client.room.value_or(kFirstRoom), in.readByte());
        join(client, table, in.isReadable() ? in.readString() : "");
    });
    server_.on(Request::QuickJoinTable, [=, this](Client& client, BufferReader& in) {
        // Read in a statement of its own: C++ leaves the order in which arguments are evaluated
        // open, so two reads in one call could swap room and id.
        const int room = in.readByte();
        Table* table = find(gameOf(client), room, in.readByte());
        join(client, table, table ? table->password() : "");  // an invitation opens the lock
    });
    server_.on(Request::AutoFindTable, [=, this](Client& client, BufferReader&) {
        join(client, suggest(client.account(), gameOf(client), client.room.value_or(kFirstRoom)), {});
    });
    server_.on(Request::JoinRandomRoom,
               [this](Client& client, BufferReader& in) { joinByStake(client, in.readInt32()); });
    server_.on(Request::JoinFriendTable,
               [this](Client& client, BufferReader& in) { joinFriend(client, in.readString()); });
}

void Tables::onAtTable(Request request, std::function<void(Table&, Seat, BufferReader&)> handler) {
    server_.onAttempt(request, [this, handler = std::move(handler)](Client& client, BufferReader& in) {
        Table* table = tableOf(client.account());
        if (table) handler(*table, table->seatOf(client.account()), in);
        // False when the client is at no table, which lets a general handler answer, such as the
        // one that sends a stale table screen to the lobby.
        return table != nullptr;
    });
}

void Tables::answerAtTable() {
    // A screen whose player was removed while it was away is sent back to the lobby.
    server_.on(Request::GetGameTableInfor,
               [](Client& client, BufferReader&) { client.send(Packet(Event::LeaveTableSuccess)); });
    server_.onIf(
        Request::LeaveTable, [](const Client& client) { return client.screen == Screen::Lobby; },
        [](Client& client, BufferReader&) { client.send(Packet(Event::LeaveTableSuccess)); });

    onAtTable(Request::GetGameTableInfor, [](Table& table, Seat seat, BufferReader&) { table.load(seat); });
    onAtTable(Request::Syn, [](Table& table, Seat seat, BufferReader& in) {
        table.checkSync(seat, in.readUnsignedByte());
    });
    onAtTable(Request::PingMessage,
              [](Table& table, Seat seat, BufferReader&) { table.send(seat, Packet(Event::SyncMatched)); });
    onAtTable(Request::LeaveTable, [](Table& table, Seat seat, BufferReader&) { table.remove(seat); });
    onAtTable(Request::SetPlayerStatus, [](Table& table, Seat seat, BufferReader&) { table.ready(seat); });
    onAtTable(Request::Continue,
              [](Table& table, Seat seat, BufferReader&) { table.continueAfterHand(seat); });
    onAtTable(Request::DealCard, [](Table& table, Seat seat, BufferReader&) { table.start(seat); });
    onAtTable(Request::SetupTable, [](Table& table, Seat seat, BufferReader& in) {
        const int stake = in.readInt32();
        const int capacity = in.readByte();
        table.change(seat, stake, capacity, in.readString());
    });
}

void Tables::onArrived(Client& client, Arrival arrival) {
    Table* table = tableOf(client.account());
    if (!table) {
        // A client that reconnects may still show a table that no longer seats it, and this makes
        // it leave.
        if (arrival == Arrival::Reconnect) client.send(Packet(Event::LeaveTableSuccess));
        return;
    }
    const Seat seat = table->seatOf(client.account());
    table->at(seat)->idleSince = server_.now();
    // After a new login the client has to load the table afresh; a resumed connection keeps its
    // state.
    if (arrival == Arrival::Login) table->at(seat)->loaded = false;
    table->send(seat, Packet(Event::SyncRequest));
}

std::unique_ptr<Dealer> Tables::dealerFor(Table& table) {
    const auto own = factories_.find(table.game());
    return own == factories_.end() ? makeDealer(table) : own->second(table);
}

Account* Tables::idleComputer() {
    std::vector<Account*> idle = server_.accounts().computers();
    std::erase_if(idle, [this](const Account* account) { return tableOf(*account) != nullptr; });
    // The empty list is tested first, as it would otherwise ask for a number between 0 and -1.
    return idle.empty() ? nullptr : idle[server_.between(0, static_cast<int>(idle.size()) - 1)];
}

void Tables::announce(const Table& table) {
    // A listener must not register another from inside this call, since growing the vector would
    // invalidate the loop.
    for (const auto& listener : listeners_) listener(table);
}

}  // namespace pelvaro::standin

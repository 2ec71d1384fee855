/*
 * Answers the requests about friends and keeps each account's friends and pending requests as
 * lists of names in `Account::lists`. A friendship stands in both accounts' lists, while a request
 * stands only with the one who was asked. The handlers change those lists through the small
 * helpers at the top, which keep a name from being added twice, and answer the client. The friend
 * list and the search both describe players through `writePlayer`, whose result depends on who is
 * looking.
 */
#include "standin/social/Friends.h"

#include <algorithm>

#include "core/net/wire/Packet.h"
#include "core/session/model/Text.h"
#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

constexpr auto kSeeded = "friends.seeded";
constexpr std::size_t kMostFound = 20;
/// Computer players, by their place among them, who befriend or ask a new player.
constexpr int kFirstFriends[] = {0, 1, 2, 5, 10, 16};
constexpr int kFirstRequests[] = {7, 13};

enum class Prospect : std::int8_t { Stranger = -1, Friend = 0, AsksToBeFriend = 1 };

std::vector<std::string>& listOf(Account& account, const char* key) {
    return account.lists[key];
}

// Uses `find` because `operator[]` would create a missing list, which a const account does not
// allow; no list counts as not containing the name.
bool contains(const Account& account, const char* key, const std::string& name) {
    const auto found = account.lists.find(key);
    return found != account.lists.end() && std::ranges::count(found->second, name) > 0;
}

void addName(Account& account, const char* key, const std::string& name) {
    if (!contains(account, key, name)) listOf(account, key).push_back(name);
}

void removeName(Account& account, const char* key, const std::string& name) {
    std::erase(listOf(account, key), name);
}

}  // namespace

Friends::Friends(Server& server) : Feature(server) {
    server.on(Request::GetFriend, [this](Client& client, BufferReader&) { sendList(client); });
    server.on(Request::FriendSearchByUsername,
              [this](Client& client, BufferReader& in) { search(client, in.readString()); });
    server.on(Request::FriendRequestAccept,
              [this](Client& client, BufferReader& in) { accept(client, in.readString()); });
    server.on(Request::FriendRequestReject,
              [this](Client& client, BufferReader& in) { reject(client, in.readString()); });
    server.on(Request::FriendRequest,
              [this](Client& client, BufferReader& in) { ask(client, in.readString()); });
    server.on(Request::RemoveFriend,
              [this](Client& client, BufferReader& in) { remove(client, in.readString()); });
}

void Friends::onArrived(Client& client, Arrival) {
    Account& account = client.account();
    if (account.computer || account.numbers[kSeeded]) return;
    account.numbers[kSeeded] = 1;
    const auto computers = server_.accounts().computers();
    // Wraps the place so that a short list still yields a player: with 12 computer players, place
    // 16 picks the one at 4. There must be at least one.
    const auto at = [&](int place) { return computers[static_cast<std::size_t>(place) % computers.size()]; };
    for (const int place : kFirstFriends) {
        addName(account, kFriends, at(place)->name);
        addName(*at(place), kFriends, account.name);
    }
    // Only the new player's list changes here; the friendship is made on both sides once they
    // accept.
    for (const int place : kFirstRequests) addName(account, kRequests, at(place)->name);
}

// Computer players are online two times in three, and some of those are at a game.
void Friends::writePlayer(Packet& out, const Account& viewer, const Account& player) {
    const Client* client = server_.clientOf(player);
    const Table* table = server_.find<Tables>().tableOf(player);
    // A seat at a table overrides the id rule: computer player 5 (5 % 3 = 2) is offline until it
    // sits at one. Anybody else needs a connected client.
    const bool online = player.computer ? player.id % 3 != 2 || table : client && client->isConnected();
    GameId game = table ? table->game() : GameId::None;
    // Applies to online computer players without a table: id 13 (13 % 4 = 1) is shown in this
    // game, id 4 is shown in none.
    if (player.computer && online && !table && player.id % 4 == 1) game = GameId::TLMN;
    Prospect prospect = Prospect::Stranger;
    if (contains(viewer, Friends::kFriends, player.name)) prospect = Prospect::Friend;
    // Tested last, so a pending request wins over a friendship if the name is in both lists.
    if (contains(viewer, Friends::kRequests, player.name)) prospect = Prospect::AsksToBeFriend;
    out.bytes(online, prospect).int32(player.money).string(player.name).bytes(player.avatar, game);
}

void Friends::sendList(Client& client) {
    Account& me = client.account();
    Packet out(Event::FriendList);
    // Requests go out before friends, and a name that no longer finds an account is left out.
    for (const char* key : {kRequests, kFriends})
        for (const std::string& name : listOf(me, key))
            if (const Account* player = server_.accounts().find(name)) writePlayer(out, me, *player);
    client.send(out);
}

void Friends::search(Client& client, const std::string& text) {
    // Both texts are lowered before comparing, and the match may be anywhere in the name. An empty
    // text matches every name, so it yields the first accounts up to the limit.
    const std::string wanted = toLowerCase(text);
    Packet out(Event::FriendSearchResult);
    std::size_t found = 0;
    for (const Account& player : server_.accounts().all()) {
        if (found == kMostFound || &player == &client.account()) continue;
        if (toLowerCase(player.name).find(wanted) == std::string::npos) continue;
        writePlayer(out, client.account(), player);
        ++found;
    }
    client.send(out);
}

void Friends::accept(Client& client, const std::string& name) {
    Account& me = client.account();
    Account* other = server_.accounts().find(name);
    // A friendship needs a pending request from that very name; otherwise no list changes.
    if (!other || !contains(me, kRequests, name))
        return client.send(Packet(Event::FriendRemoved).string(name));
    removeName(me, kRequests, name);
    addName(me, kFriends, other->name);
    addName(*other, kFriends, me.name);
    client.send(Packet(Event::FriendAccepted).string(name));
}

void Friends::reject(Client& client, const std::string& name) {
    removeName(client.account(), kRequests, name);
    client.send(Packet(Event::FriendRemoved).string(name));
}

void Friends::ask(Client& client, const std::string& name) {
    Account& me = client.account();
    Account* other = server_.accounts().find(name);
    // Sent before the name is checked, so an unknown name and the player's own get the same
    // answer.
    client.send(Packet(Event::FriendRequestSent));
    if (!other || other == &me) return;
    // Someone who is not a computer player has to decide, so the request just waits in their list,
    // once however often it is sent.
    if (!other->computer) return addName(*other, kRequests, me.name);
    addName(me, kFriends, other->name);
    addName(*other, kFriends, me.name);
    // The computer player may have been one of those who asked at the start; its request is now
    // settled and must not be listed beside the friendship.
    removeName(me, kRequests, other->name);
}

void Friends::remove(Client& client, const std::string& name) {
    Account& me = client.account();
    removeName(me, kFriends, name);
    // The player's own side is cleared even if the other account cannot be found.
    if (Account* other = server_.accounts().find(name)) removeName(*other, kFriends, me.name);
    client.send(Packet(Event::FriendRemoved).string(name));
}

}  // namespace pelvaro::standin

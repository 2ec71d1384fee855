#include "standin/social/Boards.h"

#include <algorithm>

#include "core/net/wire/Packet.h"
#include "core/session/model/LeaderBoards.h"
#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

constexpr std::size_t kSentRows = 25;
constexpr int kLeading = 2;

/// A computer player's score follows from its level and id, so the boards differ but stay the same.
int computerPoint(const Account& account, int board, int kind) {
    const int base = (10 + account.level) * ((account.id * 37 + board * 11) % 29 + 1);
    return kind == kLeading ? base * 3 : base / 2 + (account.id * 13 + board * 3) % 40;
}

/// The player's own wins count on every game's board; games played on the keen one.
int humanPoint(const Account& account, int board) {
    const auto number = [&](const char* key) {
        const auto found = account.numbers.find(key);
        return found != account.numbers.end() ? static_cast<int>(found->second) : 0;
    };
    return board == 1 ? number(kWins) + number(kLosses) + number(kDraws) : number(kWins);
}

}  // namespace

Boards::Boards(Server& server) : Feature(server) {
    server.on(Request::GetChampionList, [this](Client& client, BufferReader&) { sendChampions(client); });
    server.on(Request::GetTopPlayer, [this](Client& client, BufferReader& in) {
        const int board = in.readByte();
        sendRanking(client, board, in.readByte());
    });
    server.on(Request::GetTopRichest, [this](Client& client, BufferReader&) { sendRichest(client); });
}

std::vector<Boards::Entry> Boards::ranking(int board, int kind) {
    std::vector<Entry> entries;
    for (const Account& account : server_.accounts().all()) {
        const int point = account.computer ? computerPoint(account, board, kind) : humanPoint(account, board);
        if (point > 0) entries.push_back({&account, point});
    }
    std::ranges::stable_sort(entries, std::greater{}, &Entry::point);
    return entries;
}

void Boards::sendChampions(Client& client) {
    Packet out(Event::ChampionList);
    for (int board = 0; board < std::ssize(kLeaderBoards); ++board) {
        std::vector<Entry> entries = ranking(board, kLeading);
        if (board == 0) {
            const auto& all = server_.accounts().all();
            const auto richest = std::ranges::max_element(all, {}, &Account::money);
            out.byte(board).string(richest->name);
        } else {
            out.byte(board).string(entries.empty() ? "" : entries.front().account->name);
        }
    }
    client.send(out);
}

void Boards::sendRanking(Client& client, int board, int kind) {
    const std::vector<Entry> entries = ranking(board, kind);
    const Account& me = client.account();
    const auto mine = std::ranges::find(entries, &me, &Entry::account);
    const int myPosition = mine == entries.end() ? -1 : static_cast<int>(mine - entries.begin());
    const int myScore = humanPoint(me, board);
    Packet out(Event::TopPlayers);
    out.int32(0).int32(myScore).int32(myPosition).byte(0);
    for (std::size_t i = 0; i < entries.size() && i < kSentRows; ++i) {
        const Account& player = *entries[i].account;
        out.string(player.name)
            .int32(entries[i].point)
            .byte(player.avatar)
            .int32(player.level)
            .int32(player.money)
            .byte(areFriends(me, player));
    }
    client.send(out);
}

void Boards::sendRichest(Client& client) {
    std::vector<const Account*> players;
    for (const Account& account : server_.accounts().all()) players.push_back(&account);
    std::ranges::stable_sort(players, std::greater{}, &Account::money);
    const Account& me = client.account();
    const auto mine = std::ranges::find(players, &me);
    Packet out(Event::TopRichest);
    out.int32(static_cast<int>(mine - players.begin())).byte(0);
    for (std::size_t i = 0; i < players.size() && i < kSentRows; ++i)
        out.string(players[i]->name)
            .int32(players[i]->money)
            .byte(players[i]->avatar)
            .byte(areFriends(me, *players[i]));
    client.send(out);
}

}  // namespace pelvaro::standin

#include "standin/social/Boards.h"

#include <algorithm>

#include "core/net/wire/Packet.h"
#include "core/session/model/LeaderBoards.h"
#include "core/session/model/Money.h"
#include "standin/table/Records.h"
#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

constexpr std::size_t kSentRows = 25;
constexpr int kLeading = 2;
constexpr int kKeenBoard = 1;

/// The game whose best players a board ranks; none for the richest and the keenest.
GameId gameOf(int board) {
    return board >= 0 && board < std::ssize(kLeaderBoards) ? kLeaderBoards[board].game : GameId::None;
}

/// Every player's score, from the same record that their profile shows: the hands played on the keen board,
/// the wins in its game on the others; all told on the leading boards, today's on the rising ones.
int pointOf(const Account& account, int board, int kind, std::int64_t now) {
    const bool leading = kind == kLeading;
    if (board == kKeenBoard)
        return clampMoney(leading ? totalOf(account).played : todayOf(account, now).played);
    const GameId game = gameOf(board);
    if (game == GameId::None) return 0;
    return clampMoney(leading ? recordOf(account, game).wins : todayOf(account, game, now).wins);
}

/// The level that a game's board shows is the one of the player's record in that game.
int levelOn(const Account& account, int board) {
    const GameId game = gameOf(board);
    return game == GameId::None ? account.level : levelOf(recordOf(account, game));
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
    // A board asked for on a new day finds the regulars with that day's hands.
    recordTodaysHands(server_.accounts(), server_.seed(), server_.now());
    std::vector<Entry> entries;
    for (const Account& account : server_.accounts().all()) {
        const int point = pointOf(account, board, kind, server_.now());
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
    const int myScore = pointOf(me, board, kind, server_.now());
    Packet out(Event::TopPlayers);
    out.int32(0).int32(myScore).int32(myPosition).byte(0);
    for (std::size_t i = 0; i < entries.size() && i < kSentRows; ++i) {
        const Account& player = *entries[i].account;
        out.string(player.name)
            .int32(entries[i].point)
            .byte(player.avatar)
            .int32(levelOn(player, board))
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

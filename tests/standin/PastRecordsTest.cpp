// The computer players come to the tables with a past: a record in every game that agrees with itself, with
// the boards that rank them and with the profiles that show it.

#include <gmock/gmock.h>

#include "core/net/wire/Packet.h"
#include "core/session/model/LeaderBoards.h"
#include "standin/Server.h"
#include "standin/table/Records.h"
#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

// The second byte of a GetTopPlayer request: 2 asks for the ranking over whole records, 1 for the
// ranking over today's hands alone.
constexpr int kLeading = 2;
constexpr int kRising = 1;

// Keeps a copy of each event the server sends, so that a test can decode the answer as a client
// would.
struct RecordingLink : Link {
    void send(const QZEvent& event) override { events.push_back(event); }
    void close() override {}

    std::vector<QZEvent> events;
};

/// One game of a profile's achievements, as the screen reads it.
struct Shown {
    int wins = 0;
    int games = 0;
    int best = 0;
    int percent = 0;
    int level = 0;
    int rank = 0;
};

// One line of a leader board. On a board of GameId::None the points are hands played, on a game's
// own board they are wins.
struct Row {
    std::string name;
    int point = 0;
    int level = 0;
};

bool hasDraws(GameId game) {
    return game == GameId::Cotuong || game == GameId::Coup || game == GameId::XiDzach ||
           game == GameId::Maubinh || game == GameId::NewMaubinh;
}

class PastRecords : public testing::Test {
protected:
    PastRecords() {
        // The members below are initialized before this body runs, so the account that logs in
        // here already exists.
        server.connect(link);
        server.receive(link, Packet(Request::Login, "lan", "bi_mat", "device"));
    }

    /// The last event that answered `request`.
    BufferReader answer(const Packet& request) {
        // Drops what earlier requests and the login left behind, so that whatever is in the list
        // afterwards was sent while this request was handled.
        link.events.clear();
        server.receive(link, request);
        EXPECT_FALSE(link.events.empty());
        return BufferReader(link.events.back());
    }
    std::map<GameId, Shown> achievementsOf(const std::string& name) {
        std::map<GameId, Shown> shown;
        BufferReader in = answer(Packet(Request::GetPlayerAchievement).string(name));
        // The answer carries no count: entries of one byte and ten 32-bit numbers follow each
        // other until the bytes run out. The reads whose result is dropped must stay, or every
        // later field would be taken from the wrong place.
        while (in.remaining() > 0) {
            const auto game = static_cast<GameId>(in.readByte());
            Shown& one = shown[game];
            one.wins = in.readInt32();
            one.games = in.readInt32();
            in.readInt32();
            one.best = in.readInt32();
            one.percent = in.readInt32();
            one.level = in.readInt32();
            one.rank = in.readInt32();
            for (int badge = 0; badge < 3; ++badge) in.readInt32();
        }
        EXPECT_FALSE(in.hasOverrun());
        return shown;
    }
    /// My score, then the rows.
    std::pair<int, std::vector<Row>> ranking(int board, int kind) {
        BufferReader in = answer(Packet(Request::GetTopPlayer).byte(board).byte(kind));
        // Four fields come before the rows, and only the second, my score, is kept. The others are
        // read just to reach the first row.
        in.readInt32();
        const int myScore = in.readInt32();
        in.readInt32();
        in.readByte();
        std::vector<Row> rows;
        while (in.remaining() > 0) {
            Row& row = rows.emplace_back();
            row.name = in.readString();
            row.point = in.readInt32();
            in.readByte();
            row.level = in.readInt32();
            in.readInt32();
            in.readByte();
        }
        EXPECT_FALSE(in.hasOverrun());
        return {myScore, rows};
    }

    // Declared before the server so that it is destroyed after it; the account reference comes
    // last because it needs the server's accounts.
    RecordingLink link;
    Server server{{.seed = 7}};
    Account& account = server.accounts().create("lan", "bi_mat");
};

TEST_F(PastRecords, EveryComputerPlayersRecordAgreesWithItselfAndFollowsTheSeed) {
    for (const Account* player : server.accounts().computers()) {
        const GameRecord total = totalOf(*player);
        EXPECT_GT(total.wins, 0) << player->name;
        for (int id = 0; id < kGameIdCount; ++id) {
            const auto game = static_cast<GameId>(id);
            const GameRecord record = recordOf(*player, game);
            const std::string what = player->name + " in game " + std::to_string(id);
            // Losses are not stored in a record but are what wins and draws leave of the hands
            // played: 10 played with 6 won and 1 drawn means 3 lost. A negative rest would be an
            // impossible record.
            EXPECT_GE(record.played - record.wins - record.draws, 0) << what;
            EXPECT_TRUE(hasDraws(game) || record.draws == 0) << what;
            EXPECT_EQ(record.best > 0, record.wins > 0) << what;
            // The earnings add up all the wins, so they can't be less than the best single one.
            EXPECT_GE(record.earned, record.best) << what;
        }
        // The totals that the table's profile shows.
        const auto number = [&](const char* key) { return player->numbers.at(key); };
        // These numbers are kept in the account apart from the records of each game, and here the
        // losses are stored outright, so both sides must be changed together.
        EXPECT_EQ(number(kWins), total.wins) << player->name;
        EXPECT_EQ(number(kDraws), total.draws) << player->name;
        EXPECT_EQ(number(kLosses), total.played - total.wins - total.draws) << player->name;
    }

    // Every game's record of every computer player, in order.
    const auto recordsOf = [](Server& other) {
        std::vector<std::array<std::int64_t, 5>> records;
        for (const Account* player : other.accounts().computers()) {
            for (int id = 0; id < kGameIdCount; ++id) {
                const GameRecord r = recordOf(*player, static_cast<GameId>(id));
                records.push_back({r.wins, r.played, r.draws, r.earned, r.best});
            }
        }
        return records;
    };
    Server same{{.seed = 7}};
    Server other{{.seed = 8}};
    EXPECT_TRUE(recordsOf(same) == recordsOf(server));
    EXPECT_FALSE(recordsOf(other) == recordsOf(server));
    // Seed 8 would give a different past, as the comparison above shows, so a second past
    // replacing or joining the first would be noticed here.
    recordPastHands(same.accounts(), 8);
    EXPECT_TRUE(recordsOf(same) == recordsOf(server)) << "a past is given once";
    recordTodaysHands(same.accounts(), 7, same.now());
    EXPECT_TRUE(recordsOf(same) == recordsOf(server)) << "a day's hands are given once that day";
    // This changes the records of the server it is given, so it has to come after the comparisons
    // that expect them unchanged.
    recordTodaysHands(same.accounts(), 7, same.now() + kDayMillis);
    EXPECT_FALSE(recordsOf(same) == recordsOf(server)) << "and again the next day";
}

TEST_F(PastRecords, TheBoardsRankByTheRecordsThatTheProfilesShow) {
    for (int board = 1; board < std::ssize(kLeaderBoards); ++board) {
        const GameId game = kLeaderBoards[board].game;
        const auto [myScore, rows] = ranking(board, kLeading);
        // The account of the test has no made-up past and has not played yet, so it scores nothing
        // on any of these boards.
        EXPECT_EQ(myScore, 0) << board;
        ASSERT_GE(rows.size(), 10u) << "a full board, " << board;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const std::string what = kLeaderBoards[board].label + (" #" + std::to_string(i + 1));
            if (i > 0) {
                EXPECT_GE(rows[i - 1].point, row.point) << what;
            }
            if (game == GameId::None) {
                // This board counts hands over all games, so no single game of the profile can be
                // compared with it.
                EXPECT_EQ(row.point, totalOf(*server.accounts().find(row.name)).played) << what;
                continue;
            }
            const Shown shown = achievementsOf(row.name).at(game);
            EXPECT_EQ(row.point, shown.wins) << what;
            EXPECT_EQ(row.level, shown.level) << what;
            // Those with as many wins share the place of the first of them.
            const auto first = std::ranges::find(rows, row.point, &Row::point) - rows.begin();
            // Ranks count from 0 and skip after a tie: wins of 90, 80, 80 and 70 give the ranks 0,
            // 1, 1 and 3.
            EXPECT_EQ(shown.rank, first) << what;
        }
    }

    // The regulars have played some hands today, which the rising boards rank; a hand I win at Phỏm puts me
    // on Phỏm's rising board and on the keen one, and on no other game's.
    for (int board = 1; board < std::ssize(kLeaderBoards); ++board) {
        const GameId game = kLeaderBoards[board].game;
        const auto [myScore, rows] = ranking(board, kRising);
        EXPECT_EQ(myScore, 0) << board;
        // A game's rising board may be empty without failing here; only board 1 is held to a least
        // number of rows, after the loop.
        for (const Row& row : rows) {
            const Account& player = *server.accounts().find(row.name);
            const GameRecord today =
                game == GameId::None ? todayOf(player, server.now()) : todayOf(player, game, server.now());
            EXPECT_EQ(row.point, game == GameId::None ? today.played : today.wins)
                << row.name << " " << board;
            // Today's hands are part of the whole record, so a day can't show more wins than the
            // record does.
            EXPECT_LE(today.wins, (game == GameId::None ? totalOf(player) : recordOf(player, game)).wins);
        }
    }
    ASSERT_GE(ranking(1, kRising).second.size(), 10u) << "most regulars have been at a table today";
    // Asks the server again on each call, so it sees hands counted since the last one.
    const auto rising = [&](int board) {
        const auto rows = ranking(board, kRising).second;
        return std::ranges::find(rows, "lan", &Row::name) != rows.end();
    };
    // Taken before the hand is counted, to compare with the size afterwards.
    const std::size_t keen = ranking(1, kRising).second.size();
    // The positive amount makes this hand a win, which counts both for today and for the whole
    // record.
    countHand(account, GameId::Phom, 500, server.now());
    const auto [myScore, rows] = ranking(2, kRising);
    EXPECT_EQ(myScore, 1);
    EXPECT_TRUE(rising(2));
    // One hand today is enough for a place on board 1, and the new row is added without pushing
    // another off.
    EXPECT_EQ(ranking(1, kRising).second.size(), keen + 1);
    EXPECT_FALSE(rising(3)) << "a win at Phỏm is not one at Ba cây";
    // The account started with an empty record, so the single win in the profile is the hand
    // counted above.
    EXPECT_EQ(achievementsOf("lan").at(GameId::Phom).wins, 1);
}

}  // namespace
}  // namespace pelvaro::standin

// A table whose server goes on as if the player still had the seat that the table has let go.
#include "tests/support/TableFixture.h"

namespace pelvaro {
namespace {

/// Any game status, past every game's own.
constexpr int kStatuses = 16;
/// A hand's events, table sync and table information aside: deals, moves, finishes, a leave during a hand,
/// bets.
std::vector<std::int8_t> handEvents() {
    std::vector<std::int8_t> types{-2, 119, 120, 122};
    for (std::int8_t type = 26; type <= 50; ++type)
        if (Event{type} != Event::TableInfo) types.push_back(type);
    return types;
}

std::vector<GameId> tableGames() {
    std::vector<GameId> games;
    for (int id = 0; id < kGameIdCount; ++id)
        if (const GameId game{static_cast<std::int8_t>(id)}; isValidGameId(game)) games.push_back(game);
    return games;
}

class SeatlessTable : public TableFixture, public testing::WithParamInterface<GameId> {
protected:
    /// The seat's number, then more of it in place of every field: as seat, count, card or status.
    static Packet naming(std::int8_t type, Seat seat, int status) {
        Packet packet(type);
        if (status >= 0) packet.byte(status);
        for (int i = 0; i < 12; ++i) packet.byte(seat);
        return packet;
    }
};

TEST_P(SeatlessTable, TurnsAndMovesOfTheSeatILeftAreNobodysTurn) {
    ASSERT_NO_FATAL_FAILURE(sitDown(GetParam(), {.players = 2}));
    ASSERT_NO_FATAL_FAILURE(startHand());
    pauseTable();
    const Seat seat = mySeat();
    // Nothing gives the seat back: the table asks for itself in vain.
    for (const Request request : {Request::GetGameTableInfor, Request::Syn}) peer().silence(request);
    announce(Packet(Event::PlayerLeft).byte(seat));
    ASSERT_FALSE(table().getMe());

    for (int status = 0; status < kStatuses; ++status) {
        push(naming(static_cast<std::int8_t>(Event::TableSync), seat, status));
        for (const std::int8_t type : handEvents()) push(naming(type, seat, -1));
        wait(1);
        ASSERT_TRUE(screen<GameBitmapTable>()) << "status " << status;
    }
    EXPECT_FALSE(table().getMe());
    EXPECT_FALSE(table().isMyTurn());
}

INSTANTIATE_TEST_SUITE_P(Games, SeatlessTable, testing::ValuesIn(tableGames()),
                         [](const auto& info) { return "Game" + std::to_string(toInt(info.param)); });

}  // namespace
}  // namespace pelvaro

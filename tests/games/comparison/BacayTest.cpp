/*
 * Plays Bacay through the common table test, then drives its screen event by event. BacayScreen
 * seats four players, pauses the table and sends the dealer's events itself, so each test decides
 * who shows what and when. A hand runs from deal() through a show for each seat, with mine
 * arriving as MyDiscard, to the settlement that gains() reads from the screen. The tests also
 * cover betting for the next hand, leaving during a deal and events that do not fit.
 */
#include "games/comparison/bacay/BacayBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/TableTest.h"
#include "tests/games/comparison/BacayPlayer.h"

namespace pelvaro {
PELVARO_TABLE_TEST(Bacay, {.game = GameId::Bacay, .move = playBacay});

}  // namespace pelvaro

namespace pelvaro {
namespace {

constexpr auto hand = [](std::string_view cards) { return BacayCardSuite(parseCards(cards)); };

/// Four players, the owner in seat 0 and I in seat 3; the test speaks for the dealer.
class BacayScreen : public TableFixture {
protected:
    void SetUp() override {
        sitDown(GameId::Bacay, {.players = 4, .owner = false});
        // The table is paused after all four are ready, so that no seat is still joining when the
        // test takes over.
        ASSERT_TRUE(waitUntil([&] { return serverTable().readySeats().size() == 4; }));
        pauseTable();
        // The requests silenced here are counted by the tests, which announce the dealer's replies
        // themselves where they want one.
        peer().silence(Request::Discard);
        peer().silence(Request::BetBacay);
        peer().silence(Request::GetGameTableInfor);
        peer().answer(Request::Continue, Packet(Event::ContinueGame));
        // The owner in seat 0 places no bet; seats 1 to 3 bet 1000, 2000 and 3000, so each seat's
        // gain can be told apart.
        for (Seat seat = 1; seat < 4; ++seat)
            announce(Packet(BacayEvent::SetPlayerBet).byte(seat).int32(1000 * seat));
        // The starting cash comes from the server's table and gains() compares it with the
        // screen's, so a gain is what the screen made of the announced events.
        for (Seat seat = 0; seat < 4; ++seat) cashBefore_[seat] = serverTable().cash(seat);
    }
    void deal(std::string_view mine) { announce(Packet(BacayEvent::Deal).cards(hand(mine))); }
    void shows(Seat seat, std::string_view cards) {
        announce(Packet(BacayEvent::Discard).byte(seat).cards(hand(cards)));
    }
    BacayBitmapTable& screen() { return table<BacayBitmapTable>(); }
    std::array<int, 4> gains() {
        std::array<int, 4> result{};
        for (Seat seat = 0; seat < 4; ++seat)
            result[seat] = screen().getPlayer(seat)->getCash() - cashBefore_[seat];
        return result;
    }

private:
    std::array<int, 4> cashBefore_{};
};

TEST_F(BacayScreen, TurningTheLastCardShowsTheHandOnce) {
    deal("9c 8d 3h");
    EXPECT_THAT(screen().getControlBar().getVisibleCaptions(), testing::ElementsAre("Lật tất cả"));
    const auto& row = screen().getMe()->getHandRow();
    ASSERT_EQ(row.count(), 3);
    tap(*row.get(0));
    tap(*row.get(2));
    // Two cards are up and one is still down, so nothing may be sent yet.
    EXPECT_EQ(peer().count(Request::Discard), 0);
    tap(*row.get(1));
    ASSERT_TRUE(waitForRequest(Request::Discard));
    EXPECT_EQ(peer().last(Request::Discard).isReadable(), false);
    tap(*row.get(1));
    // Gives a second request time to arrive, without which the count below would prove little.
    wait(0.5);
    EXPECT_EQ(peer().count(Request::Discard), 1) << "a face-up card is no reveal";

    announce(Packet(BacayEvent::MyDiscard));
    EXPECT_EQ(screen().getGameStatus(), GameStatus::Betting);
    EXPECT_TRUE(sees("10 điểm"));
    EXPECT_TRUE(heard("laught.wav"));
    EXPECT_THAT(screen().getControlBar().getVisibleCaptions(), testing::IsEmpty());
}

TEST_F(BacayScreen, EveryPlayerIsSettledWithTheOwnerOnceAllHaveShown) {
    deal("Ac 2d 3h");
    // Sums to 10 with a diamond as its best card, which the owner's later 10 with a heart cannot
    // beat.
    shows(1, "4c 4d 2h");
    // Told twice: the seat is counted once, and its cards are not doubled.
    shows(1, "4c 4d 2h");
    EXPECT_EQ(screen().getPlayer(1)->getHandRow().count(), 3);
    shows(2, "9s 4s 7s");
    tapText("Lật tất cả");
    ASSERT_TRUE(waitForRequest(Request::Discard));
    announce(Packet(BacayEvent::MyDiscard));
    // My show ends my part, but the settlement compares each hand with the owner's and has to wait
    // for it.
    EXPECT_EQ(screen().getGameStatus(), GameStatus::Betting) << "the owner has not shown yet";
    EXPECT_THAT(gains(), testing::ElementsAre(0, 0, 0, 0));

    // The owner's 10 with a heart beats my 6 and seat 2's 10 with a spade, and loses to seat 1's diamond.
    shows(0, "Ah 2h 7c");
    EXPECT_EQ(screen().getGameStatus(), GameStatus::Finished);
    // Seat 1 wins 1000 less a twentieth, 950. The owner pays that 1000 and takes 1900 of seat 2's
    // 2000 and 2850 of my 3000, which makes 3750.
    EXPECT_THAT(gains(), testing::ElementsAre(-1000 + 1900 + 2850, 950, -2000, -3000));
    EXPECT_TRUE(seesImage("Thang.png"));
    EXPECT_TRUE(seesImage("Thua.png"));
    shot("bacay-settled");
    EXPECT_THAT(screen().getControlBar().getVisibleCaptions(), testing::ElementsAre("Tiếp tục", "Cược"));
    pauseTable();  // the pots have flown, and the events flow again
}

TEST_F(BacayScreen, ABetChosenAfterADealAlsoContinues) {
    deal("Ac 2d 3h");
    // Seats 0 to 2 show here and MyDiscard stands for my own show, which completes the four
    // without a tap.
    for (Seat seat = 0; seat < 3; ++seat) shows(seat, "4c 4d 2h");
    announce(Packet(BacayEvent::MyDiscard));
    ASSERT_EQ(screen().getGameStatus(), GameStatus::Finished);
    // Clears the record, so that the waits below can be met by nothing sent before the bet.
    peer().forgetRequests();
    tapText("Cược");
    tapImage("btnOk.png");
    ASSERT_TRUE(waitForRequest(Request::BetBacay));
    // The dialog is confirmed as it opens, and what it sends is 1000, not the 3000 that SetUp()
    // gave my seat.
    EXPECT_EQ(peer().last(Request::BetBacay).readInt32(), 1000);
    EXPECT_TRUE(waitForRequest(Request::Continue));
}

TEST_F(BacayScreen, APlayerInTheDealMustWaitForItsEndToLeave) {
    deal("Ac 2d 3h");
    back();
    EXPECT_TRUE(waitForText("Xin đợi ván bài kết thúc để thoát"));
    EXPECT_EQ(peer().count(Request::LeaveTable), 0);
    // The screen must still be the table, as the message alone would not show that the player
    // stayed.
    EXPECT_TRUE(ClientTest::screen<BacayBitmapTable>());
}

TEST_F(BacayScreen, AShowThatDoesNotFitAsksForTheTable) {
    // Taken before the event, to show that a refused one leaves the table as it was.
    const std::string waiting = describeTable(*this);
    peer().forgetRequests();
    announce(Packet(BacayEvent::Discard).byte(1).cards(hand("4c 4d 2h")));
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 1) << "no deal is running";
    EXPECT_EQ(describeTable(*this), waiting);

    deal("Ac 2d 3h");
    // In order: a card too few, a ten, a seat beyond the four, my own seat, whose show comes as
    // MyDiscard, and a deal of two cards.
    const Packet kMisfits[] = {
        Packet(BacayEvent::Discard).byte(1).cards(hand("4c 4d")),
        Packet(BacayEvent::Discard).byte(1).cards(hand("4c 4d Th")),
        Packet(BacayEvent::Discard).byte(9).cards(hand("4c 4d 2h")),
        Packet(BacayEvent::Discard).byte(3).cards(hand("4c 4d 2h")),
        Packet(BacayEvent::Deal).cards(hand("Ac 2d")),
    };
    expectEachRefused(kMisfits, [&] { return describeTable(*this); });
}

}  // namespace
}  // namespace pelvaro

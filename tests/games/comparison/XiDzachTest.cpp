/*
 * Tests the xì dzách table in two ways: in games played by playXiDzach, and in XiDzachScreen,
 * where the test sends the server's messages itself. sitAs pauses the server's table and silences
 * its replies; deal then opens a hand, and stands passes the turn from seat 1 on to the banker in
 * seat 0. Reveals and instant wins settle one player at a time, and gains compares the cash with
 * what sitAs noted.
 */
#include "core/net/wire/WireCards.h"
#include "games/comparison/xidzach/XiDzachBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/TableTest.h"
#include "tests/games/comparison/XiDzachPlayer.h"

namespace pelvaro {
PELVARO_TABLE_TEST(XiDzach, {.game = GameId::XiDzach, .move = playXiDzach});

}  // namespace pelvaro

namespace pelvaro {
namespace {

constexpr auto hand = [](std::string_view cards) { return XiDzachCardSuite(parseCards(cards)); };

// The message holds the player's seat, then the banker's cards and the player's cards, each group
// behind its own count.
Packet xetbai(Seat seat, std::string_view banker, std::string_view player) {
    Packet shown(XiDzachEvent::Xetbai);
    writeCountedCards(shown.byte(seat), hand(banker));
    return writeCountedCards(shown, hand(player));
}

/// Four players, the banker in seat 0; the test speaks for the dealer.
class XiDzachScreen : public TableFixture {
protected:
    void sitAs(bool banker) {
        sitDown(GameId::XiDzach, {.players = 4, .owner = banker});
        ASSERT_TRUE(waitUntil([&] { return serverTable().readySeats().size() == 4; }));
        pauseTable();
        // Without this the server's table would answer the player's taps itself and get in the way
        // of the test's own messages.
        for (const Request request : {Request::PickCard, Request::Forfeit, Request::XetBai, Request::XetTat,
                                      Request::GetGameTableInfor})
            peer().silence(request);
        peer().answer(Request::Continue, Packet(Event::ContinueGame));
        // The base for gains, noted once the table is paused and before the test deals a hand.
        for (Seat seat = 0; seat < 4; ++seat) cashBefore_[seat] = serverTable().cash(seat);
    }
    // The two cards go to the test's own player, who is in seat 0 as banker and in seat 3
    // otherwise.
    void deal(std::string_view mine) { announce(Packet(XiDzachEvent::Deal).cards(hand(mine))); }
    void stands(int count) {
        for (int i = 0; i < count; ++i) announce(Packet(XiDzachEvent::Stand));
    }
    XiDzachBitmapTable& screen() { return table<XiDzachBitmapTable>(); }
    Seat active() { return screen().getGameLogic().getActivePlayerPosition(); }
    std::array<int, 4> gains() {
        std::array<int, 4> result{};
        for (Seat seat = 0; seat < 4; ++seat)
            result[seat] = screen().getPlayer(seat)->getCash() - cashBefore_[seat];
        return result;
    }
    std::vector<std::string> buttons() { return screen().getControlBar().getVisibleCaptions(); }

private:
    std::array<int, 4> cashBefore_{};
};

TEST_F(XiDzachScreen, APlayerDrawsUpToFiveCardsAndIsAskedBeforeStandingUnderAge) {
    sitAs(false);
    deal("2h 3d");
    EXPECT_EQ(active(), 1);
    EXPECT_THAT(buttons(), testing::IsEmpty());
    stands(2);
    ASSERT_EQ(active(), 3);
    EXPECT_THAT(buttons(), testing::ElementsAre("Rút bài", "Dằng"));
    shot("xidzach-my-turn");

    // 5 points is under 16, so the stand is asked about first; refusing sends nothing.
    tapText("Dằng");
    EXPECT_TRUE(sees("Bạn chưa đủ tuổi. Bạn chắc chắn muốn dằng?"));
    tapText("Thôi");
    EXPECT_EQ(peer().count(Request::Forfeit), 0);

    tapText("Rút bài");
    ASSERT_TRUE(waitForRequest(Request::PickCard));
    // 5 + 4 + 5 = 14 is still under age with four cards; the 6 then makes 20 with five, which is
    // Ngũ linh and ends the drawing.
    for (const char* card : {"4c", "5s"}) announce(Packet(XiDzachEvent::PickCard).cards(hand(card)));
    EXPECT_THAT(buttons(), testing::ElementsAre("Rút bài", "Dằng")) << "four cards, 14 points";
    announce(Packet(XiDzachEvent::PickCard).cards(hand("6h")));
    EXPECT_THAT(buttons(), testing::ElementsAre("Dằng")) << "five cards";
    EXPECT_EQ(screen().getMe()->getType(), XiDzachCardSuite::kNguLinh);

    tapText("Dằng");
    ASSERT_TRUE(waitForRequest(Request::Forfeit));
    announce(Packet(XiDzachEvent::Stand));
    EXPECT_TRUE(sees("Ngũ linh"));
    EXPECT_EQ(active(), 0);
    EXPECT_THAT(buttons(), testing::IsEmpty());
}

TEST_F(XiDzachScreen, TheOthersDrawFaceDownAndABustHandOnlyStands) {
    sitAs(false);
    deal("Kh Qd");
    announce(Packet(XiDzachEvent::PickHiddenCard));
    EXPECT_EQ(screen().getPlayer(1)->getHandRow().count(), 3);
    stands(2);
    tapText("Rút bài");
    // 10 + 10 + 5 = 25 is bust: no more drawing, and standing asks no question.
    announce(Packet(XiDzachEvent::PickCard).cards(hand("5c")));
    EXPECT_THAT(buttons(), testing::ElementsAre("Dằng"));
    tapText("Dằng");
    ASSERT_TRUE(waitForRequest(Request::Forfeit));
    EXPECT_FALSE(sees("Bạn chưa đủ tuổi. Bạn chắc chắn muốn dằng?"));
}

TEST_F(XiDzachScreen, TheBankerShowsPlayersOneByOneOrAllAndEachIsSettled) {
    sitAs(true);
    // With 15 points the banker too has to draw before showing the others. The 4 brings the hand
    // to 19.
    deal("7h 8d");
    stands(3);
    ASSERT_EQ(active(), 0);
    EXPECT_THAT(buttons(), testing::ElementsAre("Rút bài")) << "under age";
    tapText("Rút bài");
    announce(Packet(XiDzachEvent::PickCard).cards(hand("4c")));
    EXPECT_THAT(buttons(), testing::ElementsAre("Rút bài", "Xét hết", "Xét"));

    tapText("Xét");
    const auto markers = findAll<TouchBitmapButton>();
    // Counts the markers at a position of 0 or more, one for each player who can still be shown.
    EXPECT_EQ(std::ranges::count_if(markers, [](auto* marker) { return marker->getPositionX() >= 0; }), 3);
    shot("xidzach-banker-xet");
    const auto onSeat2 = std::ranges::find_if(
        markers, [&](auto* marker) { return marker->getPosition() == screen().getPlayer(2)->getPosition(); });
    ASSERT_NE(onSeat2, markers.end());
    tap(**onSeat2);
    ASSERT_TRUE(waitForRequest(Request::XetBai));
    EXPECT_EQ(peer().last(Request::XetBai).readByte(), 2);

    // 19 against 20, against an instant win, and against 19.
    announce(xetbai(2, "4c 7h 8d", "Th Kd"));
    EXPECT_THAT(gains(), testing::ElementsAre(-1000, 0, 950, 0));
    EXPECT_TRUE(seesImage("Thang.png"));
    announce(Packet(XiDzachEvent::AutoWin).byte(1).cards(hand("Kc As")));
    EXPECT_THAT(gains(), testing::ElementsAre(-2000, 950, 950, 0));
    EXPECT_EQ(screen().getGameStatus(), GameStatus::Playing);
    announce(xetbai(3, "4c 7h 8d", "9s Jc"));
    EXPECT_THAT(gains(), testing::ElementsAre(-2000, 950, 950, 0));
    EXPECT_EQ(screen().getGameStatus(), GameStatus::Finished);
    EXPECT_THAT(buttons(), testing::ElementsAre("Tiếp tục"));
    shot("xidzach-finished");
}

TEST_F(XiDzachScreen, ADrawingBankerTurnsUpWhatItDrewAtTheNextReveal) {
    sitAs(false);
    deal("Th 9d");
    stands(3);
    // 11 loses to 17 here. The card drawn next stays hidden until the following message names the
    // banker's whole hand, 5 + 6 + 9 = 20.
    announce(xetbai(1, "5h 6d", "Tc 7c"));
    announce(Packet(XiDzachEvent::PickHiddenCard));
    announce(xetbai(2, "5h 6d 9c", "Tc 7c"));
    const auto& banker = *screen().getPlayer(0);
    EXPECT_EQ(banker.getHandListCard().getPoint(), 20);
    EXPECT_EQ(banker.getHandRow().getCardSuite().count(), 3);
    EXPECT_TRUE(std::ranges::all_of(banker.getHandRow(), [](const auto& card) {
        // Ends a turn-over that is still running, so that the face read next is the final one.
        card->cancelReverseFace();
        return card->getFaceState() == FaceState::Up;
    }));
    // The hand's type reads once, on the tab, through the alerts of the reveal.
    for (int tenth = 0; tenth < 40; ++tenth, wait(0.1))
        ASSERT_EQ(std::ranges::count(texts(), "20 điểm"), 1) << tenth;
    // 11 beat 17; 20 beat 17 and 19.
    announce(xetbai(3, "5h 6d 9c", "Th 9d"));
    EXPECT_THAT(gains(), testing::ElementsAre(-1000 + 950 * 2, 950, -1000, -1000));
}

TEST_F(XiDzachScreen, ALeavingBankerPaysEveryPlayerAndALeavingPlayerPaysTheBanker) {
    sitAs(false);
    deal("Th 9d");
    announce(Packet(XiDzachEvent::LeftDuringGame).byte(1));
    EXPECT_EQ(active(), 2) << "the turn moves on from a leaver";
    EXPECT_THAT(gains(), testing::ElementsAre(950, -1000, 0, 0));
    // The banker pays 1000 for each of the three, even for seat 1, which has left: that seat ends
    // at -1000 + 950 = -50, and the banker at 950 - 3000 = -2050.
    announce(Packet(XiDzachEvent::LeftDuringGame).byte(0));
    EXPECT_THAT(gains(), testing::ElementsAre(950 - 3000, -1000 + 950, 950, 950));
    EXPECT_EQ(screen().getGameStatus(), GameStatus::Finished);
}

TEST_F(XiDzachScreen, AnEventThatDoesNotFitAsksForTheTable) {
    sitAs(false);
    deal("Th 9d");
    // In turn: no such card code, no card, no such seat, the banker against itself, two cards
    // counted but one sent, and two negative seats.
    const Packet kMisfits[] = {
        Packet(XiDzachEvent::PickCard).byte(99),
        Packet(XiDzachEvent::PickCard),
        xetbai(9, "5h 6d", "Tc 7c"),
        xetbai(0, "5h 6d", "Tc 7c"),
        Packet(XiDzachEvent::Xetbai).byte(1).byte(2).byte(Card::create(5, 1).encode()),
        Packet(XiDzachEvent::AutoWin).byte(-100).cards(hand("Ac Kd")),
        Packet(XiDzachEvent::LeftDuringGame).byte(-128),
    };
    expectEachRefused(kMisfits, [&] { return describeTable(*this); });
}

}  // namespace
}  // namespace pelvaro

/*
 * Drives the Xito table through whole hands and through scripted events. The scripted tests share
 * a fixture that seats four players and deals me 8s 7h; they then announce server events and check
 * what the screen, the betting logic and the outgoing requests make of them. The events must come
 * in game order: deal, show, new cards, finish. The watcher test joins a running server table
 * instead and follows one hand to its end.
 */
#include "games/comparison/xito/XitoBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/TableTest.h"
#include "tests/games/comparison/BettingPlayer.h"
#include "tests/games/comparison/BettingScreen.h"
#include "tests/games/comparison/XitoPlayer.h"

namespace pelvaro {
PELVARO_TABLE_TEST(Xito, {.game = GameId::Xito, .move = playXito});

namespace {

constexpr auto cards = parseCards;
constexpr Color kGrey{190, 190, 190};

class XitoScreen : public BettingScreen {
protected:
    void SetUp() override {
        seat(GameId::Xito, 4);
        announce(Packet(XitoEvent::Deal).cards(cards("8s 7h")));
    }
    XitoBitmapTable& xito() { return table<XitoBitmapTable>(); }
    XitoBitmapPlayer& seatAt(Seat seat) { return *xito().getPlayer(seat); }
    void shows(Seat seat, const char* card) {
        announce(Packet(XitoEvent::ShowCard).byte(seat).cards(cards(card)));
    }
    /// Everybody shows; I show the seven.
    void showAll() {
        shows(0, "7h");
        shows(1, "Jh");
        shows(2, "Jd");
        shows(3, "9s");
    }
    // Read in row order, so a test can check all my cards at once; before the finish, grey marks a
    // card not on show and white one that is.
    std::vector<Color> myColours() {
        std::vector<Color> colours;
        for (const auto& view : seatAt(0).getHandRow()) colours.push_back(view->getColor());
        return colours;
    }
    std::vector<FaceState> faces(Seat seat) {
        std::vector<FaceState> result;
        for (const auto& view : seatAt(seat).getHandRow()) result.push_back(view->getFaceState());
        return result;
    }
};

// A tap only sends the choice; the card counts as shown once the server's ShowCard arrives.
TEST_F(XitoScreen, IChooseOneCardToShowAndOnlyOnce) {
    EXPECT_THAT(gains(), testing::ElementsAre(-1000, -1000, -1000, -1000));
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::Playing);
    EXPECT_TRUE(sees(XitoBitmapTable::kChooseNotice));
    EXPECT_THAT(myColours(), testing::Each(kGrey));
    EXPECT_THAT(faces(0), testing::Each(FaceState::Up));
    EXPECT_EQ(bettingTable().getControlBar().getVisibleCaptions(), std::vector<std::string>{});
    shot("xito-choose");

    ASSERT_TRUE(tapUncovered(*seatAt(0).getHandRow().findCard(7, 2)));
    ASSERT_TRUE(waitForRequest(Request::Discard));
    EXPECT_EQ(peer().last(Request::Discard).readByte(), cards("7h").front().encode());
    // The second tap reaches the 8s before the server has answered, and must not send another
    // Discard. The short wait gives such a request time to arrive before the count is taken.
    ASSERT_TRUE(tapUncovered(*seatAt(0).getHandRow().findCard(8, 3)));
    wait(0.3);
    EXPECT_EQ(peer().count(Request::Discard), 1);

    // After the answer the 7h leaves getHand(), which then holds just the 8s, while both cards
    // stay in the hand row.
    shows(0, "7h");
    EXPECT_FALSE(sees(XitoBitmapTable::kChooseNotice));
    EXPECT_EQ(seatAt(0).getHandRow().findCard(7, 2)->getColor(), colors::kWhite);
    EXPECT_EQ(seatAt(0).getHandRow().findCard(8, 3)->getColor(), kGrey);
    EXPECT_EQ(seatAt(0).getHand(), BaseCardSuite(cards("8s")));
}

TEST_F(XitoScreen, TheBestHandOnShowOpensEachRound) {
    showAll();
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::BettingOver);
    // A jack and a nine at seats 1 and 2, and seat 1's jack the higher suit; then seat 3 pairs its nine.
    announce(Packet(XitoEvent::NewCards)
                 .bytes(0)
                 .cards(cards("8c"))
                 .bytes(1)
                 .cards(cards("9c"))
                 .bytes(2)
                 .cards(cards("9d"))
                 .bytes(3)
                 .cards(cards("7d")));
    EXPECT_EQ(logic().getActivePlayerPosition(), 1);
    EXPECT_EQ(logic().getLastRaiser(), 1);
    EXPECT_EQ(seatAt(1).getHandRow().count(), 3);
    for (int i = 0; i < 3; ++i) call(0);
    fold();
    EXPECT_THAT(faces(0), testing::Each(FaceState::Down));
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::BettingOver);
    announce(Packet(XitoEvent::NewCards)
                 .bytes(1)
                 .cards(cards("Tc"))
                 .bytes(2)
                 .cards(cards("Td"))
                 .bytes(3)
                 .cards(cards("9h")));
    // Seat 3 shows 9s 7d 9h, a pair, against jack-high hands at seats 1 and 2.
    EXPECT_EQ(logic().getActivePlayerPosition(), 3);
    shot("xito-betting");
}

TEST_F(XitoScreen, TheFinishShowsTheHiddenCardsAndPaysTheWinner) {
    showAll();
    announce(Packet(XitoEvent::NewCards)
                 .bytes(0)
                 .cards(cards("Qc"))
                 .bytes(1)
                 .cards(cards("Jc"))
                 .bytes(2)
                 .cards(cards("8d"))
                 .bytes(3)
                 .cards(cards("7d")));
    // Seat 1 opens with a pair of jacks on show. Each seat has put in 1000 at the deal and 2000
    // here; the three losers' 9000 less 5 percent is the 8550 that seat 1 gains.
    raise(2000);
    for (int i = 0; i < 3; ++i) call(2000);
    // The packet names the winner's seat, then each seat's hidden card. Seat 2's -1 is no card,
    // and leads to the one request that asked() counts below.
    announce(Packet(XitoEvent::Finish)
                 .byte(1)
                 .bytes(0)
                 .cards(cards("8s"))
                 .bytes(1)
                 .cards(cards("Js"))
                 .bytes(2, -1)
                 .bytes(3)
                 .cards(cards("9d")),
             2);
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::Finished);
    EXPECT_THAT(gains(), testing::ElementsAre(-3000, 8550, -3000, -3000));
    EXPECT_EQ(seatAt(1).getHandRow().get(0)->getCard(), cards("Js").front());
    EXPECT_EQ(seatAt(1).getFrameText(), "Sám cô");
    EXPECT_EQ(seatAt(3).getFrameText(), "Đôi");
    EXPECT_EQ(seatAt(0).getFrameText(), "Mậu thầu");
    EXPECT_THAT(myColours(), testing::Each(colors::kWhite));
    EXPECT_EQ(asked(), 1) << "a card outside the deck";
    shot("xito-finish");
}

// Each packet is wrong for the moment: the Qs is not in my hand, there is no seat 7 among four,
// new cards come before the showing and a call before the betting.
TEST_F(XitoScreen, WhatDoesNotFitAsksForTheTable) {
    const Packet kMisfits[] = {
        Packet(XitoEvent::ShowCard).byte(0).cards(cards("Qs")),
        Packet(XitoEvent::ShowCard).byte(7).cards(cards("Qs")),
        Packet(XitoEvent::NewCards).bytes(0).cards(cards("7c")),
        Packet(Event::Call).int32(0),
    };
    for (const Packet& misfit : kMisfits) {
        // Clearing the requests makes the count of 1 belong to this packet alone.
        peer().forgetRequests();
        announce(misfit);
        EXPECT_EQ(asked(), 1) << +misfit.getType();
    }
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::Playing);
    EXPECT_FALSE(seatAt(0).isShown());
}

}  // namespace
}  // namespace pelvaro

namespace pelvaro {
namespace {

using XitoWatcher = TableFixture;

TEST_F(XitoWatcher, SeesTheCardsOnShowAndNoneOfTheHiddenOnes) {
    sitDown(GameId::Xito, {.players = 6, .owner = false, .running = true});
    ASSERT_TRUE(waitUntil([&] { return table().getGameStatus() == GameStatus::Betting; }, 60));
    // The checks below read several seats, so the table must not move on meanwhile.
    pauseTable();
    EXPECT_FALSE(table().amIReady());
    EXPECT_FALSE(sees(XitoBitmapTable::kChooseNotice));
    auto& xito = table<XitoBitmapTable>();
    for (const Seat seat : serverTable().readySeats()) {
        const XitoBitmapPlayer& player = *xito.getPlayer(seat);
        const auto& row = player.getHandRow();
        ASSERT_EQ(row.count(), 1 + player.getVisibleCards().count()) << seat;
        EXPECT_EQ(row.get(0)->getFaceState(), FaceState::Down) << seat;
        const FaceState shown = player.isInRound() ? FaceState::Up : FaceState::Down;
        EXPECT_EQ(row.get(1)->getFaceState(), shown) << seat;
    }
    shot("xito-watching");
    serverTable().setPaused(false);
    // The server ends the hand first and the client follows, hence two waits; pausing again keeps
    // a next hand from changing the cash before it is compared.
    ASSERT_TRUE(waitUntil([&] { return !serverTable().isPlaying(); }, 300));
    ASSERT_TRUE(waitUntil([&] { return table().getGameStatus() == GameStatus::Finished; }, 30));
    pauseTable();
    expectCashAgrees();
}

}  // namespace
}  // namespace pelvaro

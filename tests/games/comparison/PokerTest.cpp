/*
 * Drives the poker screen with server messages sent by the test itself and checks the turns,
 * money, community cards and showdown it shows. PokerScreen seats four players, with the test's
 * own player in seat 0; a hand then runs through deal, betting rounds and lay before a Finish
 * message settles it. A message that does not fit leaves the table as it was and makes it ask for
 * the table again, which asked counts. One more test watches a hand run by the server from a seat
 * without cards.
 */
#include "core/session/SessionManager.h"
#include "games/comparison/poker/PokerBitmapTable.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/TableTest.h"
#include "tests/games/comparison/BettingPlayer.h"
#include "tests/games/comparison/BettingScreen.h"
#include "ui/widgets/BitmapPot.h"

namespace pelvaro {

PELVARO_TABLE_TEST(Poker, {.game = GameId::Poker, .move = playBettingTurn});

namespace {

constexpr auto cards = parseCards;

class PokerScreen : public BettingScreen {
protected:
    void SetUp() override { seat(GameId::Poker, 4); }
    PokerBitmapTable& poker() { return table<PokerBitmapTable>(); }
    // The message holds the seat of the small blind, then the two cards of seat 0.
    void deal(Seat first) { announce(Packet(PokerEvent::Deal).byte(first).cards(cards("Ah Kh"))); }
    void lay(const char* laid) { announce(Packet(PokerEvent::CommunityCards).cards(cards(laid))); }
    /// Seat 2 has the small blind, and everybody calls the big one.
    void callAround() {
        // Seat 2 puts in 1000 and seat 3 puts in 2000 as blinds; seats 0 and 1 then call 2000 and
        // seat 2 adds its missing 1000, so each of the four is in for 2000.
        deal(2);
        call(2000);
        call(2000);
        call(1000);
    }
    std::string frameOf(Seat seat) { return player(seat).getFrameText(); }
    /// The cards on the table that are shown as part of the best hand: chosen, and not dimmed as the rest.
    std::vector<std::string> chosen() {
        std::vector<std::string> result;
        for (const auto& view : poker().getCommunityRow()) {
            const bool bright = view->getColor() == colors::kWhite;
            EXPECT_EQ(view->isSelected(), bright)
                << view->getCard() << " is chosen but dimmed, or the reverse";
            if (bright) result.push_back((std::ostringstream() << view->getCard()).str());
        }
        return result;
    }
};

TEST_F(PokerScreen, TheBlindsOpenAndTheBigBlindClosesTheFirstRound) {
    deal(2);
    EXPECT_THAT(gains(), testing::ElementsAre(0, 0, -1000, -2000));
    EXPECT_EQ(logic().getCurrentBet(), 2000);
    EXPECT_EQ(logic().getTotalBetMoney(), 3000);
    // The big blind counts as the last raise, so the round closes when the turn would come back to
    // seat 3.
    EXPECT_EQ(logic().getLastRaiser(), 3);
    EXPECT_TRUE(bettingTable().isMyTurn());
    EXPECT_THAT(bettingTable().getControlBar().getVisibleCaptions(), testing::Contains("Theo"));
    call(2000);
    call(2000);
    call(1000);
    // Nobody raised: the big blind has no turn of his own.
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::BettingOver);

    lay("7s 9c 7h");
    EXPECT_EQ(poker().getCommunityRow().count(), 3);
    EXPECT_EQ(bettingTable().getTablePot().getMoney(), 8000);
    // The small blind opens every later round, and so closes it too.
    EXPECT_EQ(logic().getActivePlayerPosition(), 2);
    EXPECT_EQ(logic().getLastRaiser(), 2);
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::Betting);
    shot("poker-flop");

    // A fourth card is refused while the round is open: the row stays at three until four calls of
    // 0 end the round.
    lay("Js");
    EXPECT_EQ(asked(), 1) << "cards in the middle of a round";
    EXPECT_EQ(poker().getCommunityRow().count(), 3);
    for (int i = 0; i < 4; ++i) call(0);
    lay("As");
    ASSERT_EQ(poker().getCommunityRow().count(), 4);
    const auto& row = poker().getCommunityRow();
    EXPECT_NEAR(row.get(0)->getPosition().x + row.get(3)->getPosition().x, 2 * row.getCenter().x, 1);
}

TEST_F(PokerScreen, TheShowdownRevealsAHandASecondAndTheWinnerLast) {
    callAround();
    lay("7s 9c 7h");
    for (int i = 0; i < 4; ++i) call(0);
    lay("As");
    for (int i = 0; i < 4; ++i) call(0);
    lay("Jd");
    // Seat 2 opens with 4000, seat 3 folds, and seats 0 and 1 call.
    raise(4000);
    fold();
    call(4000);
    call(4000);
    // The number of winners and their seats come first, then one record of seat and cards per hand
    // shown. Seat 2's record stands before seat 1's, so the reveal order must come from who won
    // and not from the message.
    announce(Packet(PokerEvent::Finish)
                 .bytes(1, 2)
                 .bytes(0)
                 .cards(cards("Ah Kh"))
                 .bytes(2)
                 .cards(cards("Jc Jh"))
                 .bytes(1)
                 .cards(cards("9d 2c")),
             0.5);
    // The lock stays on through the reveals, and is gone once the table is Finished.
    EXPECT_TRUE(SessionManager::getInstance().isNetworkLocked());
    wait(1);
    EXPECT_EQ(frameOf(0), "Thú");
    // Ah Kh takes As and both sevens; the jack and the nine lose to the king as fifth card.
    EXPECT_THAT(chosen(), testing::UnorderedElementsAre("7s", "7h", "As"));
    wait(1);
    EXPECT_EQ(frameOf(1), "Thú");
    // 9d pairs with 9c, so the ace now serves as the side card.
    EXPECT_THAT(chosen(), testing::UnorderedElementsAre("9c", "7s", "7h", "As"));
    EXPECT_EQ(frameOf(2), "") << "the winner comes last";
    wait(1);
    EXPECT_EQ(frameOf(2), "Cù lũ");
    EXPECT_THAT(chosen(), testing::UnorderedElementsAre("7s", "7h", "Jd"));
    EXPECT_TRUE(isHandInProgress(bettingTable().getGameStatus()));
    wait(1.2);
    EXPECT_FALSE(SessionManager::getInstance().isNetworkLocked());
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::Finished);
    // 2000 from each, and 4000 from three: the winner takes back his own 6000 and 95 % of the other 14 000.
    EXPECT_THAT(gains(), testing::ElementsAre(-6000, -6000, 13300, -2000));
    EXPECT_TRUE(seesImage("Thang.png"));
    shot("poker-showdown");
}

TEST_F(PokerScreen, AllInIPassOnTheLaterStreetsWithoutAClockOrButtons) {
    deal(2);
    // Leaves just enough for the call, so the stack is 0 before the flop.
    player(0).setCash(2000);
    call(2000);
    call(2000);
    call(1000);
    ASSERT_EQ(player(0).getCash(), 0);
    lay("7s 9c 7h");
    call(0);
    call(0);
    ASSERT_TRUE(bettingTable().isMyTurn());
    EXPECT_FALSE(player(0).isTimerRunning());
    EXPECT_EQ(bettingTable().getControlBar().getVisibleCaptions(), std::vector<std::string>{});
    EXPECT_EQ(peer().count(Request::Call), 1) << "the call goes out by itself";
    shot("poker-all-in");
    call(0);
    EXPECT_TRUE(player(1).isTimerRunning()) << "the others still have their turns";
}

TEST_F(PokerScreen, AFinishWithoutAWinnerMovesNoMoney) {
    // None of these names a winner who is at the table: a count of 0, seats 9 and -3, seat 7 ten
    // times over, and a negative count.
    const Packet kFinishes[] = {
        Packet(PokerEvent::Finish).byte(0).bytes(0).cards(cards("Ah Kh")),
        Packet(PokerEvent::Finish).bytes(2, 9, -3).bytes(0).cards(cards("Ah Kh")),
        // Only the first ten count; the records after them are read as records.
        Packet(PokerEvent::Finish)
            .bytes(12, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 1, 2)
            .bytes(0)
            .cards(cards("Ah Kh")),
        Packet(PokerEvent::Finish).byte(-5).bytes(0).cards(cards("Ah Kh")),
    };
    for (const Packet& finish : kFinishes) {
        callAround();
        announce(finish, 3);
        EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::Finished) << +finish.getType();
        EXPECT_FALSE(SessionManager::getInstance().isNetworkLocked());
        EXPECT_THAT(gains(), testing::ElementsAre(-2000, -2000, -2000, -2000));
        EXPECT_FALSE(bettingTable().getTablePot().isVisible());
        EXPECT_TRUE(sees("Tiếp tục"));
        announce(Packet(Event::ContinueGame));
        // Gives the stakes back, so that the next pass starts from the same cash and gains again
        // reads -2000.
        for (Seat seat = 0; seat < 4; ++seat) player(seat).increaseCash(2000);
    }
    EXPECT_EQ(asked(), 0);
}

TEST_F(PokerScreen, MovesThatDoNotFitAskForTheTable) {
    // No hand is running, so community cards and calls have no place; seat 9 does not exist, and
    // -100 is no card code.
    const Packet kMisfits[] = {
        Packet(PokerEvent::CommunityCards).cards(cards("7s 9c 7h")),
        Packet(Event::Call).int32(1000),
        Packet(PokerEvent::Deal).byte(9).cards(cards("Ah Kh")),
        Packet(PokerEvent::Deal).byte(1).byte(-100).byte(5),
    };
    for (const Packet& misfit : kMisfits) {
        peer().forgetRequests();
        announce(misfit);
        EXPECT_EQ(asked(), 1) << +misfit.getType();
        EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::Waiting);
    }
}

}  // namespace
}  // namespace pelvaro

namespace pelvaro {
namespace {

using PokerWatcher = TableFixture;

TEST_F(PokerWatcher, SeesTheHandInProgressWithoutCardsOfHisOwn) {
    sitDown(GameId::Poker, {.players = 6, .owner = false, .running = true});
    ASSERT_TRUE(waitUntil([&] { return isHandInProgress(table().getGameStatus()); }));
    EXPECT_FALSE(table().amIReady());
    EXPECT_TRUE(sees("Ván chơi đang diễn ra. Hãy đợi đến ván tiếp theo"));
    for (const Seat seat : serverTable().readySeats())
        EXPECT_EQ(table().getPlayer(seat)->getHandRow().count(), 2) << seat;
    EXPECT_TRUE(table().getMe()->getHandRow().empty());
    wait(1);
    shot("poker-watching");
    ASSERT_TRUE(waitUntil([&] { return !serverTable().isPlaying(); }, 300));
    // The screen may reach the end of the hand later than the server. Cash is compared once both
    // are done and the table is paused, so that no new stakes come in between.
    ASSERT_TRUE(waitUntil([&] { return table().getGameStatus() == GameStatus::Finished; }, 30));
    pauseTable();
    expectCashAgrees();
}

}  // namespace
}  // namespace pelvaro

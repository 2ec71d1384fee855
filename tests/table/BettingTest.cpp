/*
 * Plays a round of betting event by event at a table for which the test speaks as the server.
 * `AnteTable` takes the antes and opens the round at the deal, then pays the winners named at the
 * finish. Raise, call and forfeit events carry no seat: they count for whoever has the turn, so
 * the order of the pushes decides who acts. The turn goes up through the seats and round again:
 * with seats 0, 2 and 5, a deal to 5 is followed by 0 and then 2.
 */
#include "core/session/model/Money.h"
#include "table/betting/RoundBetGameBitmapTable.h"
#include "tests/table/ScriptedTable.h"
#include "ui/widgets/BitmapPot.h"

namespace pelvaro {
namespace {

/// Everybody antes the stake, and one round is bet. The finish lists the winners.
class AnteTable : public PlainGame<RoundBetGameBitmapTable> {
    void beginHand() override {
        auto& logic = getGameLogic();
        for (auto* player : logic.getReadyPlayers()) player->animateStartBet(getTableBetMoney());
        logic.setCurrentBet(getTableBetMoney());
        logic.setTotalBetMoney(getTableBetMoney() * logic.getNumberOfReadyPlayers());
        // The first to act stands in as last raiser, so a round without a raise ends when the turn
        // comes back to him.
        logic.setLastRaiser(logic.getActivePlayerPosition());
        updateGameStatus(GameStatus::Betting);
    }
    void endHand(BufferReader& in) override {
        const auto winners = readList(in, [](BufferReader& list) -> Seat { return list.readByte(); });
        updateMoneyAfterFinishGame(winners);
        animatePotAndMoveTablePotToPlayer(winners);
    }
};

class BettingTest : public ScriptedTableTest<AnteTable, GameId::Lieng> {
protected:
    void start(Seat first, int myCash = kCash) {
        sit({{kName, 0, SeatStatus::Owner, myCash}, {"Lan", 2}, {"Tuấn", 5}});
        deal(first);
    }
    void raise(int amount) { push(Packet(Event::Raise).int32(amount)); }
    void call(int amount) { push(Packet(Event::Call).int32(amount)); }
    RoundBetGameTableLogic& logic() const { return table().getGameLogic(); }
    int cashOf(Seat seat) const { return table().getPlayer(seat)->getCash(); }
    int raisedBy() {
        wait(0.2);
        return peer().last(Request::Raise).readInt32();
    }
};

TEST_F(BettingTest, TheRoundEndsWhenTheTurnIsBackAtTheLastRaiser) {
    sit({{kName, 0, SeatStatus::Owner},
         {"Lan", 1},
         {"Tuấn", 2},
         {"Hà", 3},
         {"Bình", 4},
         {"Cúc", 5, SeatStatus::NotReady}});
    deal(1);
    // Seat 1 calls, 2 raises, 3 folds, 4 and 0 call; the turn is then at 1, whose call hands it
    // back to 2 and ends the round. Five antes of 1000 and four times 2000 make 13000.
    call(0);
    raise(2000);
    push(Packet(Event::Forfeit));
    EXPECT_EQ(table().getPlayer(3)->getFrameText(), "Úp bỏ");
    EXPECT_EQ(buttons(), Captions{});
    call(2000);
    EXPECT_EQ(buttons(), (Captions{"Tố", "Tố tất", "Úp bỏ", "Theo"}));
    EXPECT_TRUE(table().getMe()->isTimerRunning());
    wait(4);
    shot("table-6-betting");
    call(2000);
    EXPECT_EQ(table().getGameStatus(), GameStatus::Betting);
    call(2000);
    EXPECT_EQ(table().getGameStatus(), GameStatus::BettingOver);
    EXPECT_EQ(logic().getTotalBetMoney(), 13'000);

    call(500);
    EXPECT_EQ(sent(Request::GetGameTableInfor), 1);
    EXPECT_EQ(logic().getTotalBetMoney(), 13'000);
}

TEST_F(BettingTest, MyMovesAreSentAndTheGraveOnesConfirmed) {
    start(5);
    raise(4000);
    tapText("Theo");
    EXPECT_EQ(sent(Request::Call), 1);
    tapText("Úp bỏ");
    EXPECT_EQ(sent(Request::Forfeit), 0);
    tapText("Đồng ý");
    EXPECT_EQ(sent(Request::Forfeit), 1);

    tapText("Tố tất");
    tapText("Đồng ý");
    // The request carries the sum above the call: 50000 less the ante of 1000 and the 4000 to
    // match.
    EXPECT_EQ(raisedBy(), kCash - 5000);
    tapImage("btn_left.png");
    for (int i = 0; i < 25; ++i) tapImage("btn_plus.png");
    shot("table-6-raise");
    tapImage("btnOk.png");
    EXPECT_EQ(raisedBy(), 20 * kStake);
}

TEST_F(BettingTest, AShortStackCannotRaiseAndAnEmptyOneCallsByItself) {
    // The ante leaves 4999 and the call would leave 999, less than one stake, so no raise is
    // offered. With 1000 the ante takes everything and the client calls unasked.
    start(5, 5999);
    raise(4000);
    EXPECT_EQ(buttons(), (Captions{"Úp bỏ", "Theo"}));
    EXPECT_EQ(sent(Request::Call), 0);
    start(5, kStake);
    raise(4000);
    EXPECT_EQ(sent(Request::Call), 1);
}

TEST_F(BettingTest, ALeaverPassesOnHisTurnAndHisRaise) {
    start(2);
    raise(1000);
    push(Packet(Event::PlayerLeftDuringGame).byte(2));
    EXPECT_EQ(logic().getLastRaiser(), 5);
    EXPECT_EQ(logic().getActivePlayerPosition(), 5);

    start(2);
    // Passes the turn from seat 2 to 5. Seat 77 is not at the table and changes nothing; when 5
    // leaves, the turn is the player's. The leaving of his own seat 0 closes the table.
    call(0);
    push(Packet(Event::PlayerLeftDuringGame).byte(77));
    push(Packet(Event::PlayerLeftDuringGame).byte(5));
    EXPECT_TRUE(table().getMe()->isTimerRunning());
    EXPECT_THAT(buttons(), testing::Contains("Theo"));

    push(Packet(Event::PlayerLeftDuringGame).byte(2));
    push(Packet(Event::PlayerLeftDuringGame).byte(0));
    wait(0.2);
    EXPECT_FALSE(screen<AnteTable>());
}

// Seat 0 is all in at 4.000 and seat 2 at 6.000; the two tie and share what all three matched, seat 2 takes
// what only seat 5 matched beside him, and seat 5 gets back what nobody matched.
TEST_F(BettingTest, EachPotGoesToTheBestHandsInItAndWhatNobodyMatchedGoesBack) {
    start(5);
    raise(9000);
    call(3000);
    call(5000);
    push(Packet(PlainEvent::Finish).bytes(0, 2));
    // Seat 5 has put in 10000, seat 0 4000 and seat 2 6000. The 12000 matched by all gives both
    // winners 6000, the next 4000 goes to 2, and the last 4000 returns to 5. The fee falls on the
    // gain alone: 2000 for seat 0, 4000 for seat 2.
    EXPECT_EQ(cashOf(5), kCash - 6000);
    EXPECT_EQ(cashOf(0), kCash - 4000 + 4000 + creditAfterFee(2000));
    EXPECT_EQ(cashOf(2), kCash - 6000 + 6000 + creditAfterFee(4000));
    EXPECT_TRUE(waitUntil([&] { return table().getTablePot().isVisible(); }, 1));
    EXPECT_TRUE(waitForText("+4.000$"));
    EXPECT_TRUE(waitForText("+6.000$"));
    EXPECT_TRUE(waitForText("+10.000$"));
    EXPECT_TRUE(findAll<BitmapPot>().empty());
}

TEST_F(BettingTest, NonsenseFromTheServerMovesNoMoney) {
    // Nobody sits at 99, so the raise has no player and brings one request for the table's state;
    // the three antes stay paid.
    start(99);
    raise(5000);
    EXPECT_EQ(sent(Request::GetGameTableInfor), 1);
    push(Packet(PlainEvent::Finish).bytes(1, -7, 100));
    wait(1.2);
    for (const Seat seat : {0, 2, 5}) EXPECT_EQ(cashOf(seat), kCash - kStake);
    EXPECT_TRUE(findAll<BitmapPot>().empty());
}

TEST_F(BettingTest, ANewHandIsNotSpoiltByPotsStillInTheAir) {
    start(0);
    push(Packet(PlainEvent::Finish).byte(2));
    push(Packet(Event::ContinueGame));
    // Deals before the pots of the finished hand have landed; afterwards there must be one pot per
    // player, and his own holds a single ante.
    deal(0);
    wait(1.2);
    EXPECT_EQ(findAll<BitmapPot>().size(), 3u);
    EXPECT_EQ(table().getMe()->getPot().getMoney(), kStake);
}

}  // namespace
}  // namespace pelvaro

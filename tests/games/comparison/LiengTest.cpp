#include "core/session/model/Money.h"
#include "games/comparison/lieng/LiengBitmapTable.h"
#include "tests/games/TableTest.h"
#include "tests/games/comparison/BettingPlayer.h"
#include "tests/games/comparison/BettingScreen.h"
#include "ui/dialogs/BitmapScrollBar.h"
#include "ui/widgets/BitmapPot.h"

namespace pelvaro {

PELVARO_TABLE_TEST(Lieng, {.game = GameId::Lieng, .move = playBettingTurn});

namespace {

constexpr auto cards = parseCards;

class LiengScreen : public BettingScreen {
protected:
    void SetUp() override { seat(GameId::Lieng, 4); }
    // The first byte is the seat that bets first; my own cards are the same in each test and count
    // 7 points.
    void deal(Seat first) { announce(Packet(LiengEvent::Deal).byte(first).cards(cards("9c 8d Kh"))); }
};

TEST_F(LiengScreen, EverybodyAntesAndTheFirstSeatClosesTheRound) {
    deal(1);
    EXPECT_THAT(gains(), testing::ElementsAre(-1000, -1000, -1000, -1000));
    EXPECT_EQ(bettingTable().getTablePot().getMoney(), 4000);
    EXPECT_EQ(logic().getActivePlayerPosition(), 1);
    // Seats 1 to 3 call in turn, which leaves my seat 0 as the last to act, so the round stays
    // open until my own call.
    for (int i = 0; i < 3; ++i) call(0);
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::Betting);
    EXPECT_TRUE(bettingTable().isMyTurn());
    shot("lieng-turn");
    call(0);
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::BettingOver);
}

TEST_F(LiengScreen, AQuestionAboutMyTurnGoesWithTheTurn) {
    deal(0);
    ASSERT_TRUE(bettingTable().isMyTurn());
    tapText("Úp bỏ");
    wait(1);
    EXPECT_TRUE(sees("Bạn chắc chắn muốn úp bỏ?")) << "it stays while the turn lasts";
    // My time ran out, and the dealer folded me.
    fold();
    EXPECT_FALSE(sees("Bạn chắc chắn muốn úp bỏ?"));
    call(0);
    announce(Packet(LiengEvent::Finish).bytes(1, 1).bytes(1).cards(cards("Jc Qd Kh")), 2);
    EXPECT_FALSE(sees("Đồng ý"));
}

TEST_F(LiengScreen, TheAmountToRaiseIsAskedForMyTurnOnly) {
    deal(0);
    tapText("Tố");
    ASSERT_NE(find<BitmapScrollBar>(), nullptr);
    fold();
    EXPECT_EQ(find<BitmapScrollBar>(), nullptr);
}

TEST_F(LiengScreen, TheFinishLabelsEveryHandAndSharesThePot) {
    // With the ante of 1000, seats 0, 1 and 3 each put in 4000 and seat 2 folds with 1000 in, so
    // the losers leave 4000 + 1000 = 5000 to share.
    deal(0);
    raise(3000);
    call(3000);
    fold();
    call(3000);
    // Seats 1 and 3 share: each takes back 4000, and 95 % of half the 5000 of the others.
    announce(Packet(LiengEvent::Finish)
                 .bytes(2, 1, 3)
                 .bytes(0)
                 .cards(cards("9c 8d Kh"))
                 .bytes(1)
                 .cards(cards("Jc Qd Kh"))
                 .bytes(3)
                 .cards(cards("Jd Qc Ks")),
             2);
    EXPECT_THAT(gains(), testing::ElementsAre(-4000, 2375, -1000, 2375));
    const std::pair<Seat, const char*> kLabels[] = {{0, "7 điểm"}, {1, "Liêng"}, {2, "Úp bỏ"}, {3, "Liêng"}};
    for (const auto& [seat, label] : kLabels) EXPECT_EQ(player(seat).getFrameText(), label) << seat;
    EXPECT_EQ(countImages("Thang.png"), 2);
    // Seat 2 is not in the packet, but it folded, so its absence is no reason to ask for the
    // table.
    EXPECT_EQ(asked(), 0);
    shot("lieng-finish");
}

TEST_F(LiengScreen, NamesAShownHand) {
    const std::pair<const char*, const char*> kHands[] = {
        {"9c 8d Kh", "7 điểm"}, {"Tc Jd Kh", "0 điểm"}, {"Jc Jd Qh", "Đĩ"},
        {"Ac Kd Qh", "Liêng"},  {"5c 5d 5h", "Sáp"},    {"5c 5d", ""},
    };
    for (const auto& [hand, label] : kHands)
        EXPECT_EQ(LiengBitmapTable::labelOf(LiengCardSuite(cards(hand))), label) << hand;
}

TEST_F(LiengScreen, AShortHandAtTheFinishIsNotLabelledAndTheTableIsAskedFor) {
    deal(0);
    announce(
        Packet(LiengEvent::Finish).bytes(1, 0).bytes(2).cards(cards("5c 5d 5h")).bytes(1).cards(cards("Ac")),
        2);
    EXPECT_EQ(bettingTable().getGameStatus(), GameStatus::Finished);
    EXPECT_EQ(player(2).getFrameText(), "Sáp");
    EXPECT_EQ(player(1).getFrameText(), "");
    EXPECT_EQ(asked(), 1);
}

}  // namespace
}  // namespace pelvaro

namespace pelvaro {
namespace {

using LiengDealer = TableFixture;

// The stand-in and the screen count the refund and the pot alike.
TEST_F(LiengDealer, AShortWinnerTakesOnlyWhatHeMatched) {
    sitDown(GameId::Lieng, {.players = 2});
    // The dealer is held until the rival's money and the deck are set, or the hand could start
    // with the old ones.
    pauseTable();
    standin::Account& rival = *serverTable().at(1)->account;
    // The change that leaves the rival exactly five stakes, negative when he holds more. The same
    // figure goes to his account and to the screen, so that both start the hand from equal cash.
    const int cut = 5 * kStake - rival.money;
    rival.addMoney(cut);
    push(Packet(Event::PlayerMoneyChanged, rival.name, cut));
    serverTable().stackDeck(parseCards("2c 7d 9h Ac Ad Ah"));
    serverTable().setPaused(false);
    ASSERT_NO_FATAL_FAILURE(startHand());

    ASSERT_TRUE(waitUntil([&] { return offers("Tố tất"); }));
    tapText("Tố tất");
    tapText("Đồng ý");
    ASSERT_TRUE(waitUntil([&] { return table().getGameStatus() == GameStatus::Finished; }, 30));
    // Keeps a next hand from taking stakes before the money is compared.
    pauseTable();
    // His own five stakes come back whole; the fee falls on the five he wins from me.
    EXPECT_EQ(rival.money, creditAfterFee(5 * kStake) + 5 * kStake);
    EXPECT_EQ(account().money, kMoney - 5 * kStake);
    expectCashAgrees();
}

}  // namespace
}  // namespace pelvaro

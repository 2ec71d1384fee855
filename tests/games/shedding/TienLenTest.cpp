/*
 * Drives the Tiến Lên screen through whole turns and checks what it shows, sends and charges. Most
 * tests play the dealer themselves: they announce a deal and then each seat's play in turn, and
 * the screen's own rules work out whose turn it is, who is out and who pays. Seats that have
 * passed are skipped until the turn ends, so a list of plays is right only if it leaves them out.
 * The last two tests let the table's own dealer run the hand and compare the account's money.
 */
#include "games/shedding/tienlen/TLMNBitmapTable.h"
#include "games/shedding/tienlen/rules/TLMNEvent.h"
#include "table/cards/TouchableBitmapCard.h"
#include "tests/games/TableTest.h"
#include "tests/games/shedding/ClimbingPlayer.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {

PELVARO_TABLE_TEST(TienLen, {.game = GameId::TLMN, .move = playClimbingTurn});

namespace {

constexpr auto cards = suiteOf<TLMNCardSuite>;
// Holds three pairs in a row, which can cut a 2, and a black 2 that can itself be cut or left
// over.
constexpr auto kMyHand = "3s 4c 4d 5c 5d 6c 6d 8h 9s 9h Jc Kd 2s";

/// I am seat 0 of four and lead; the test speaks for the dealer.
class TienLenScreen : public TableFixture {
protected:
    void SetUp() override {
        sitDown(GameId::TLMN, {});
        ASSERT_TRUE(waitUntil([&] { return serverTable().readySeats().size() == 4; }));
        pauseTable();
        // Without an answer to my discard, the turn moves only when a test announces the play.
        peer().silence(Request::Discard);
        peer().answer(Request::Continue, Packet(Event::ContinueGame));
        // Taken before the deal, so that the gains include the stake of 2000 each seat puts in.
        for (Seat seat = 0; seat < 4; ++seat) cashBefore_[seat] = serverTable().cash(seat);
        deal();
    }

    void deal() { announce(Packet(TLMNEvent::Deal).byte(0).cards(cards(kMyHand))); }
    /// One after another; "" is a pass.
    void plays(std::initializer_list<const char*> sets) {
        for (const char* set : sets) announce(Packet(TLMNEvent::Discard).cards(cards(set)));
    }
    // Reads the cash from the screen's table, not the server's, so it tests the sums that the
    // screen worked out.
    std::array<int, 4> gains() {
        std::array<int, 4> result{};
        for (Seat seat = 0; seat < 4; ++seat)
            result[seat] = table().getPlayer(seat)->getCash() - cashBefore_[seat];
        return result;
    }
    BaseCardSuite selected() { return table<TLMNBitmapTable>().getMe()->findSelectedCards(); }
    Seat active() { return table().getGameLogic().getActivePlayerPosition(); }

private:
    std::array<int, 4> cashBefore_{};
};

TEST_F(TienLenScreen, ChecksAPlayBeforeSendingIt) {
    shot("tienlen-deal");
    tapText("Đánh bài");
    EXPECT_TRUE(sees("Bạn chưa chọn lá bài nào"));
    select(cards("3s Kd"));
    tapText("Đánh bài");
    EXPECT_TRUE(sees("Bài đánh không hợp lệ"));
    EXPECT_EQ(peer().count(Request::Discard), 0);

    // Cards from the middle of the hand, under the toast's strip.
    select(cards("6d 8h"));
    tapText("Đánh bài");
    EXPECT_TRUE(sees("Bài đánh không hợp lệ"));
    // The toast's strip, and the raised cards as they are drawn.
    std::vector<Rect> toast;
    std::vector<Rect> raised;
    for (const ShownItem& item : look()) {
        // What is drawn may be a child of the toast or of a card, so its parents are searched for
        // the owner.
        for (const Node* node = item.node; node; node = node->getParent()) {
            if (node == &table().getToast()) toast.push_back(item.box);
            const auto* card = dynamic_cast<const TouchableBitmapCard*>(node);
            if (card && card->isSelected()) raised.push_back(item.box);
        }
    }
    // With either list empty the loops below would check nothing and still pass.
    ASSERT_FALSE(toast.empty());
    ASSERT_FALSE(raised.empty());
    for (const Rect& strip : toast)
        for (const Rect& card : raised)
            EXPECT_FALSE(strip.intersects(card)) << "the refusal hides the cards it refuses";

    select(cards("3s 4d 5c"));
    tapText("Đánh bài");
    ASSERT_TRUE(waitForRequest(Request::Discard));
    EXPECT_EQ(peer().requests(Request::Discard).back().getSource().getBytes(),
              Packet(Request::Discard).cards(cards("3s 4d 5c")).toEvent().getSource().getBytes());
    // Once the play is taken, the refusal goes rather than lie over its cards.
    plays({"3s 4d 5c"});
    EXPECT_FALSE(sees("Bài đánh không hợp lệ"));
}

TEST_F(TienLenScreen, QuickChoiceWalksUpAndStartsAgain) {
    plays({"3s", "7c", "", "Td"});
    for (const char* expected : {"Jc", "Kd", "2s", "Jc"}) {
        tapText("Chọn nhanh");
        EXPECT_EQ(selected(), cards(expected));
    }
    shot("tienlen-turn");
}

TEST_F(TienLenScreen, ACutIsPaidOnceWhenItsTurnEnds) {
    plays({"3s", "2h", "", "", "4c 4d 5c 5d 6c 6d"});
    EXPECT_TRUE(heard("laught.wav"));
    // Time alone must not settle the cut: only the stakes are gone so far.
    wait(3);
    shot("tienlen-cut");
    EXPECT_THAT(gains(), testing::ElementsAre(-2000, -2000, -2000, -2000));
    plays({""});
    shot("tienlen-cut-paid");
    EXPECT_THAT(gains(), testing::ElementsAre(-100, -4000, -2000, -2000));
    EXPECT_EQ(active(), 0);

    // This one ends the hand, and must not be charged again at the next deal.
    plays({"2s", "7c 7d 7h 7s"});
    announce(Packet(TLMNEvent::Finish).byte(kNoSeat));
    tapText("Tiếp tục");
    wait(0.2);
    deal();
    // My black 2 cost 1000, of which seat 1 got 950, and the new stakes took 2000 each: -100 -
    // 1000 - 2000 = -3100 for me. A second charge would show here as -4100.
    EXPECT_THAT(gains(), testing::ElementsAre(-3100, -5050, -4000, -4000));
}

TEST_F(TienLenScreen, AColdLoserWhoHadPassedDoesNotStallTheTurn) {
    // Seat 1 passes without having played a card, and seat 3 wins this turn and leads the next.
    plays({"3s", "", "7c", "7d", "", ""});
    // My last play empties my hand while seat 1 still has all his cards, which puts him out cold.
    // After seat 3 passes, the lead must go past me and past seat 1 to seat 2.
    plays({"3d", "4c", "", "", "Td", "4d 5c 5d 6c 6d 8h 9s 9h Jc Kd 2s", ""});
    ASSERT_TRUE(screen<TLMNBitmapTable>());
    EXPECT_TRUE(table<TLMNBitmapTable>().isNewTurn());
    EXPECT_EQ(active(), 2);
}

TEST_F(TienLenScreen, SettlesPlacesColdLossAndLeftovers) {
    // Seat 2 goes out first with 3h, 2d and eleven cards, while seat 1 has played none and loses
    // cold.
    plays({"3s", "", "3h", "7d", "", "2d", "", "3c 4h 5h 6h 7h 8c 9c Th Jh Qh Kh"});
    ASSERT_EQ(table<TLMNBitmapTable>().getPlayer(2)->getCardsCount(), 0);
    EXPECT_TRUE(seesImage("Nhat.png"));
    EXPECT_TRUE(seesImage("Cong.png"));
    plays({"", "", "3d 4s 5s 6s 7s 8s 9d Ts Js Qs Ks As"});
    // The places pay 4000, 3000 and 1000 less 5 percent. The cold loss of 2000 goes to seat 2 and
    // my 3000 for leftovers to seat 3, both less the same 5 percent.
    announce(Packet(TLMNEvent::Finish).byte(0).cards(cards("4c 4d 5c 5d 6c 6d 8h 9s 9h Jc Kd 2s")));
    // I come third and kept three units: a black 2 and three pairs.
    EXPECT_THAT(gains(),
                testing::ElementsAre(-2000 + 950 - 3000, -4000, -2000 + 3800 + 1900, -2000 + 2850 + 2850));
    wait(1);
    shot("tienlen-end");
}

TEST_F(TienLenScreen, AnEventThatDoesNotFitAsksForTheTable) {
    peer().silence(Request::GetGameTableInfor);
    const Packet kMisfits[] = {
        Packet(TLMNEvent::Discard).cards(cards("Ah")),
        Packet(TLMNEvent::Discard).byte(-7),
        Packet(TLMNEvent::Finish).byte(4),
        Packet(TLMNEvent::AutoWin).byte(-1),
        Packet(TLMNEvent::Thoi).bytes(1, 99, 2),
        Packet(TLMNEvent::LeftDuringGame).byte(-128).int32(1),
    };
    expectEachRefused(kMisfits, [&] { return describeTable(*this); });
}

using TienLenDealer = TableFixture;

TEST_F(TienLenDealer, FourTwosWinAtOnce) {
    sitDown(GameId::TLMN, {});
    // The deck must be stacked before the hand starts; its first cards are mine.
    serverTable().stackDeck(parseCards("2c 2d 2h 2s"));
    startHand();
    ASSERT_TRUE(waitUntil([&] { return seesImage("Thangtrang.png"); }));
    // Four stakes of 2000 make 8000, and 5 percent off leaves 7600.
    EXPECT_EQ(account().money, kMoney - 2000 + 7600);
    expectCashAgrees();
}

TEST_F(TienLenDealer, LeavingInMidHandWarnsOfTheFineAndChargesIt) {
    sitDown(GameId::TLMN, {});
    startHand();
    back();
    EXPECT_TRUE(seesPart("Bạn sẽ bị phạt 6.000$"));
    tapText("Đồng ý");
    ASSERT_TRUE(waitUntil([&] { return !screen<GameBitmapTable>(); }));
    // The others take their stakes back from the pot, and what is left of it is his own: he pays the fine.
    EXPECT_EQ(account().money, kMoney - 6000);
}

}  // namespace
}  // namespace pelvaro

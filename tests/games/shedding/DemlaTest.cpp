/*
 * Checks how the Demla table turns the dealer's events into cash, card counts, turns and pictures.
 * The DemlaScreen tests pause the server's table and announce the packets themselves, so that a
 * test can dictate any outcome, even one that does not fit. The DemlaDealer tests let the server
 * run the hand and then read the account. SetUp deals one known hand to seat 0, and a play after
 * it belongs to whichever seat the table has reached, so the order of the plays decides who made
 * them.
 */
#include "core/session/model/Money.h"
#include "games/shedding/tienlen/TLMNDemlaBitmapTable.h"
#include "games/shedding/tienlen/rules/TLMNDemlaEvent.h"
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "tests/games/TableTest.h"
#include "tests/games/shedding/ClimbingPlayer.h"

namespace pelvaro {

PELVARO_TABLE_TEST(Demla, {.game = GameId::TLMNDemla, .move = playClimbingTurn});

}  // namespace pelvaro

namespace pelvaro {
namespace {

constexpr auto cards = suiteOf<TLMNCardSuite>;
// One card of each number from 3 up to 2: seat 0 can lead singles and straights from it, but no
// pair.
constexpr auto kMyHand = "3s 4c 5d 6h 7s 8c 9d Th Js Qc Kd Ah 2s";

/// I am seat 0 of four and lead; the test speaks for the dealer.
class DemlaScreen : public TableFixture {
protected:
    void SetUp() override {
        sitDown(GameId::TLMNDemla, {});
        // The pause comes only once all four seats are filled, since the tests look up players 0
        // to 3.
        ASSERT_TRUE(waitUntil([&] { return serverTable().readySeats().size() == 4; }));
        pauseTable();
        peer().silence(Request::Discard);
        announce(Packet(TLMNDemlaEvent::Deal).byte(0).cards(cards(kMyHand)));
    }

    /// One after another; "" is a pass.
    void plays(std::initializer_list<const char*> sets) {
        // The packet names no seat. With seat 0 leading, "3s", "", "5c" means that seat 0 plays,
        // seat 1 passes and seat 2 plays.
        for (const char* set : sets) announce(Packet(TLMNDemlaEvent::Discard).cards(cards(set)));
    }
    std::array<int, 4> cash() {
        std::array<int, 4> result{};
        for (Seat seat = 0; seat < 4; ++seat) result[seat] = table().getPlayer(seat)->getCash();
        return result;
    }
    TLMNDemlaBitmapPlayer& player(Seat seat) { return *table<TLMNDemlaBitmapTable>().getPlayer(seat); }
    Seat active() { return table().getGameLogic().getActivePlayerPosition(); }
};

TEST_F(DemlaScreen, AppliesTheServersAmountsAndShowsThemBeforeTheFee) {
    struct Case {
        const char* what;
        Packet event;
        std::array<int, 4> gains;
        const char* alert;
    };
    // Credits arrive less a fee of one twentieth, and the alert shows them without it: 9,500 /
    // 0.95 = 10,000 and 24,700 / 0.95 = 26,000. Losses are shown as they came. The leaver pays
    // enough to leave three seats 1,000 each: 3,000 / 0.95 = 3,157.89, cut to 3,157.
    const Case kCases[] = {
        {"a cut",
         Packet(TLMNDemlaEvent::Chat).bytes(1, 0).int32(-10'000),
         {-10'000, 9'500, 0, 0},
         "Chặt\n+10.000$"},
        {"a penalty", Packet(TLMNDemlaEvent::Thoi).byte(2).int32(-5'000), {0, 0, -5'000, 0}, "Thối\n-5.000$"},
        {"a leaver",
         Packet(TLMNDemlaEvent::LeftDuringGame).byte(3).int32(1'000),
         {1'000, 1'000, 1'000, -3'157},
         "Phạt\n-3.157$"},
        {"a winner",
         Packet(TLMNDemlaEvent::Finish).byte(1).int32(9'500),
         {0, 9'500, 0, 0},
         "Thắng\n+10.000$"},
        {"a loser",
         Packet(TLMNDemlaEvent::Finish).byte(2).int32(-3'000).cards(cards("5c 9h Kc")),
         {0, 0, -3'000, 0},
         "Thua\n-3.000$"},
        {"a win at once",
         Packet(TLMNDemlaEvent::AutoWin).byte(3).int32(24'700).cards(cards(kMyHand)),
         {0, 0, 0, 24'700},
         "Thắng trắng\n+26.000$"},
    };
    for (const Case& test : kCases) {
        // The cases run on one table and their amounts pile up, so each gain is measured from the
        // cash just before its event.
        const auto before = cash();
        announce(test.event);
        std::array<int, 4> gains{};
        for (Seat seat = 0; seat < 4; ++seat) gains[seat] = cash()[seat] - before[seat];
        EXPECT_EQ(gains, test.gains) << test.what;
        EXPECT_TRUE(sees(test.alert)) << test.what;
        wait(2);  // for the alerts to make room
    }
    EXPECT_TRUE(seesImage("Thang.png"));
    EXPECT_TRUE(seesImage("Thangtrang.png"));
}

TEST_F(DemlaScreen, OpponentsShowHowManyCardsTheyHold) {
    shot("demla-deal");
    EXPECT_FALSE(seesImage("so_noc.png") && sees("13") && sees("12"));
    // The straight is seat 1's: five of its thirteen cards go and eight stay, while seat 2 has not
    // played yet.
    plays({"3s", "4c 5c 6c 7c 8c"});
    EXPECT_TRUE(sees("8"));
    EXPECT_EQ(player(1).getCardsCount(), 8);
    EXPECT_EQ(player(2).getCardsCount(), 13);
    shot("demla-turn");
}

TEST_F(DemlaScreen, APassCompletesATurnWhenAllTheOthersHavePassed) {
    // Seat 2's 5c stands and seats 1 and 3 have passed, but seat 0 has not. Its pass below ends
    // the round, and seat 2 leads again.
    plays({"3s", "", "5c", ""});
    EXPECT_FALSE(table<TLMNDemlaBitmapTable>().isNewTurn());
    plays({""});
    EXPECT_TRUE(table<TLMNDemlaBitmapTable>().isNewTurn());
    EXPECT_EQ(active(), 2);
    EXPECT_TRUE(table().getGameLogic().getActivePlayer()->isTimerRunning());
}

TEST_F(DemlaScreen, TheLastCardEndsTheHandAndTheLosersShowWhatTheyKept) {
    // A seat that has passed is skipped until the round ends, so these nine plays fall to seats 0,
    // 1, 2, 3, 0, 1, 3, 0 and 3. Seat 0 then leads twice more, and 2s is its thirteenth card.
    plays({"3s 4c 5d", "4d 5h 6d", "", "5s 6s 7d", "6h 7s 8c", "", "6c 7h 8d", "9d Th Js", ""});
    plays({"Qc Kd Ah", "", "", "", "2s"});
    EXPECT_FALSE(offers("Đánh bài"));
    for (const auto* seat : table().getGameLogic().getPlayers()) EXPECT_FALSE(seat->isTimerRunning());

    struct Result {
        const char* kept;
        int thoi;
        int amount;
    };
    // What the losers pay is what seat 0 wins, less the fee: 20,000 + 26,000 + 22,000 = 68,000,
    // and 95% of that is 64,600.
    const Result kResults[] = {{"", 0, 64'600},
                               {"3c 7c 8h 9c Tc Jd Qs Kh Ac 2d", -10'000, -10'000},
                               {"3d 4h 4s 5c 8s 9h 9s Ts Jh Qd Qh Kc As", 0, -26'000},
                               {"3h Td Jc Ks Ad 2c 2h", -15'000, -7'000}};
    for (Seat seat = 1; seat < 4; ++seat)
        if (kResults[seat].thoi) announce(Packet(TLMNDemlaEvent::Thoi).byte(seat).int32(kResults[seat].thoi));
    for (Seat seat = 0; seat < 4; ++seat)
        announce(Packet(TLMNDemlaEvent::Finish)
                     .byte(seat)
                     .int32(kResults[seat].amount)
                     .cards(cards(kResults[seat].kept)));
    wait(1);
    EXPECT_TRUE(offers("Tiếp tục"));
    EXPECT_TRUE(seesImage("Thang.png"));
    // Only the one who never played lost cold.
    EXPECT_EQ(countImages("Cong.png"), 1);
    // Ten cards beside the right seat take two lines, and so do seven beside the left one, whose line
    // would reach the middle beyond its places; thirteen below the top one, one.
    EXPECT_EQ(player(1).getShownRow().getCurrentLine(), 1);
    // Lines are counted from 0, so a row that fits on one line reports 0.
    EXPECT_EQ(player(2).getShownRow().getCurrentLine(), 0);
    EXPECT_EQ(player(3).getShownRow().getCurrentLine(), 1);
    EXPECT_EQ(player(3).getShownRow().count(), 7);
    for (Seat seat = 1; seat < 4; ++seat)
        for (const Card& card : cards(kResults[seat].kept))
            EXPECT_THAT(faceUpCards(), testing::Contains(card.encode())) << seat;
    EXPECT_FALSE(seesImage("so_noc.png"));
    // Once the steps have floated up, the whole result stays beside each seat: the two steps of a penalty
    // and a loss added up, and a single loss too, once its alert has faded.
    wait(3);
    for (const char* net : {"+64.600$", "-20.000$", "-22.000$", "-26.000$"}) EXPECT_TRUE(sees(net)) << net;
    EXPECT_EQ(countImages("hand_total.png"), 4);
    shot("demla-end");
}

TEST_F(DemlaScreen, AnEventThatDoesNotFitAsksForTheTable) {
    // Without an answer to the request, the table keeps the state that describeTable reads for the
    // comparison.
    peer().silence(Request::GetGameTableInfor);
    // Seat 0 leads and does not hold Ac. The seats run from 0 to 3, so 4 is the first number past
    // the end, and the negative bytes try the other side.
    const Packet kMisfits[] = {
        Packet(TLMNDemlaEvent::Discard).cards(cards("Ac")),
        Packet(TLMNDemlaEvent::Discard).byte(-7),
        Packet(TLMNDemlaEvent::Chat).bytes(1, 9).int32(-1'000),
        Packet(TLMNDemlaEvent::Finish).byte(4).int32(0),
        Packet(TLMNDemlaEvent::AutoWin).byte(-1).int32(0),
        Packet(TLMNDemlaEvent::Thoi).byte(99).int32(-1'000),
        Packet(TLMNDemlaEvent::LeftDuringGame).byte(-128).int32(1),
    };
    expectEachRefused(kMisfits, [&] { return describeTable(*this); });
}

using DemlaDealer = TableFixture;

TEST_F(DemlaDealer, FourTwosWinAtOnceAndTheOthersPayAsIfCold) {
    sitDown(GameId::TLMNDemla, {});
    // The stacked cards go to seat 0 first, which gives me all four twos.
    serverTable().stackDeck(parseCards("2c 2d 2h 2s"));
    startHand();
    ASSERT_TRUE(waitUntil([&] { return seesImage("Thangtrang.png"); }));
    wait(1);  // for the losers' results, behind the cards on their way to the middle
    EXPECT_EQ(account().money, kMoney + creditAfterFee(3 * 26'000));
    EXPECT_EQ(countImages("Cong.png"), 0);
    expectCashAgrees();
}

TEST_F(DemlaDealer, LeavingInMidHandWarnsOfTheFineAndChargesIt) {
    sitDown(GameId::TLMNDemla, {});
    startHand();
    back();
    EXPECT_TRUE(sees("Bạn sẽ bị phạt 78.000$.\n Bạn có chắc chắn muốn thoát?"));
    tapText("Đồng ý");
    ASSERT_TRUE(waitUntil([&] { return !screen<GameBitmapTable>(); }));
    // Each opponent is credited 26,000 less the fee, 24,700. Three of them get 74,100, which is
    // 78,000 before the fee: the sum that the warning named.
    EXPECT_EQ(account().money, kMoney - grossBeforeFee(3 * creditAfterFee(26'000)));
}

}  // namespace
}  // namespace pelvaro

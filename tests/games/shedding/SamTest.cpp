/*
 * Tests the Sam table from the player's seat. Most tests act as dealer: they deal, announce the
 * answers to the offer to declare, then the sets played, and finish with what each seat kept,
 * which is the order a hand must follow. Cash is read from the screen before and after, and
 * winnings are expected less the fee. The last tests let the running test server deal and settle,
 * and check the account instead.
 */
#include "core/net/wire/WireCards.h"
#include "core/session/model/Money.h"
#include "games/shedding/sam/XamBitmapTable.h"
#include "games/shedding/sam/rules/XamEvent.h"
#include "tests/games/TableTest.h"
#include "tests/games/shedding/ClimbingPlayer.h"
#include "tests/games/shedding/SamPlayer.h"

namespace pelvaro {
PELVARO_TABLE_TEST(Sam, {.game = GameId::Xam, .move = playSam});

}  // namespace pelvaro

namespace pelvaro {
namespace {

constexpr auto cards = suiteOf<XamCardSuite>;
constexpr auto kMyHand = "3s 4s 6d 8d 9d Jd Qs Kh Ah 7h";
constexpr auto kStraight = "3c 4c 5c 6c 7c 8c 9c Tc Jc Qc";

/// I am seat 0 of four; the test speaks for the dealer.
class SamScreen : public TableFixture {
protected:
    // Only my discards and my answers to the offer are muted, as the test announces those itself.
    // The request to continue gets a ready reply, which lets one test play several hands in a row.
    void SetUp() override {
        sitDown(GameId::Xam, {});
        ASSERT_TRUE(waitUntil([&] { return serverTable().readySeats().size() == 4; }));
        pauseTable();
        peer().silence(Request::Discard);
        peer().silence(Request::BaoXam);
        peer().answer(Request::Continue, Packet(Event::ContinueGame));
    }

    // My hand is the same in every deal; only the seat that starts changes.
    void deal(Seat first) { announce(Packet(XamEvent::Deal).byte(first).cards(cards(kMyHand))); }
    void answers(std::initializer_list<std::pair<Seat, bool>> answers) {
        for (const auto& [seat, declares] : answers)
            announce(Packet(XamEvent::BaoXam).byte(seat).byte(declares));
    }
    void nobodyDeclares() { answers({{0, false}, {1, false}, {2, false}, {3, false}}); }
    /// One after another; "" is a pass.
    void plays(std::initializer_list<const char*> sets) {
        for (const char* set : sets) announce(Packet(XamEvent::Discard).cards(cards(set)));
    }
    /// What each kept, by seat; mine is what I was dealt.
    void finish(Seat payer, std::array<const char*, 3> others) {
        Packet results(XamEvent::Finish);
        results.byte(payer);
        writeCountedCards(results.byte(0), cards(kMyHand));
        for (Seat seat = 1; seat < 4; ++seat) writeCountedCards(results.byte(seat), cards(others[seat - 1]));
        announce(results);
    }
    std::array<int, 4> cash() {
        std::array<int, 4> result{};
        for (Seat seat = 0; seat < 4; ++seat) result[seat] = table().getPlayer(seat)->getCash();
        return result;
    }
    XamBitmapPlayer& player(Seat seat) { return *table<XamBitmapTable>().getPlayer(seat); }
};

// The answers may come in any order. Mine moves the table to the answered state and clears my
// buttons; the fourth starts the play with the seat named in the deal, not the one that answered
// last.
TEST_F(SamScreen, EverybodyAnswersBeforeThePlayStarts) {
    deal(1);
    EXPECT_EQ(table().getGameStatus(), kXamDeclaring);
    EXPECT_TRUE(player(0).isTimerRunning());
    shot("sam-declaring");
    peer().forgetRequests();
    tapText("Báo sâm");
    ASSERT_TRUE(waitForText("Bạn chắc chắn muốn báo sâm?"));
    shot("sam-confirm");
    tapText("Thôi");
    EXPECT_EQ(peer().count(Request::BaoXam), 0);
    tapText("Không báo");
    ASSERT_TRUE(waitForRequest(Request::BaoXam));
    // A refusal is sent as a single 0 byte. The whole packet is compared, not just its data.
    EXPECT_EQ(peer().requests(Request::BaoXam).back().getSource().getBytes(),
              Packet(Request::BaoXam).byte(0).toEvent().getSource().getBytes());

    answers({{2, false}, {0, false}});
    EXPECT_EQ(table().getGameStatus(), kXamAnswered);
    EXPECT_TRUE(table().getControlBar().getVisibleCaptions().empty());
    EXPECT_EQ(player(2).getFrameText(), "Không báo");
    answers({{3, false}, {1, false}});
    EXPECT_EQ(table().getGameStatus(), kXamPlaying);
    EXPECT_EQ(table().getGameLogic().getActivePlayerPosition(), 1);
    EXPECT_EQ(player(2).getFrameText(), "");
    EXPECT_TRUE(player(1).isTimerRunning());
}

TEST_F(SamScreen, TheQuestionToDeclareGoesWhenTheTimeToAnswerRunsOut) {
    deal(1);
    tapText("Báo sâm");
    ASSERT_TRUE(waitForText("Bạn chắc chắn muốn báo sâm?"));
    // The time ran out, and the dealer answered for me.
    answers({{0, false}});
    EXPECT_FALSE(sees("Bạn chắc chắn muốn báo sâm?"));
    answers({{2, false}, {3, false}, {1, false}});
    EXPECT_EQ(table().getGameStatus(), kXamPlaying);
    EXPECT_FALSE(sees("Đồng ý"));
}

// Seats 0 and 3 have not answered yet, but the declaration ends the questions. Seat 2 also takes
// the first move from me, although the deal named me as the starter.
TEST_F(SamScreen, ADeclarationStartsThePlayAtOnce) {
    deal(0);
    answers({{1, false}, {2, true}});
    EXPECT_EQ(table().getGameStatus(), kXamPlaying);
    EXPECT_EQ(table().getGameLogic().getActivePlayerPosition(), 2);
    EXPECT_EQ(player(2).getFrameText(), "Báo sâm");
    EXPECT_EQ(player(1).getFrameText(), "");
    shot("sam-declared");
    plays({"3c", ""});
    // Mine is the next move, and would end the declared hand.
    EXPECT_TRUE(offers("Đánh bài"));
}

TEST_F(SamScreen, SettlesTheEndOfAHand) {
    struct Case {
        const char* what;
        Seat first;
        std::vector<std::pair<Seat, bool>> answers;
        std::vector<const char*> plays;
        Seat payer;
        std::array<const char*, 3> kept;
        std::array<int, 4> gains;
        // A null splash marks a hand that is measured in the middle of play and gets no finish
        // packet.
        const char* splash;
    };
    const Case kCases[] = {
        {"cards left",
         1,
         {},
         {kStraight},
         kNoSeat,
         {"", "Kc Ks Kd", "2h 2s"},
         {-14'000, 35'150, -3'000, -20'000},
         "Thang.png"},
        {"one pays for all",
         1,
         {},
         {kStraight},
         3,
         {"", "Kc Ks Kd", "2h 2s"},
         {0, 35'150, 0, -37'000},
         "Thang.png"},
        {"a declaration made good",
         1,
         {{1, true}},
         {kStraight},
         kNoSeat,
         {"", "Kc Ks Kd", "2h 2s"},
         {-20'000, 57'000, -20'000, -20'000},
         "Thangxam.png"},
        {"a declarer stopped",
         1,
         {{1, true}},
         {"3c", "5d"},
         kNoSeat,
         {"4c 5c 6c 7c 8c 9c Tc Jc Qc", "Kc Ks", "2h 2s"},
         {0, -60'000, 57'000, 0},
         "Denxam.png"},
        {"out on 2s",
         1,
         {},
         {"3c 4c 5c 6c 7c 8c 9c Tc", "", "", "", "2c 2d"},
         kNoSeat,
         {"", "Kc Ks 5d 5h 6h 7d", "Jc Qc Qh Qd"},
         {-14'000, 12'800, -2'200, 1'700},
         "Thang.png"},
        {"a cut",
         1,
         {},
         {"2c", "5c 5d 5h 5s", "", "", ""},
         kNoSeat,
         {"", "", ""},
         {0, -20'000, 19'000, 0},
         nullptr},
    };
    for (const Case& test : kCases) {
        // Read anew for each hand, as the cash carries over from one case to the next.
        const auto before = cash();
        deal(test.first);
        test.answers.empty() ? nobodyDeclares() : answers({test.answers.front()});
        for (const char* set : test.plays) plays({set});
        if (test.splash) finish(test.payer, test.kept);
        std::array<int, 4> gains{};
        for (Seat seat = 0; seat < 4; ++seat) gains[seat] = cash()[seat] - before[seat];
        EXPECT_EQ(gains, test.gains) << test.what;
        if (test.splash) {
            EXPECT_TRUE(seesImage(test.splash)) << test.what;
            EXPECT_EQ(table().getGameStatus(), GameStatus::Finished) << test.what;
            shot(std::string("sam-end-") + test.what);
            wait(3);
            tapText("Tiếp tục");
        } else {
            // The hand after a cut is still running, so a leaver ends it. This comes after the
            // gains were compared and does not disturb them.
            announce(Packet(XamEvent::LeftDuringGame).byte(3).int32(20'000), 3);
            tapText("Tiếp tục");
        }
        wait(0.5);
    }
}

TEST_F(SamScreen, ALeaverPaysEveryOtherPlayer) {
    deal(1);
    const auto before = cash();
    announce(Packet(XamEvent::LeftDuringGame).byte(3).int32(20'000));
    EXPECT_EQ(cash()[0] - before[0], 19'000);
    EXPECT_EQ(cash()[3] - before[3], -60'000);
    EXPECT_TRUE(sees("Phạt\n-60.000$"));
    EXPECT_TRUE(sees("+20.000$"));
    EXPECT_EQ(table().getGameStatus(), GameStatus::Finished);
}

TEST_F(SamScreen, AnEventThatDoesNotFitAsksForTheTable) {
    peer().silence(Request::GetGameTableInfor);
    deal(1);
    nobodyDeclares();
    // Covers seats that do not exist (6, 7, 9 and -128) and card codes below zero, both alone and
    // inside a finish packet that is otherwise well formed.
    const Packet kMisfits[] = {
        // Nobody is out and nobody declared: there is nobody to settle for.
        Packet(XamEvent::Finish).byte(kNoSeat),
        Packet(XamEvent::Discard).byte(-7),
        Packet(XamEvent::BaoXam).bytes(9, 1),
        Packet(XamEvent::Finish).bytes(kNoSeat, 7, 0),
        Packet(XamEvent::Finish).bytes(2, 1, 1, -3),
        Packet(XamEvent::LeftDuringGame).byte(-128).int32(1),
        Packet(XamEvent::Deal).byte(6).cards(cards(kMyHand)),
    };
    expectEachRefused(kMisfits, [&] { return describeTable(*this); });
}

using SamDealer = TableFixture;

// The first ten cards of the deck are mine and form one straight, so no one gets to play against
// it.
TEST_F(SamDealer, ADeclarationMadeGoodIsPaidByEveryoneElse) {
    sitDown(GameId::Xam, {});
    serverTable().stackDeck(parseCards(kStraight));
    startHand();
    tapText("Báo sâm");
    tapText("Đồng ý");
    ASSERT_TRUE(waitUntil([&] { return offers("Đánh bài"); }));
    // Nothing chosen: a hand that is one set goes out whole.
    tapText("Đánh bài");
    ASSERT_TRUE(waitUntil([&] { return seesImage("Thangxam.png"); }));
    EXPECT_EQ(account().money, kMoney + creditAfterFee(3 * 20'000));
    expectCashAgrees();
}

// The warning and the charge must name the same sum, 20000 for each of the three others.
TEST_F(SamDealer, LeavingInMidHandWarnsOfTheFineAndChargesIt) {
    sitDown(GameId::Xam, {});
    startHand();
    back();
    EXPECT_TRUE(sees("Bạn sẽ bị phạt 60.000$.\n Bạn có chắc chắn muốn thoát?"));
    shot("sam-leave");
    tapText("Đồng ý");
    ASSERT_TRUE(waitUntil([&] { return !screen<GameBitmapTable>(); }));
    EXPECT_EQ(account().money, kMoney - 60'000);
}

}  // namespace
}  // namespace pelvaro

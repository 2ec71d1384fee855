/*
 * Checks what the table shows and sends around a hand: buttons, count-down, stake, gold box,
 * picture numbers, stop watch and result dialog. A test seats the client as owner, guest or
 * watcher, pushes events in the server's name, lets time run, and reads back captions, pictures
 * and the number of requests. Seating anew opens another table and sets the counts of requests to
 * 0, so one test can go through several situations. Time matters throughout, and `sent` itself
 * runs 0.2 seconds of it.
 */
#include "table/dialogs/GameResultDialog.h"
#include "table/widgets/GameBitmapNumber.h"
#include "table/widgets/StopWatch.h"
#include "tests/table/ScriptedTable.h"

namespace pelvaro {
namespace {

class ControlsTest : public PlainTableTest {
protected:
    /// The picture digits on screen from left to right, with "s" for a sign and "." for a dot.
    std::string glyphs(const std::string& set = "thang") const {
        // Keyed by the middle of the box, so the map puts the digits in order from left to right,
        // whatever order they are drawn in.
        std::map<float, std::string> byPlace;
        for (const auto& item : look()) {
            if (!item.image.starts_with(set + "_number")) continue;
            byPlace[item.box.center().x] = item.image.ends_with("dot.png") ? "."
                                           : item.image.ends_with("sign.png")
                                               ? "s"
                                               : std::to_string(item.tile.value_or(-1));
        }
        std::string text;
        for (const auto& entry : byPlace) text += entry.second;
        return text;
    }
};

TEST_F(ControlsTest, ButtonsFollowRoomAndStatus) {
    sitAsOwner();
    EXPECT_EQ(buttons(), (Captions{"Thiết lập", "Tiền cược", "Bắt đầu"}));
    sitAsOwner(RoomTypes::Solo);
    EXPECT_EQ(buttons(), (Captions{"Tiền cược", "Bắt đầu"}));
    sitAsOwner(RoomTypes::Random);
    EXPECT_EQ(buttons(), Captions{"Bắt đầu"});
    tapImage("invite.png");
    EXPECT_EQ(sent(Request::GetWaitingPlayers), 0);

    sitAsGuest(SeatStatus::NotReady);
    EXPECT_EQ(buttons(), Captions{"Sẵn sàng"});
    wait(1);
    shot("table-4-guest");
    tapText("Sẵn sàng");
    ASSERT_EQ(sent(Request::SetPlayerStatus), 1);
    EXPECT_EQ(peer().last(Request::SetPlayerStatus).readAs<SeatStatus>(), SeatStatus::Ready);
    // The tap only asks; the button goes when the server's word for seat 1 arrives. Being ready
    // also stops the count begun on sitting down, which would otherwise send a continue within the
    // next seven seconds.
    push(Packet(Event::PlayerStatus).bytes(1, SeatStatus::Ready));
    EXPECT_EQ(buttons(), Captions{});
    wait(7);
    EXPECT_EQ(sent(Request::Continue), 0);

    deal(0);
    push(Packet(PlainEvent::Finish));
    EXPECT_EQ(buttons(), Captions{"Tiếp tục"});
    // Sends the continue at once; the further seven seconds show that the count does not send a
    // second.
    tapText("Tiếp tục");
    wait(7);
    EXPECT_EQ(sent(Request::Continue), 1);
    push(Packet(Event::ContinueGame));
    EXPECT_EQ(buttons(), Captions{});
}

TEST_F(ControlsTest, TheChoicesOfOneQuestionReadAtOneSize) {
    sitAsGuest(SeatStatus::Ready);
    GameControlButtonBar& bar = table().getControlBar();
    for (const auto& [outer, inner] : {std::pair{"Không báo", "Báo sâm"}, {"Ăn bài", "Bốc bài"}}) {
        bar.setBottomButton(ButtonSlot::kOuterLeft, outer, {});
        bar.setBottomButton(ButtonSlot::kInnerLeft, inner, {});
        bar.showBottomButton(2, 0);
        const std::vector<ShownItem> items = look();
        const auto heightOf = [&items](const char* caption) {
            return std::ranges::find(items, std::string(caption), &ShownItem::text)->box.height;
        };
        // Compares the heights as drawn, since two captions of different length, each fitted to
        // its button alone, could come out at different sizes.
        EXPECT_NEAR(heightOf(outer), heightOf(inner), 0.5) << outer << " and " << inner;
    }
}

TEST_F(ControlsTest, StartNeedsReadyCompany) {
    peer().silence(Request::GetWaitingPlayers);
    sit({{kName, 0, SeatStatus::Owner}});
    tapText("Bắt đầu");
    EXPECT_EQ(sent(Request::GetWaitingPlayers), 1);
    push(Packet(Event::WaitingPlayers).int32(9000).string("Lan").byte(99));
    EXPECT_TRUE(sees("Hãy mời thêm người chơi để bắt đầu"));
    back();

    push(joins({"Lan", 1, SeatStatus::NotReady}));
    // While Lan is not ready the client turns the start down by itself and asks for no deal; the
    // same tap goes through once the status event has come.
    tapText("Bắt đầu");
    EXPECT_EQ(sent(Request::DealCard), 0);
    EXPECT_TRUE(sees("Còn người chơi trong bàn chưa sẵn sàng"));
    push(Packet(Event::PlayerStatus).bytes(1, SeatStatus::Ready));
    tapText("Bắt đầu");
    EXPECT_EQ(sent(Request::DealCard), 1);
}

TEST_F(ControlsTest, TheCountDownIsLongerForMorePlayers) {
    std::vector<Sitter> sitters{{"Lan", 0, SeatStatus::Owner}};
    for (const int seconds : {6, 7, 9}) {
        const Seat next = static_cast<Seat>(sitters.size());
        // The player joins in the first round, at seat 1, and one more guest in each later round:
        // 2, 3 and 4 seats give counts of 6, 7 and 9 seconds.
        sitters.push_back({next == 1 ? kName : "Khách" + std::to_string(next), next});
        sit(sitters);
        deal(0);
        push(Packet(PlainEvent::Finish));
        // Keeps the looks 0.3 seconds off the change of a digit: a count of 6 shows 05 at 1.3
        // seconds and 01 at 5.3, and the continue is out by 6.5.
        wait(0.3);
        for (int shown = seconds - 1; shown > 0; --shown) {
            wait(1);
            EXPECT_EQ(glyphs(), "0" + std::to_string(shown));
        }
        // Reads the count directly, because `sent` would run another 0.2 seconds.
        EXPECT_EQ(peer().count(Request::Continue), 0);
        wait(1);
        EXPECT_EQ(sent(Request::Continue), 1);
        EXPECT_FALSE(seesImage("continue_text.png"));
    }
    sitAsGuest(SeatStatus::Ready, GameStatus::Finished);
    wait(1.3);
    EXPECT_EQ(glyphs(), "05");
}

// A seated player's continue puts him back in the next hand, which the owner deals once everybody is in: the
// count tells of that hand only then. The owner's own table waits for his "Bắt đầu", and a watcher is dealt
// nothing.
TEST_F(ControlsTest, TheCountTellsOfTheNextHandOnlyWhereItBeginsByItself) {
    struct Case {
        const char* who;
        std::vector<Sitter> sitters;
        bool afterHand;  // else the count on sitting down between hands
        bool told;
        Captions then;  // once the continue is answered
    };
    const std::vector<Case> cases{
        {"owner",
         {{kName, 0, SeatStatus::Owner}, {"Lan", 1}},
         true,
         false,
         {"Thiết lập", "Tiền cược", "Bắt đầu"}},
        {"ready", {{"Lan", 0, SeatStatus::Owner}, {kName, 1}}, true, true, {}},
        {"not ready, after a hand",
         {{"Lan", 0, SeatStatus::Owner}, {"Minh", 1}, {kName, 2, SeatStatus::NotReady}},
         true,
         true,
         {"Sẵn sàng"}},
        {"not ready, sitting down",
         {{"Lan", 0, SeatStatus::Owner}, {kName, 1, SeatStatus::NotReady}},
         false,
         true,
         {"Sẵn sàng"}},
        {"watcher", {{"Lan", 0, SeatStatus::Owner}, {"Minh", 1}}, true, false, {"Sẵn sàng"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        sit(c.sitters);
        if (c.afterHand) {
            deal(0);
            push(Packet(PlainEvent::Finish));
        }
        wait(0.3);
        for (int tick = 0; tick < 5; ++tick) {
            wait(1);
            EXPECT_EQ(seesImage("continue_text.png"), c.told) << tick;
            EXPECT_EQ(glyphs().empty(), !c.told) << tick;
        }
        wait(1);
        // Out by 6.5 seconds in all five cases, also where no count was shown. In the third case
        // three sit at the table, yet the one who is not ready does not lengthen the count to 7.
        EXPECT_EQ(sent(Request::Continue), 1);
        EXPECT_FALSE(seesImage("continue_text.png"));
        push(Packet(Event::ContinueGame));
        EXPECT_EQ(buttons(), c.then);
    }
}

TEST_F(ControlsTest, TheOwnerSetsTheStakeAndTheOthersAreTold) {
    sitAsOwner();
    push(Packet(Event::BecameTableOwner).byte(3).string("1234"));
    // Of the twelve choices, 7000 to 84000, the ninth is shown and the tenth is not.
    Packet options = Packet(Event::BetMoneyOptions).byte(12);
    for (int i = 1; i <= 12; ++i) options.int32(7000 * i);
    push(options);
    tapText("Tiền cược");
    EXPECT_TRUE(waitUntil([&] { return seesPart("63.000"); }));
    EXPECT_FALSE(seesPart("70.000"));
    // Agreeing without a choice sends the stake as it is, and the 3 and "1234" received above go
    // back unchanged.
    tapText("Đồng ý");
    ASSERT_EQ(sent(Request::SetupTable), 1);
    EXPECT_EQ(
        peer().requests(Request::SetupTable).back().getSource().getBytes(),
        Packet(Request::SetupTable).int32(kStake).byte(3).string("1234").toEvent().getSource().getBytes());

    table().setMoneyCallBack(0);
    EXPECT_EQ(sent(Request::SetupTable), 1);
    EXPECT_TRUE(sees("Số tiền cược không hợp lệ!"));
    push(Packet(Event::SetupTableFailure).byte(StakeRefusal::BelowRoomMinimum).int32(2000));
    EXPECT_TRUE(sees("Không thể đặt tiền cho bàn,\nsố tiền nhỏ nhất có thể đặt: 2.000$"));
    push(Packet(Event::BetMoneyChanged).int32(5000));
    EXPECT_TRUE(sees("5.000$"));
    EXPECT_FALSE(seesPart("Tiền cược hiện tại"));
    wait(7);
    EXPECT_EQ(sent(Request::Continue), 0);

    // A guest is told of the stake when it changes, not on sitting down, and his continue goes out
    // by itself, unlike the owner's above.
    sitAsGuest(SeatStatus::Ready);
    EXPECT_FALSE(seesPart("Tiền cược hiện tại"));
    push(Packet(Event::BetMoneyChanged).int32(5000));
    EXPECT_TRUE(sees("Tiền cược hiện tại của bàn là 5.000$"));
    wait(6);
    EXPECT_EQ(sent(Request::Continue), 1);
}

TEST_F(ControlsTest, TheGoldBoxRipensOnlyDuringHands) {
    peer().silence(Request::GetGoldBoxReward);
    sitAsOwner();
    EXPECT_FALSE(seesImage("goldbox_close.png"));
    push(Packet(Event::GoldBoxRemainTime).int32(75));
    // No hand is on, so three seconds leave the time at 75, which is 01:15.
    wait(3);
    EXPECT_TRUE(sees("01:15"));
    tapImage("goldbox_close.png");
    EXPECT_TRUE(waitForText("Bạn hãy đợi thêm 1 phút 15 giây để nhận thưởng"));

    deal(2);
    // 35 of the 75 seconds pass during the hand and leave 40; the 2 seconds after the finish do
    // not count. The odd 0.2 keeps the end of the hand clear of a full second.
    wait(35.2);
    push(Packet(PlainEvent::Finish));
    wait(2);
    tapImage("goldbox_close.png");
    EXPECT_TRUE(waitForText("Bạn hãy đợi thêm 40 giây để nhận thưởng"));
    EXPECT_EQ(sent(Request::GetGoldBoxReward), 0);

    push(Packet(Event::GoldBoxRemainTime).int32(0));
    tapImage("goldbox_close.png");
    EXPECT_EQ(sent(Request::GetGoldBoxReward), 1);
    // A negative reward is a time still to wait, here 9 seconds; a positive one is money and is
    // added at once to the session's player, from 50000 to 52500.
    push(Packet(Event::GoldBoxReward).int32(-9));
    EXPECT_TRUE(sees("Bạn hãy đợi thêm 9 giây để nhận thưởng"));
    push(Packet(Event::GoldBoxReward).int32(2500));
    EXPECT_TRUE(seesImage("goldbox_open.png"));
    EXPECT_TRUE(sees("2.500$"));
    EXPECT_EQ(session().getPlayer().money, kCash + 2500);
    wait(4.1);
    EXPECT_TRUE(seesImage("goldbox_close.png"));
    push(Packet(Event::GoldBoxRemainTime).int32(-1));
    EXPECT_FALSE(seesImage("goldbox_close.png"));
}

TEST_F(ControlsTest, PictureNumbersGroupAndPad) {
    sitAsGuest(SeatStatus::Ready);
    // The lowest int is among them because its amount, 2147483648, does not fit an int. A least
    // number of 0 digits still shows one for the value 0.
    const std::tuple<int, int, bool, std::string> cases[] = {
        {1'234'567, 1, true, "s1.234.567"},
        {-5, 5, false, "00005"},
        {0, 0, false, "0"},
        {std::numeric_limits<int>::min(), 1, true, "s2.147.483.648"},
    };
    for (const auto& [value, digits, sign, expected] : cases) {
        Ref<Node> number = table().add(GameBitmapNumber::create(value, digits, 30, sign)).at(700, 400);
        EXPECT_EQ(glyphs(value < 0 ? "thua" : "thang"), expected);
        // Removed so that its digits do not mix with those of the next case.
        number->removeFromParent();
    }
}

TEST_F(ControlsTest, TheStopWatchHidesAtZero) {
    sitAsGuest(SeatStatus::Ready);
    table().getStopWatch().startWatch(9);
    wait(0.9);
    // Starts anew 0.9 seconds into the old count. Had that part been kept, the watch would show 2
    // after another 0.5; it shows 3, then 1 after 2.5 seconds and nothing after 3.5.
    table().getStopWatch().startWatch(3);
    wait(0.5);
    EXPECT_TRUE(sees("3"));
    shot("table-4-stopwatch");
    wait(2);
    EXPECT_TRUE(sees("1"));
    wait(1);
    EXPECT_FALSE(seesImage("stop_watch.png"));
}

TEST_F(ControlsTest, TheResultDialogListsThePlayersAndReportsItsClosing) {
    struct View : IConfirmDialogView {
        void cancelCallback(int tag) override { closedWith = tag; }
        int closedWith = 0;
    } view;
    sitAsOwner();
    table().getMe()->setResultText("Nhất");
    table().getMe()->setResultMoney(950);
    table()
        .add(GameResultDialog::createWithResult(table().getGameLogic().getGameResult()))
        ->setView(&view, 7);
    wait(0.5);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Kết quả", "Nhất", "+950$"}));
    shot("table-result");
    // The tag given to `setView` comes back as the dialog closes; `closedWith` starts at 0, so 7
    // proves the call. The dialog was handed the address of a local, so it is closed before the
    // test ends.
    back();
    EXPECT_EQ(view.closedWith, 7);
    EXPECT_FALSE(find<GameResultDialog>());
}

}  // namespace
}  // namespace pelvaro

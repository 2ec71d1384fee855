#include "core/session/model/Format.h"
#include "table/dialogs/PlayerProfileDialog.h"
#include "table/seat/GameBitmapPlayer.h"
#include "tests/table/ScriptedTable.h"
#include "ui/Palette.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {
namespace {

using SeatingTest = PlainTableTest;
using LeavingTest = PlainTableTest;
using SeatTest = PlainTableTest;

// A seat's place on the screen is counted from mine. With me on seat 2 of four, seat 3 comes to
// place 1 and seat 0 to (0 - 2 + 4) % 4 = 2.
TEST_F(SeatingTest, SeatsTurnAboutMeAndEmptyOnesInvite) {
    sit({{"Lan", 0},
         {kName, 2, SeatStatus::Owner},
         {"Minh Hoàng Anh", 3, SeatStatus::NotReady, 1'250'000, 23}});
    EXPECT_EQ(table().getPlayerPositionOnScreen(2), 0);
    EXPECT_EQ(table().getPlayerPositionOnScreen(3), 1);
    EXPECT_EQ(table().getPlayerPositionOnScreen(0), 2);
    // The long name is cut to eight characters and two dots, and 1'250'000 is shortened to
    // thousands.
    EXPECT_TRUE(sees("Minh Hoà.."));
    EXPECT_TRUE(sees("1250K"));
    EXPECT_EQ(countImages("table_owner.png"), 1);
    push(Packet(Event::GoldBoxRemainTime).int32(75));
    shot("table-4-owner");

    tapImage("invite.png");
    EXPECT_EQ(sent(Request::GetWaitingPlayers), 1);

    push(joins({"Tuấn", 1}));
    EXPECT_TRUE(heard("join_game.wav"));
    EXPECT_FALSE(seesImage("invite.png"));
    push(Packet(Event::PlayerLeft).byte(3));
    EXPECT_EQ(countImages("invite.png"), 1);
    EXPECT_EQ(table().getGameLogic().getNumberOfReadyPlayers(), 3);

    // A new table description replaces the seating instead of adding to it, so Lan disappears and
    // the three other seats invite. A solo table has two seats, hence its single invitation.
    push(tableInfo({{kName, 0}}));
    EXPECT_FALSE(sees("Lan"));
    EXPECT_EQ(countImages("invite.png"), 3);

    sit({{kName, 0}}, RoomTypes::Solo);
    EXPECT_EQ(countImages("invite.png"), 1);
}

TEST_F(SeatingTest, SeatsThatNobodyHoldsChangeNothing) {
    sitAsOwner();
    const auto before = texts();
    // Seat 0 exists but is empty here, and the other numbers lie outside the table. Seats arrive
    // as signed bytes, so both ends of that range are tried.
    for (const Seat seat : {0, 4, 127, -1, -128}) {
        push(Packet(Event::PlayerLeft).byte(seat));
        push(Packet(Event::PlayerStatus).bytes(seat, SeatStatus::Owner));
        push(Packet(Event::PlayerNewLevel).byte(seat).int32(9));
        push(Packet(Event::Chat).byte(seat).string("ai đó"));
    }
    // A newcomer is turned away from a taken seat (3) and from seats that do not exist (4 and -1).
    // The packet after them ends behind the name and so carries no seat at all.
    for (const Seat seat : {3, 4, -1}) push(joins({"Khách", seat}));
    push(Packet(Event::PlayerJoined).string("Cụt"));
    EXPECT_EQ(texts(), before);

    // A turn given to a seat outside the table leaves no active player, so callers of
    // getActivePlayer must expect null.
    deal(99);
    EXPECT_EQ(table().getActivePlayer(), nullptr);
}

TEST_F(SeatingTest, MoneyEventsNeedNoSeatOfMine) {
    enter();
    const int money = session().getPlayer().money;
    // No table description has come yet, but credited money must still reach the account, and the
    // amount is also kept in pendingSoccerAmount.
    push(Packet(Event::MoneyCredited).int32(700).byte(1));
    EXPECT_EQ(session().getPlayer().money, money + 700);
    EXPECT_EQ(session().pendingSoccerAmount, 700);

    push(tableInfo({{"Lan", 0, SeatStatus::Owner}}));
    push(Packet(Event::PlayerHasBonus).byte(6));
    push(Packet(Event::GoldBoxReward).int32(500));
    EXPECT_TRUE(sees("Bạn đã nhận được 500$ tiền thưởng từ hộp vàng"));
    push(Packet(Event::OtherProfile));
    EXPECT_TRUE(find<PlayerProfileDialog>());
}

TEST_F(SeatingTest, TheTurnWalksOverReadySeatsOnly) {
    sit({{"Lan", 1}, {"Tuấn", 2, SeatStatus::NotReady}, {kName, 3, SeatStatus::Owner}});
    const auto& logic = table().getGameLogic();
    // The walk wraps round the table and skips empty and unready seats. From 3 it passes the empty
    // seat 0 and stops at 1; from 1 it passes Tuấn, who is not ready, and stops at 3. Even a start
    // as far out as -128 ends on a ready seat.
    EXPECT_EQ(logic.nextReadyPosition(3), 1);
    EXPECT_EQ(logic.nextReadyPosition(1), 3);
    EXPECT_EQ(logic.backReadyPosition(1), 3);
    EXPECT_EQ(logic.backReadyPosition(-128), 3);
    EXPECT_EQ(logic.getGameResult().size(), 2u);

    // With nobody ready the search must still end, and it gives back the position it was asked
    // about.
    sit({{kName, 1, SeatStatus::NotReady}});
    EXPECT_EQ(table().getGameLogic().nextReadyPosition(2), 2);
}

TEST_F(LeavingTest, OnlyAPlayerInMidHandIsAsked) {
    sitAsGuest(SeatStatus::Ready);
    // Between hands the back key sends the request at once, with a byte of 0 as no hand is being
    // played.
    back();
    ASSERT_EQ(sent(Request::LeaveTable), 1);
    EXPECT_EQ(peer().last(Request::LeaveTable).readByte(), 0);
    push(Packet(Event::LeaveTableFailure));
    EXPECT_TRUE(sees("Không thể rời bàn, hãy thử lại"));
    EXPECT_FALSE(find<BusyIndicator>());

    // In mid-hand the first tap only opens a question, so the count stays at 1 until it is
    // confirmed. The request then carries 1.
    deal(0);
    tapImage("btn_gameback.png");
    EXPECT_EQ(sent(Request::LeaveTable), 1);
    tapText("Đồng ý");
    ASSERT_EQ(sent(Request::LeaveTable), 2);
    EXPECT_EQ(peer().last(Request::LeaveTable).readByte(), 1);

    // Someone who only watches a running hand is not asked, yet the byte is still 1, because it
    // tells of the hand and not of my part in it. The count of sent requests has started afresh
    // with the new seating.
    sitAsGuest(SeatStatus::NotReady, GameStatus::Playing);
    EXPECT_TRUE(sees("Ván chơi đang diễn ra. Hãy đợi đến ván tiếp theo"));
    back();
    ASSERT_EQ(sent(Request::LeaveTable), 1);
    EXPECT_EQ(peer().last(Request::LeaveTable).readByte(), 1);
}

TEST_F(LeavingTest, TheLobbyIsToldWhy) {
    // Each packet is paired with the reason the lobby must receive. A missing reason falls back to
    // 0 for leaving and 1 for a kick, a timeout turns 1 into 3 but passes 5 on, and a kick takes
    // its reason from the second byte.
    const std::pair<Packet, int> cases[] = {
        {Packet(Event::LeaveTableSuccess), 0},
        {Packet(Event::LeaveTableSuccess).byte(5), 5},
        {Packet(Event::TimeoutLeave).byte(1), 3},
        {Packet(Event::TimeoutLeave).byte(5), 5},
        {Packet(Event::Kicked), 1},
        {Packet(Event::Kicked).bytes(2, 4), 4},
    };
    for (const auto& [event, reason] : cases) {
        sitAsOwner();
        push(event);
        EXPECT_EQ(leftFor_, reason);
        EXPECT_EQ(session().tableId, SessionManager::kNone);
        EXPECT_EQ(session().roomId, roomOf(RoomTypes::Normal));
    }
    // Leaving a normal table keeps its room, but a random room is forgotten together with the
    // table.
    enter(RoomTypes::Random);
    push(Packet(Event::LeaveTableSuccess));
    EXPECT_EQ(session().roomId, SessionManager::kNone);
}

TEST_F(SeatTest, MyCashIsTheAccountsMoney) {
    sitAsOwner();
    // The amount is added to the cash, so the largest int on top of Lan's cash has to stop at the
    // maximum instead of wrapping. The account is mine and does not follow her cash.
    push(Packet(Event::PlayerMoneyChanged).string("Lan").int32(std::numeric_limits<int>::max()));
    EXPECT_EQ(table().getPlayer("Lan")->getCash(), std::numeric_limits<int>::max());
    EXPECT_EQ(session().getPlayer().money, kCash);
    push(Packet(Event::PlayerMoneyChanged).string(kName).int32(-kCash - 5));
    EXPECT_EQ(session().getPlayer().money, 0);
}

TEST_F(SeatTest, LevelIconsCountWithinEachFive) {
    sit({{kName, 0}});
    // Five levels share a tile, and the count of icons grows within them: level 12 gives tile 12 /
    // 5 = 2 and 12 % 5 + 1 = 3 icons. Level 49 would come to tile 9, but the highest one expected
    // is 8.
    for (const auto& [level, tile, icons] : {std::array{0, 0, 1}, {12, 2, 3}, {49, 8, 5}}) {
        push(Packet(Event::PlayerNewLevel).byte(0).int32(level));
        std::vector<int> tiles;
        for (const auto& item : look())
            if (item.image == "level_icon.png") tiles.push_back(item.tile.value_or(-1));
        EXPECT_EQ(tiles, std::vector<int>(icons, tile));
    }
    EXPECT_TRUE(sees("Bạn lên level 49"));
}

// The checks fall 17.5, 18.5, 23.5 and 28.5 seconds into my turn, on either side of each change of
// colour. The phone vibrates once, with red and not with yellow.
TEST_F(SeatTest, TheTurnClockWarnsAndRunsOut) {
    sitAsOwner();
    deal(2);
    const auto tint = [&] { return find<ProgressTimer>()->getSprite().getColor(); };
    wait(17.5);
    EXPECT_EQ(tint(), palette::kGreen);
    wait(1);
    EXPECT_EQ(tint(), palette::kYellow);
    EXPECT_TRUE(javaCalls("vibrate").empty());
    wait(5);
    EXPECT_EQ(tint(), palette::kRed);
    EXPECT_EQ(javaCalls("vibrate").size(), 1u);
    wait(5);
    EXPECT_FALSE(table().getMe()->isTimerRunning());
}

TEST_F(SeatTest, AlertsPlayOneByOneAndOutliveTheirSeat) {
    sitAsOwner();
    // More alerts are queued than the loop below waits for, so #22 to #24 are still pending when
    // the seat is left. The alert on show may finish, but the pending ones must not follow it.
    for (int i = 0; i < 25; ++i) table().getPlayer(3)->showAlertMoney("#" + std::to_string(i));
    for (int i = 0; i < 22; ++i) {
        ASSERT_TRUE(waitForText("#" + std::to_string(i), 2));
        EXPECT_FALSE(sees("#" + std::to_string(i + 1)));
    }
    push(Packet(Event::PlayerLeft).byte(3));
    wait(2);
    EXPECT_FALSE(seesPart("#"));
}

TEST_F(SeatTest, TheLastAlertOfASettlementGivesWayToTheTotal) {
    sitAsOwner();
    GameBitmapPlayer& seat = *table().getPlayer(3);
    // The two alerts add up to the change in cash, -200 - 400 = -600. Once the second has risen,
    // the total takes its place without waiting for it to fade.
    seat.beginHandResult();
    seat.showAlertMoney("-200$");
    seat.showAlertMoney("Thua", -400);
    seat.increaseCash(-600);
    seat.showHandResult();
    // The first alert rises and fades; the second rises.
    wait(1.5 + 1.1);
    EXPECT_FALSE(seesPart("Thua")) << "the last alert fades beside the totals that stand";
    EXPECT_TRUE(seat.isHandTotalShown());
}

TEST_F(SeatTest, ALeaverTakesOnlyHisOwnSplashAndCards) {
    sit({{kName, 0, SeatStatus::Owner}, {"Lan", 1}, {"Tuấn", 2}, {"Hà", 3}});
    deal(0);
    push(Packet(PlainEvent::Finish));
    // Seat 2 gets no splash of its own, so its leaving shows whether a neighbour's is taken by
    // mistake. Seat 1 has both a splash and cards to lose.
    for (const Seat seat : {0, 1, 3}) table().getPlayer(seat)->showSplash(rankSplash(seat));
    table().getPlayer(2)->setFrameText("Báo sâm");
    table().getPlayer(3)->showAlertMoney("Thua", -3000);
    wait(1);
    shot("table-4-finished");
    // Both cards show their backs, even the one numbered 99.
    table().getPlayer(1)->setNormalAndBitmapHandCardSuite({Card::create(3, 0), Card::create(99, 0)});
    EXPECT_EQ(countImages("behind_card.png"), 2);

    push(Packet(Event::PlayerLeft).byte(2));
    push(Packet(Event::PlayerLeft).byte(1));
    EXPECT_TRUE(seesImage("Nhat.png"));
    EXPECT_FALSE(seesImage("Nhi.png"));
    EXPECT_FALSE(seesImage("behind_card.png"));
    push(Packet(Event::ContinueGame));
    EXPECT_FALSE(seesImage("Nhat.png"));
}

TEST_F(SeatTest, EverySeatWhoseCashChangedKeepsItsTotalUntilTheNextDeal) {
    sit({{kName, 0, SeatStatus::Owner}, {"Lan", 1}, {"Tuấn", 2}, {"Hà", 3}});
    deal(0);
    struct Case {
        Seat seat;
        std::vector<std::string> alerts;
        int change;
        bool plate;
    };
    // The plate depends on the change in cash and not on the alerts: seat 0 shows 550 although its
    // alert speaks of -400, and seat 3 gets no plate because its change is 0.
    const Case kCases[] = {
        {0, {"Thua\n-400$"}, 550, true},        // the alert tells only a part
        {1, {"Thua\n-3.000$"}, -3'000, true},   // the alert told it all, and fades
        {2, {"-200$", "-400$"}, -600, true},    // two steps, and their sum
        {3, {"13 điểm", "+1.500$"}, 0, false},  // points, and cash that did not change
    };
    for (const Case& each : kCases) {
        GameBitmapPlayer& seat = *table().getPlayer(each.seat);
        for (const std::string& alert : each.alerts) seat.showAlertMoney(alert);
        seat.increaseCash(each.change);
    }
    // The end of the hand only requests the totals. A plate has to wait until its seat's alerts
    // have played, and two alerts need about three seconds.
    push(Packet(PlainEvent::Finish));
    for (const Case& each : kCases)
        EXPECT_FALSE(table().getPlayer(each.seat)->isHandTotalShown())
            << "seat " << each.seat << " waits for its alerts";
    wait(3.5);
    shot("table-4-totals");
    const std::vector<ShownItem> items = look();
    for (const Case& each : kCases) {
        const GameBitmapPlayer& seat = *table().getPlayer(each.seat);
        EXPECT_EQ(seat.isHandTotalShown(), each.plate) << "seat " << each.seat;
        const std::string total = formatAlertMoney(each.change);
        const auto shown =
            std::ranges::find_if(items, [&](const ShownItem& item) { return item.text == total; });
        EXPECT_EQ(shown != items.end(), each.plate) << total;
        if (shown == items.end()) continue;
        EXPECT_TRUE(seat.isPlaceItem(*shown->node)) << total << " stands on the seat's plate";
        EXPECT_TRUE(seat.getWordPlace().contains(shown->node->getParent()->getPosition()));
    }
    EXPECT_EQ(countImages("hand_total.png"), 3);
    EXPECT_EQ(std::ranges::count_if(items, [](const ShownItem& item) { return item.text == "Cả ván"; }), 3)
        << "each plate says what its amount is";
    // The table is cleared for the next hand, and the totals stand until it is dealt.
    push(Packet(Event::ContinueGame));
    wait(1);
    shot("table-4-totals-waiting");
    EXPECT_EQ(countImages("hand_total.png"), 3);
    // Tuấn sits the next hand out, and his total goes with the others'.
    push(Packet(Event::PlayerStatus).bytes(2, SeatStatus::NotReady));
    deal(0);
    EXPECT_FALSE(seesImage("hand_total.png"));
}

TEST_F(SeatTest, OnlyTheOwnerMayKickAndOnlyAnotherBetweenHands) {
    peer().answer(Request::GetOverviewOtherProfile, Packet(Event::OtherProfile));
    // Opens the player's profile, notes whether kicking is offered and closes the dialog again,
    // since one left open would be found by the next call.
    const auto mayKick = [&](const std::string& name) {
        tap(*table().getPlayer(name));
        EXPECT_TRUE(waitUntil([&] { return find<PlayerProfileDialog>(); }));
        EXPECT_EQ(peer().last(Request::GetOverviewOtherProfile).readString(), name);
        const bool offered = sees("Đuổi");
        back();
        return offered;
    };
    sitAsOwner();
    EXPECT_TRUE(mayKick("Lan"));
    EXPECT_FALSE(mayKick(kName));
    deal(2);
    EXPECT_FALSE(mayKick("Lan"));
    sitAsGuest(SeatStatus::Ready);
    EXPECT_FALSE(mayKick("Lan"));
    // A guest can be given the right to kick by the server, without becoming the owner.
    push(Packet(Event::KickRight));
    EXPECT_TRUE(mayKick("Lan"));
}

}  // namespace
}  // namespace pelvaro

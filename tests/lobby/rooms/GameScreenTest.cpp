/*
 * Covers the lobby of a game: its rooms, tables, invitations and waiting players. enterLobby()
 * brings a logged-in player into the first room and clears the request log, so that each test sees
 * only what it causes itself. From there a test taps or drags and compares the outgoing packet
 * byte for byte, or pushes a server event and looks at the screen. Tables are described by packets
 * built here, and the session's game and room decide what kind of lobby is drawn.
 */
#include "lobby/rooms/GameScreen.h"

#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "engine/EditBox.h"
#include "lobby/rooms/ComposeMailDialog.h"
#include "lobby/rooms/PlayerListLayer.h"
#include "lobby/rooms/PopupMenuDialog.h"
#include "lobby/rooms/TableListView.h"
#include "tests/support/ClientTest.h"
#include "ui/dialogs/BusyIndicator.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

// Parts of a table's state byte: the players in the lowest three bits, the seats in the next
// three, then the lock and the running mark. 4 << 3 | 0x40 | 1 is 97: four seats, locked, one
// player.
constexpr int kFourSeats = 4 << 3;
constexpr int kLocked = 0x40;
constexpr int kRunning = 0x80;

class GameScreenTest : public ClientTest {
protected:
    // The assertion returns from this helper only, not from the calling test. The pause lets the
    // requests of entering go out before they are forgotten; otherwise they would count as the
    // test's own.
    void enterLobby(GameId game = GameId::TLMN) {
        logIn();
        SessionManager::getInstance().joinGame(game);
        ASSERT_TRUE(waitForText("PHÒNG 1"));
        wait(0.5);
        peer().forgetRequests();
    }

    // Compares the latest request of this type as raw bytes, so field order and widths matter too.
    // The log is cleared afterwards, and a later expectation cannot be met by an old request.
    void expectRequest(const Packet& expected) {
        ASSERT_TRUE(waitForRequest(expected.getType()));
        EXPECT_EQ(peer().requests(expected.getType()).back().getSource().getBytes(),
                  expected.toEvent().getSource().getBytes());
        peer().forgetRequests();
    }

    /// The request goes out, is refused, and leaves the lobby usable.
    void expectSeatRequest(const Packet& expected, const std::function<void()>& ask) {
        // Refusing each seat keeps the player in the lobby, so many ways of asking can be tried in
        // one visit.
        peer().answer(expected.getType(), Packet(Event::NoTableFound));
        ask();
        expectRequest(expected);
        wait(0.3);
        EXPECT_TRUE(sees("Không thể tìm thấy bàn chơi phù hợp"));
        EXPECT_FALSE(isWaiting());
        // The toast is taken away at once. Left standing, its text would satisfy the next call
        // even if that refusal showed nothing.
        screen<GameScreen>()->getToast().unshow();
    }

    bool isWaiting() const { return find<BusyIndicator>() != nullptr; }
    void invite() { push(Packet(Event::Invitation).bytes(3, 9).int32(5000).string("An")); }

    void listPlayers() {
        Packet players(Event::PlayersInRoom);
        players.string("Anh").int32(900).bytes(2, 1, 0).string("Bình").int32(80'000).bytes(99, 2, -1);
        players.string("Chi").int32(5'000'000).bytes(3, 1, 1).string("Dũng").int32(1).bytes(4, 0, 0);
        push(players);
    }
};

TEST_F(GameScreenTest, LeadsFromTheMainScreenToARoomAndBack) {
    logIn();
    tapImage("icon_game_tlmn.png");
    ASSERT_TRUE(waitForText("PHÒNG 1"));
    wait(0.5);
    shot("rooms");
    // Entering must ask for an offered table and for the table list once each, not once per screen
    // update.
    EXPECT_EQ(peer().count(Request::GetOfferRandomTable), 1);
    EXPECT_EQ(peer().count(Request::GetTables), 1);
    // Entering by the icon names no room: the number sent is -1.
    expectRequest(Packet(Request::JoinRoom).bytes(GameId::TLMN, RoomTypes::Normal, -1));

    back();
    ASSERT_TRUE(waitForText("Nạp tiền"));
    // Leaving has to clear both the room and the game, which the session would otherwise carry
    // along to the main screen.
    EXPECT_EQ(SessionManager::getInstance().roomId, SessionManager::kNone);
    EXPECT_EQ(SessionManager::getInstance().gameId, GameId::None);
}

TEST_F(GameScreenTest, EveryRoadAsksForItsTable) {
    enterLobby();
    // Eight tables are announced and two described: table 4 with a stake of 700, open, and table 7
    // with a stake of 900, locked. The stakes differ so that each table can be tapped by its text.
    push(Packet(Event::TableList)
             .byte(8)
             .byte(4)
             .int32(700)
             .byte(kFourSeats | 1)
             .byte(7)
             .int32(900)
             .byte(kFourSeats | kLocked | 1));
    expectSeatRequest(Packet(Request::JoinTable).byte(4), [&] { tapText("700"); });
    // A locked table's request carries the password even when it is empty, whereas the open
    // table's request ends after the id.
    for (const std::string password : {"1234", ""}) {
        expectSeatRequest(Packet(Request::JoinTable).byte(7).string(password), [&] {
            tapText("900");
            // Tapping the locked table only opens the prompt; the request has to wait for the
            // agreement.
            EXPECT_EQ(peer().count(Request::JoinTable), 0);
            if (!password.empty()) fill(*find<EditBox>(), password);
            shot("password");
            tapText("Đồng ý");
        });
    }
    expectSeatRequest(Packet(Request::AutoFindTable), [&] { tapImage("button_play.png"); });
    expectSeatRequest(Packet(Request::QuickJoinTable).bytes(3, 9), [&] {
        invite();
        EXPECT_TRUE(sees("An mời bạn chơi Tiến lên MN 5000$.\nBạn có đồng ý không?"));
        shot("invitation");
        tapText("Đồng ý");
    });
    // The chosen stake is the argument of the request: "2.000" is sent as 2000.
    expectSeatRequest(Packet(Request::JoinRandomRoom, 2000), [&] {
        tapText("NGẪU NHIÊN");
        shot("stakes");
        tap({320, 250});  // between two buttons, over a hidden table
        tap({320, 120});  // and over a hidden room
        wait(0.3);
        // Taps beside the buttons must be swallowed by the stake dialog and not reach the tables
        // and rooms that it covers.
        EXPECT_TRUE(peer().requests().empty());
        tapText("2.000");
    });
}

TEST_F(GameScreenTest, OrdersCompletesAndUpdatesTheTables) {
    enterLobby();
    // Six tables are announced but only 4, 1 and 9 described. The list has to add 0, 2 and 3
    // itself.
    Packet tables(Event::TableList, std::int8_t{6});
    tables.byte(4).int32(500).byte(kFourSeats | 7).byte(1).int32(500).byte(kFourSeats);
    tables.byte(9).int32(2000).byte(2 << 3 | kRunning | 2);
    push(tables);
    const TableListView& list = *find<TableListView>();
    int position = 0;
    // Table 9, with the highest stake, comes first, then 1 and 4 with equal stakes by id, and last
    // the three undescribed ones.
    for (const int id : {9, 1, 4, 0, 2, 3}) EXPECT_EQ(list.getTableIndexById(id), position++) << id;
    EXPECT_EQ(std::ranges::count(texts(), "500"), 2) << "an empty table shows its stake too";
    EXPECT_TRUE(seesImage("icon_table4_4.png")) << "seven players are held to the seats";
    EXPECT_TRUE(sees("2"));

    // The -5 is held to an empty table, as the 7 above was held to four seats.
    push(Packet(Event::TablePlayerCount).bytes(4, -5));
    push(Packet(Event::TableRunning).bytes(9, 0));
    // Table 0 was not described at first, so this update gives it stake, seats and lock in one go.
    push(Packet(Event::TableUpdate).byte(0).int32(10'000).byte(kFourSeats | kLocked | 3));
    EXPECT_EQ(std::ranges::count(texts(), "500"), 2) << "a table that empties keeps its stake";
    EXPECT_FALSE(seesImage("game_running.png"));
    EXPECT_TRUE(sees("10.000") && seesImage("lock_icon.png") && seesImage("icon_table4_3.png"));

    // While the busy indicator is up, the new player count for table 0 leaves its picture at three
    // players, but the running mark is still taken over.
    screen<GameScreen>()->showBusy();
    push(Packet(Event::TablePlayerCount).bytes(0, 1));
    push(Packet(Event::TableRunning).bytes(0, 1));
    EXPECT_TRUE(seesImage("icon_table4_3.png") && seesImage("game_running.png"));
}

TEST_F(GameScreenTest, ChangesRoomByStripSwipeAndTab) {
    enterLobby(GameId::Poker);
    const auto expectRoom = [&](RoomTypes type, int room) {
        expectRequest(Packet(Request::JoinRoom).bytes(GameId::Poker, type, room));
        wait(0.5);
    };
    // None of these may ask for a room: a tap on the room already joined, a swipe back from the
    // first room, and a drag of 100 sideways against 200 up, which is no swipe.
    tapText("PHÒNG 1");
    drag({300, 400}, {700, 400});
    drag({400, 500}, {300, 300});
    wait(0.5);
    EXPECT_EQ(peer().count(Request::JoinRoom), 0);

    // 400 to the left with a drift of 20 is a swipe, and leads from room 1 to room 2.
    drag({700, 400}, {300, 420});
    expectRoom(RoomTypes::Normal, 2);
    tapText("PHÒNG 4");
    expectRoom(RoomTypes::Normal, 4);
    EXPECT_TRUE(sees("PHÒNG 5")) << "the next room is scrolled into view";
    shot("rooms-poker");
    tapText("SOLO");
    // Changing the tab names no room, so -1 goes out with the new type.
    expectRoom(RoomTypes::Solo, -1);
    EXPECT_TRUE(seesImage("icon_table2_1.png"));
}

TEST_F(GameScreenTest, BoardGamesAndChanHaveTheirOwnFurniture) {
    enterLobby(GameId::Cotuong);
    shot("rooms-chess");
    EXPECT_TRUE(sees("CỜ CHỚP") && seesImage("icon_banco_1.png"));
    // The game is changed directly in the session, and the screen is then opened anew, because its
    // furniture depends on the game at that point.
    SessionManager::getInstance().gameId = GameId::Chan;
    SwitchScene::switchToGameScreen();
    ASSERT_TRUE(waitUntil([&] { return seesImage("chan_table4_3.png"); }));
    shot("rooms-chan");
}

TEST_F(GameScreenTest, AStakeStandsUnderTheMiddleOfItsTableWithTheLockAndTheSeatsBeforeIt) {
    enterLobby();
    for (const GameId game : {GameId::TLMN, GameId::Chan}) {
        SessionManager::getInstance().gameId = game;
        SwitchScene::switchToGameScreen();
        ASSERT_TRUE(waitForText("PHÒNG 1"));
        wait(0.5);
        Packet tables(Event::TableList, std::int8_t{3});
        // Stakes of different lengths, with and without a lock, so that centring the text and
        // placing the lock beside it are tried at several widths.
        tables.byte(0).int32(100'000).byte(6 << 3 | kLocked).byte(1).int32(5'000).byte(kFourSeats | 2);
        tables.byte(2).int32(200).byte(kFourSeats | kLocked | 1);
        push(tables);
        const std::vector<ShownItem> items = look();
        for (const char* stake : {"100.000", "5.000", "200"}) {
            const auto shown = std::ranges::find(items, std::string(stake), &ShownItem::text);
            ASSERT_NE(shown, items.end()) << stake;
            // The stake's parent is the table's cell, where the other parts are found by tag.
            // World boxes make them comparable, whatever their own coordinates are.
            const Node& cell = *shown->node->getParent();
            const Rect label = shown->node->getWorldBox();
            // The parts of a cell, by their tags: the table picture, its lock, its seat count.
            const Rect table = cell.getChildByTag(1)->getWorldBox();
            EXPECT_NEAR(label.center().x, table.center().x, 1) << stake << " in game " << int(game);
            const Node* lock = cell.getChildByTag(3);
            const Node* seats = cell.getChildByTag(5);
            // A part that a cell does not have is null, as the lock of the second table may be;
            // its place is then not checked. Where all are present, the order from the left is
            // seats, lock, stake.
            if (lock) {
                EXPECT_LE(lock->getWorldBox().maxX(), label.x) << stake;
            }
            if (lock && seats) {
                EXPECT_LE(seats->getWorldBox().maxX(), lock->getWorldBox().x) << stake;
            }
        }
        shot(fmt::format("stakes-{}", int(game)));
    }
}

TEST_F(GameScreenTest, SaysWhyThePlayerIsBack) {
    enterLobby();
    const char* explanations[] = {"bị đuổi khỏi bàn", "không còn đủ tiền", "hết thời gian chờ.",
                                  "không sẵn sàng", "nhận 5000 xu/20 lời mời"};
    int reason = 0;
    for (const char* explanation : explanations) {
        // The reasons count from 1 and follow the order of the array, so "bị đuổi khỏi bàn"
        // belongs to reason 1 and the invitation reward to reason 5.
        SwitchScene::switchBackToGameScreen(++reason);
        wait(0.6);
        EXPECT_TRUE(seesPart(explanation)) << reason;
    }
    // Coming back with an explanation must not ask for an offered table, unlike the first entry.
    // The count covers all five returns, as enterLobby() cleared the log before them.
    EXPECT_EQ(peer().count(Request::GetOfferRandomTable), 0);
}

TEST_F(GameScreenTest, InvitationsCanBeRefusedForGood) {
    enterLobby();
    invite();
    invite();
    // Two invitations in a row show one dialog, so its box is found once.
    EXPECT_EQ(countImages("checkbox_2.png"), 1);
    tapText("Từ chối lời mời");
    // With the box ticked, agreeing confirms the refusal and does not accept the seat, hence no
    // request to join at the end.
    tapText("Đồng ý");
    invite();
    EXPECT_FALSE(seesPart("mời bạn chơi"));
    EXPECT_EQ(peer().count(Request::QuickJoinTable), 0);
}

TEST_F(GameScreenTest, ListsWaitingPlayersAndActsOnThem) {
    enterLobby();
    listPlayers();
    // The same list comes twice on purpose: the second must replace the first, and each name
    // appear once below.
    listPlayers();
    shot("waiting-players");
    auto names = texts();
    std::erase_if(names, [](const auto& text) {
        return text != "Anh" && text != "Bình" && text != "Chi" && text != "Dũng";
    });
    // Sent as Anh, Bình, Chi, Dũng; only Bình moves, to the end.
    EXPECT_EQ(names, (std::vector<std::string>{"Anh", "Chi", "Dũng", "Bình"}));

    peer().answer(Request::JoinFriendTable, Packet(Event::JoinFriendFailure));
    tapText("Chơi cùng");
    expectRequest(Packet(Request::JoinFriendTable, "Chi"));
    // The refusal also leaves the player list open, which the steps below go on using.
    EXPECT_TRUE(waitForText("Không thể chơi cùng"));

    peer().answer(Request::RemoveFriend, Packet(Event::FriendRemoved));
    tapText("Chi");
    shot("player-menu");
    tapText("Xóa bạn");
    expectRequest(Packet(Request::RemoveFriend, "Chi"));
    EXPECT_TRUE(waitUntil([&] { return !isWaiting(); }, 1));

    peer().answer(Request::SendMail, Packet(Event::MailSent));
    tapText("Anh");
    tapText("Gửi thư");
    tapText("Gửi");
    EXPECT_TRUE(sees("Chưa nhập tiêu đề!"));
    // The title and the text go into the second and third field. The recipient comes from the
    // player who was tapped, and stands last in the request.
    fill(*findAll<EditBox>()[1], "Chào");
    fill(*findAll<EditBox>()[2], "Chơi không?");
    shot("compose-mail");
    tapText("Gửi");
    expectRequest(Packet(Request::SendMail, "Chào", "Chơi không?", "Anh"));
    EXPECT_TRUE(waitUntil([&] { return !isWaiting(); }, 1));
    EXPECT_TRUE(findAll<ComposeMailDialog>().empty()) << "the letter is sent";

    // A fresh table list takes the place of the player list on the screen.
    push(Packet(Event::TableList).byte(4));
    EXPECT_EQ(find<PlayerListLayer>(), nullptr);
}

TEST_F(GameScreenTest, SurvivesTableEventsWithoutATableList) {
    enterLobby();
    // In this room the screen offers stakes and no table list, so the events pushed below find no
    // table to change and must be harmless.
    SessionManager::getInstance().roomId = 81;
    SwitchScene::switchToGameScreen();
    ASSERT_TRUE(waitForText("CHỌN TIỀN BÀN"));
    screen<GameScreen>()->playerListCallback();
    listPlayers();
    push(Packet(Event::TableRunning).bytes(1, 1));
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(peer().count(Request::JoinRoom), 0);
}

TEST_F(GameScreenTest, AClosingMenuDoesNotForgetTheNextOne) {
    enterLobby();
    const Vec2 menuButton{900, 40};
    // The taps go to a fixed place and not to an image, because the button changes its picture
    // between spin_down.png and spin_up.png.
    tap(menuButton);
    wait(0.4);
    shot("menu");
    // Closes the menu and opens another before the first has finished closing. The end of the
    // first must not clear the second's place, or the button would show the closed picture with a
    // menu open.
    tap(menuButton);
    tap(menuButton);
    wait(1);
    EXPECT_EQ(findAll<PopupMenuDialog>().size(), 1u);
    EXPECT_TRUE(seesImage("spin_up.png"));
    tap(menuButton);
    wait(1);
    EXPECT_EQ(find<PopupMenuDialog>(), nullptr);

    // The back key closes an open menu first, and leaves the lobby only after.
    tapImage("spin_down.png");
    wait(0.4);
    back();
    wait(1);
    EXPECT_EQ(find<PopupMenuDialog>(), nullptr);
    EXPECT_TRUE(seesImage("spin_down.png"));
    ASSERT_NE(screen<GameScreen>(), nullptr);

    tapImage("spin_down.png");
    wait(0.4);
    tapText("Thoát");
    tapText("Đồng ý");
    EXPECT_TRUE(waitUntil([&] { return screen<GameScreen>() == nullptr; }, 1));
}

TEST_F(GameScreenTest, AWrongPasswordLeavesThePlayerInTheLobby) {
    constexpr std::int8_t kWrongPassword = 4;
    enterLobby();
    tapImage("lock_icon.png");
    fill(*find<EditBox>(), "0000");
    tapText("Đồng ý");
    // The expected text comes from the same lookup that the status code goes through, so the test
    // fixes the code 4 and not the wording.
    EXPECT_TRUE(waitForText(getJoinTableStatusText(kWrongPassword)));
    EXPECT_FALSE(isWaiting() || client().isAtTable());
}

/// The room strip ends at the play button, at either window size.
class RoomStripTest : public GameScreenTest, public testing::WithParamInterface<Size> {
protected:
    // Set on construction, ahead of the logIn() in the test body, so that the strip is laid out
    // for this size from the start.
    RoomStripTest() { options().size = GetParam(); }

    /// The room names on the strip, left to right, with what of each is not clipped away.
    std::vector<ShownItem> roomNames() const {
        std::vector<ShownItem> names;
        for (const ShownItem& item : look())
            if (item.text.starts_with("PHÒNG ")) names.push_back(item);
        // look() gives no promise of order by place, and the test relies on front() and back()
        // being the leftmost and rightmost room.
        std::ranges::sort(names, {}, [](const ShownItem& item) { return item.box.x; });
        return names;
    }

    /// Names of one digit are all as wide, so a narrower one is cut.
    void expectWholeRooms(const std::string& when) {
        const std::vector<ShownItem> names = roomNames();
        // With three names in view at least one stands clear of both edges, so the widest can
        // serve as the full width.
        ASSERT_GE(names.size(), 3u) << when;
        const float whole =
            std::ranges::max(names, {}, [](const ShownItem& item) { return item.box.width; }).box.width;
        for (const ShownItem& name : names)
            EXPECT_NEAR(name.box.width, whole, 1) << name.text << " is cut " << when;
    }
};

TEST_P(RoomStripTest, ShowsOnlyWholeRoomsAtRest) {
    enterLobby();
    expectWholeRooms("on entry");
    // Joining the last room in view brings the next one in, until the strip's end.
    std::string last;
    // Stops when a step brings no new last name, which means the end of the strip. The limit of 12
    // keeps a strip that never settles from looping for ever, and the check after the loop reports
    // that case.
    for (int step = 0; step < 12 && roomNames().back().text != last; ++step) {
        last = roomNames().back().text;
        tapText(last);
        wait(1);
        expectWholeRooms("after joining " + last);
    }
    EXPECT_EQ(roomNames().back().text, last) << "the strip never reached its end";
    // A drag that stops between two rooms settles on one of them.
    const Rect name = roomNames().front().box;
    // Starts on the leftmost name and moves right by six tenths of its width and 40 more, so the
    // finger stops away from a room's edge and the strip has to settle by itself.
    drag(name.center(), name.center() + Vec2{0.6f * name.width + 40, 0});
    wait(1);
    expectWholeRooms("after a drag");
    shot(fmt::format("room-strip-end-{}x{}", GetParam().width, GetParam().height));
}
// Both sizes run the same steps, since the room between the strip's start and the play button
// depends on the window.
INSTANTIATE_TEST_SUITE_P(Sizes, RoomStripTest, testing::Values(Size{960, 640}, Size{1280, 720}),
                         [](const testing::TestParamInfo<Size>& size) {
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace pelvaro

/*
 * Checks the dialogs that deal with other players: the two invitation lists and the profile with
 * its friend request and kick. A test opens a dialog with fixed players or a fixed overview, taps
 * names and buttons, and then reads from the peer which requests were sent. The fixtures silence
 * those requests first, so what the dialogs do next depends on the test alone and not on a reply.
 */
#include "core/session/PlayerInfo.h"
#include "core/session/model/Badge.h"
#include "table/dialogs/CoPlayerListViewDialog.h"
#include "table/dialogs/InvitedPlayerInfoSprite.h"
#include "table/dialogs/PlayerListViewDialog.h"
#include "table/dialogs/PlayerProfileDialog.h"
#include "tests/table/BareStageTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

class InviteDialogTest : public BareStageTest {
protected:
    void SetUp() override {
        BareStageTest::SetUp();
        // A silenced request is still recorded, which is what sentTexts and waitForRequest rely on
        // below.
        for (const Request id : {Request::InvitePlayer, Request::GetFriendsToInvite}) peer().silence(id);
    }

    const std::vector<PlayerInfo> players_{
        {1500, "an", 2},        {2'000'000'000, "binh_co_mot_cai_ten_that_dai", 7},
        {98'000, "chi", 11},    {0, "dung", -5},
        {450'000, "giang", 14}, {10, "hoa", 3}};
};

TEST_F(InviteDialogTest, TheTickedPlayersAreInvitedInRowOrder) {
    PlayerListViewDialog::showDialog(&stage(), players_, InviteTab::WaitingRoom,
                                     "Hãy mời thêm người chơi để bắt đầu");
    EXPECT_EQ(findAll<InvitedPlayerInfoSprite>().size(), 5u);
    tapText("Chọn tất cả");
    // Five rows and the select-all box itself make six ticked boxes; the second tap on select-all
    // clears them again.
    EXPECT_EQ(countImages("LoginCheckboxSelected.png"), 6);
    tapText("Chọn tất cả");
    // The second tap on an unticks it. The tap on giang comes before chi, but the request names
    // chi first because the rows keep the order of the list.
    for (const char* name : {"giang", "an", "chi", "an"}) tapText(name);
    shot("invite");

    tapText("Đồng ý");
    EXPECT_THAT(sentTexts(Request::InvitePlayer), ElementsAre("chi", "giang"));
    EXPECT_FALSE(find<PlayerListViewDialog>());
}

TEST_F(InviteDialogTest, ATabAsksForItsListAndTheAnswerRefillsTheSameDialog) {
    PlayerListViewDialog::showDialog(&stage(), players_, InviteTab::WaitingRoom);
    tapText("Bạn bè");
    EXPECT_TRUE(waitForRequest(Request::GetFriendsToInvite));
    // The old rows stay while the new list is being asked for; they go when it is handed to
    // showDialog.
    EXPECT_TRUE(sees("an"));

    // Plays the part of the answer to the request. A dialog is already open, so this call must
    // refill it rather than stack a second one, and an empty list brings a message in place of the
    // rows and select-all.
    PlayerListViewDialog::showDialog(&stage(), {}, InviteTab::Friends);
    EXPECT_EQ(findAll<PlayerListViewDialog>().size(), 1u);
    EXPECT_TRUE(sees("Tất cả bạn bè đang bận hoặc không online!"));
    EXPECT_FALSE(sees("an"));
    EXPECT_FALSE(sees("Chọn tất cả"));
    shot("invite-empty");
}

TEST_F(InviteDialogTest, AtABoardTableOneTapInvites) {
    stage().addChild(CoPlayerListViewDialog::create(players_, InviteTab::Friends));
    EXPECT_FALSE(sees("giang"));
    shot("invite-board");
    // This variant has no ticks and no confirmation: the tap on a row sends the invitation and
    // closes the dialog.
    tapText("chi");
    EXPECT_THAT(sentTexts(Request::InvitePlayer), ElementsAre("chi"));
    EXPECT_FALSE(find<CoPlayerListViewDialog>());
}

class ProfileDialogTest : public BareStageTest {
protected:
    void open(bool isFriend, bool mayKick, int rank = 0) {
        for (const Request id : {Request::KickPlayer, Request::FriendRequest}) peer().silence(id);
        session().gameId = GameId::TLMN;
        session().viewedPlayerName = "lan_anh";
        session().viewedPlayerStatus = isFriend;
        session().mayKickViewedPlayer = mayKick;
        const PlayerOverview overview{11, 1'250'000, 17, 1204, 986, rank, {1204, 30, 0}};
        // The seat is passed as a function that reads seat_ when called, so a test can move the
        // player after the dialog was created.
        stage().addChild(PlayerProfileDialog::create(overview, [this](const std::string&) { return seat_; }));
    }

    int seat_ = 1;
};

TEST_F(ProfileDialogTest, AStrangerCanBeBefriendedAndHisBadgesExplainThemselves) {
    // The largest int as rank reads as not ranked yet. Ranks count from zero, so the default rank
    // 0 in the second half is shown as 1.
    open(false, true, std::numeric_limits<int>::max());
    EXPECT_TRUE(sees("Chưa có"));
    // Built from the same 1204 as in the overview, so its file name and description match the
    // badge on screen.
    const auto badge = Badge::create(BadgeCategory::Wins, 1204, GameId::TLMN);
    tapImage(badge.getBadgeFileName());
    EXPECT_TRUE(sees(badge.getSimpleDescription()));
    shot("profile");
    tapText("Kết bạn");
    EXPECT_THAT(sentTexts(Request::FriendRequest), ElementsAre("lan_anh"));

    open(true, false);
    EXPECT_TRUE(sees("1"));
    EXPECT_FALSE(sees("Kết bạn"));
    EXPECT_FALSE(sees("Đuổi"));
}

TEST_F(ProfileDialogTest, AKickGoesToTheSeatThatThePlayerHasAtTheTap) {
    // A seat of -1 means the player has left: the dialog closes but sends nothing. With seat 3 the
    // kick goes out, and carries 3 rather than the seat 1 of the opening.
    for (const int seatAtTheTap : {-1, 3}) {
        seat_ = 1;
        open(true, true);
        seat_ = seatAtTheTap;
        tapText("Đuổi");
        EXPECT_FALSE(find<PlayerProfileDialog>());
    }
    // Leaves time for a request from either round to arrive, so that a count of one also rules out
    // a kick for seat -1.
    wait(0.5);
    EXPECT_EQ(peer().count(Request::KickPlayer), 1);
    EXPECT_EQ(peer().last(Request::KickPlayer).readByte(), 3);
}

}  // namespace
}  // namespace pelvaro

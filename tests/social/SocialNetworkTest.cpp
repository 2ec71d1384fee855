/*
 * Drives the Facebook bonus screen and the friend picker by tapping visible text, then checks the
 * screen, the player's money and the requests that went out. The fixture's helpers chain: the
 * bonus screen is opened, the login follows, and the invitation row then leads to the friend grid.
 * Java calls are given scripted answers, and these call the native callbacks that a device would,
 * so an answer must be in place before the tap that asks for it. Server events are pushed directly
 * or set as the reply to a request.
 */
#include <fmt/format.h>

#include "core/platform/FacebookService.h"
#include "social/socialnetwork/FacebookFriendScene.h"
#include "standin/social/SocialRewards.h"
#include "tests/social/SocialScreenTest.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

constexpr char kInviteRow[] = "Mời bạn qua facebook. Nhận ngay 5000$ / 20 lời mời";
constexpr char kUsedUp[] = "Bạn đã dùng hết lượt mời bạn Facebook hôm nay.\nHãy quay lại ngày mai!";
constexpr char kAlreadyRewarded[] = "Bạn không được thưởng. Thiết bị này đã nhận thưởng rồi!";

class SocialNetworkTest : public SocialScreenTest {
protected:
    void openBonus() {
        tapText("Tiền thưởng");
        tapText("Lĩnh thưởng Facebook");
        arriveAt("FacebookScreen");
    }
    // Needs the bonus screen in front and a player who is still logged out, since the row reads
    // "Logout facebook" afterwards.
    void logInToTheNetwork() {
        tapText("Login facebook");
        EXPECT_TRUE(waitForText("Bạn đã đăng nhập facebook thành công."));
        settle();
    }
    // For the first visit from the main screen. A test that comes back to the grid taps the
    // invitation row itself, as the login is already done.
    void openInvitations() {
        openBonus();
        logInToTheNetwork();
        tapText(kInviteRow);
        arriveAt("FacebookFriendScene");
    }
    /// The first page of friends is this many, with no page after it.
    void offerFriends(int count, const std::string& picture = {}) {
        // Count and picture are captured by value because the answer runs later, when the friend
        // scene asks, after this method has returned.
        answerJava("selectFacebookFriendToInvite", [count, picture](const JavaArgs&) {
            std::vector<JavaText> ids, names, pictures;
            for (int i = 0; i < count; ++i) {
                ids.emplace_back(fmt::format("id{}", i));
                names.emplace_back(fmt::format("Bạn {}", i));
                pictures.emplace_back(picture);
            }
            // The page is delivered from inside the Java call, so the client must cope with
            // friends that arrive before its request returns.
            Java_com_vq_game_client_FacebookServiceAndroid_onFBFriendListReturn(0, ids, names, pictures, "");
            return JavaValue();
        });
    }
    // Call it once the friend grid is on screen: the result of the search is dereferenced
    // directly.
    int cellCount() const { return find<GXMultiColumnTableView>()->getCellCount(); }
};

TEST_F(SocialNetworkTest, TheLikeOpensThePageFirstAndPaysOnce) {
    openBonus();
    EXPECT_EQ(rowCount(), 3);
    shot("social-bonus");
    tapText("Like fanpage");
    EXPECT_TRUE(sees("Bạn cần đăng nhập facebook!"));
    tapText("Đồng ý");
    tapText(kInviteRow);
    EXPECT_TRUE(sees("Bạn cần đăng nhập facebook!"));
    tapText("Đồng ý");

    logInToTheNetwork();
    EXPECT_TRUE(sees("Logout facebook"));
    // The first tap after the login opens the page and pays nothing; the tap after coming back
    // claims the bonus.
    tapText("Like fanpage");
    EXPECT_TRUE(waitUntil([this] { return screenName() == "WebViewScreen"; }))
        << "the page to like comes first";
    leaveTo("FacebookScreen");
    settle();
    const int before = money();
    tapText("Like fanpage");
    EXPECT_TRUE(waitForText("Bạn vừa được thưởng 2000 xu."));
    EXPECT_EQ(money(), before + standin::SocialRewards::kLikeBonus) << "the bonus is credited once";
    // The account on the server and the player in the client's session must agree on the new sum.
    EXPECT_EQ(account().money, money());
    EXPECT_TRUE(seesImage("check.png"));
    shot("social-liked");
    tapText("Đồng ý");
    tapText("Like fanpage");
    EXPECT_TRUE(sees(kAlreadyRewarded));
    // The second claim was answered from what the client already knew, so the server still has one
    // request.
    EXPECT_EQ(peer().count(Request::RequestLikeFacebookBonus), 1);
}

TEST_F(SocialNetworkTest, TheServerCanRefuseTheLikeAndTheDaysInvitations) {
    openBonus();
    logInToTheNetwork();
    push(Packet(Event::DeviceAlreadyRewarded));
    EXPECT_TRUE(sees(kAlreadyRewarded) && seesImage("check.png"));

    const int before = money();
    // Zero valid invitations: the client explains why and leaves the money as it was.
    push(Packet(Event::InviteBonus).int32(0).byte(0));
    EXPECT_TRUE(sees("Bạn đã được nhận thưởng cho những lời mời này rồi."));
    EXPECT_EQ(money(), before);

    // The -1 closes the day's invitations, so the row answers with a notice instead of opening the
    // grid.
    push(Packet(Event::InvitedFriends).byte(-1));
    tapText(kInviteRow);
    EXPECT_TRUE(sees(kUsedUp));
    tapText("Đồng ý");
    tapText("Logout facebook");
    EXPECT_TRUE(sees("Login facebook"));
}

TEST_F(SocialNetworkTest, WithoutALoginOriginThereIsNoLoginRow) {
    // Must come before the screen opens; the list then has two rows instead of three.
    answerJava("getFBLoginFrom", JavaValue(0));
    openBonus();
    EXPECT_EQ(rowCount(), 2);
    EXPECT_FALSE(sees("Login facebook"));
    leaveTo("MainScreen");
}

TEST_F(SocialNetworkTest, TickedFriendsAreInvitedRewardedAndNotOfferedAgain) {
    session().saveFBInvitedFriend("Nguyễn An");
    server().accounts().find("nguoichoi")->lists["social.invited"] = {"Trần Bình"};
    openInvitations();
    EXPECT_FALSE(sees("Nguyễn An")) << "invited from this device lately";
    EXPECT_FALSE(sees("Trần Bình")) << "the server has it as invited";
    // The name was put in the server's list alone, so this shows that the session took that list
    // over.
    EXPECT_FALSE(session().isFBInvitableFriend("Trần Bình"));
    EXPECT_EQ(cellCount(), 48) << "two fewer than a page fetch the next one";
    EXPECT_FALSE(FacebookFriendScene::isLoading());
    EXPECT_TRUE(sees("Bạn đã chọn: 0/50"));
    shot("social-invite");

    for (const char* name : {"Lê Châu", "Phạm Dũng", "Hoàng Giang"}) tapText(name);
    EXPECT_TRUE(sees("Bạn đã chọn: 3/50"));
    const int before = money();
    tapText("Mời");
    EXPECT_TRUE(waitForText("Bạn vừa được thưởng 750 xu."));
    // Three friends at 250 each make 750.
    EXPECT_EQ(money(), before + 750);
    EXPECT_EQ(account().money, money());
    tapText("Đồng ý");
    EXPECT_FALSE(sees("Lê Châu") || sees("Phạm Dũng"));
    EXPECT_TRUE(sees("Bạn đã chọn: 0/50"));

    // Replaces the reply to the next invitations: one of the two counts, which pays 250, and the
    // -1 ends the day's allowance.
    peer().answer(Request::SendInvitedFacebookFriendToServer, Packet(Event::InviteBonus).int32(1).byte(-1));
    tapText("Vũ Hà");
    tapText("Đặng Khánh");
    tapText("Mời");
    EXPECT_TRUE(waitForText("Bạn đã gửi đi 2 lời mời. 1 trong số đó là hợp lệ. Bạn được thưởng 250 xu!"));
    EXPECT_FALSE(session().canInviteFacebookFriends);
    tapText("Đồng ý");
    EXPECT_TRUE(sees(kUsedUp));
    leaveTo("FacebookScreen");
}

TEST_F(SocialNetworkTest, AShortPageIsShownAndTheTicksAreCountedAndLimited) {
    offerFriends(2);
    openInvitations();
    EXPECT_EQ(cellCount(), 2) << "a player with one short page can still invite";
    EXPECT_FALSE(FacebookFriendScene::isLoading());
    EXPECT_TRUE(seesImage("avar_default_fb.png"));
    leaveTo("FacebookScreen");

    // The grid that was open keeps its two friends; the new answer is used when the scene is
    // entered again.
    offerFriends(60);
    tapText(kInviteRow);
    arriveAt("FacebookFriendScene");
    ASSERT_EQ(cellCount(), 60);
    auto& grid = *find<GXMultiColumnTableView>();
    // The grid has five columns, so each friend's row is scrolled to before the tap: index 50 is
    // in row 10, ten cell heights from the start. Indexes 0 to 49 fill the 50 places and the 51st
    // tap brings up the limit notice.
    for (int i = 0; i < 51; ++i) {
        const int row = i / 5;
        grid.setContentOffset(
            {0, grid.minContainerOffset().y +
                    static_cast<float>(row) * grid.cellAtIndex(0)->getContentSize().height});
        tap(*grid.cellAtIndex(i));
    }
    EXPECT_TRUE(sees("Bạn chỉ được phép mời tối đa 50 người chơi!"));
    EXPECT_TRUE(sees("Bạn đã chọn: 50/50"));
    // Down to 49, then index 50, refused in the loop, brings the count back to 50.
    tap(*grid.cellAtIndex(49));
    tap(*grid.cellAtIndex(50));
    EXPECT_TRUE(sees("Bạn đã chọn: 50/50")) << "unticking frees a place";

    answerJava("showInviteFriendPopup", [](const JavaArgs& args) {
        EXPECT_EQ(std::get<std::vector<std::string>>(args.at(1)).size(), 50u);
        Java_com_vq_game_client_FacebookServiceAndroid_onFBFriendInvited(2, std::vector<JavaText>{});
        return JavaValue();
    });
    tapText("Mời");
    // Leaves time for a stray request to go out before the count of zero is checked.
    wait(0.5);
    EXPECT_EQ(peer().count(Request::SendInvitedFacebookFriendToServer), 0)
        << "a cancelled popup reports nothing";
}

TEST_F(SocialNetworkTest, PicturesAreAskedForAtTheAddressGiven) {
    openInvitations();
    const std::string address = fmt::format("http://{}/social/friends/2.png", server().webHost());
    EXPECT_TRUE(waitUntil([&] { return seesImage(address); })) << "the picture came from its own address";

    offerFriends(1, "https://127.0.0.1:1/none.png");
    leaveTo("FacebookScreen");
    tapText(kInviteRow);
    arriveAt("FacebookFriendScene");
    // A fixed wait, since the default picture may already show before the load has failed.
    wait(1);
    EXPECT_TRUE(seesImage("avar_default_fb.png")) << "a picture that cannot come keeps the default";
}

class SocialNetworkWideTest : public SocialNetworkTest {
protected:
    // The constructor runs before SetUp logs in, so the wide size is already chosen by then.
    SocialNetworkWideTest() { options().size = {1280, 720}; }
};

TEST_F(SocialNetworkWideTest, TwoWholeRowsOfFriendsShowAtRest) {
    offerFriends(10);
    openInvitations();
    ASSERT_EQ(cellCount(), 10);
    // One look without scrolling, so a friend below the visible rows is missing from the items.
    const std::vector<ShownItem> items = look();
    for (int i = 0; i < 10; ++i) {
        const std::string name = fmt::format("Bạn {}", i);
        const auto shown = std::ranges::find(items, name, &ShownItem::text);
        ASSERT_NE(shown, items.end()) << name;
        // Compares the height seen on screen with the label's full height; a name clipped by more
        // than half a unit fails.
        EXPECT_NEAR(shown->box.height, shown->node->getWorldBox().height, 0.5) << name << " is cut";
    }
}

}  // namespace
}  // namespace pelvaro

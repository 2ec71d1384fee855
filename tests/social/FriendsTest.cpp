/*
 * Checks the friends screen: answering requests, removing and adding friends, searching by name
 * and joining a friend's game. The tests act through the rows and their menus, then compare what
 * is shown with the server's own friend lists, on the other player's side too. The count of
 * requests sent shows when the client must stay silent.
 */
#include "social/friends/FriendScene.h"
#include "standin/social/Friends.h"
#include "tests/social/SocialScreenTest.h"

namespace pelvaro {
namespace {

class FriendsTest : public SocialScreenTest {
protected:
    void openFriends() {
        tapImage("friends_icon.png");
        arriveAt("FriendScreen");
    }
    EditBox& searchBox() {
        EditBox* box = find<EditBox>();
        EXPECT_TRUE(box);
        return *box;
    }
    void search(const std::string& name) {
        fill(searchBox(), name);
        tapText("Tìm kiếm");
        settle();
    }
    // Returns the server's own list, not a copy, so it shows the state after the last handled
    // request. The account must exist, since the result of find() is dereferenced.
    std::vector<std::string>& friendsOf(const std::string& name) {
        return server().accounts().find(name)->lists[standin::Friends::kFriends];
    }
};

TEST_F(FriendsTest, RequestsComeFirstAndAnAcceptedFriendMovesToTheEnd) {
    openFriends();
    EXPECT_EQ(rowCount(), 8);
    EXPECT_EQ(countImages("friend_request_received.png"), 2);
    EXPECT_TRUE(sees("Đang online") && sees("Đang ẩn") && sees("Đang chơi Tiến lên MN"));
    shot("friends");

    // Accepting changes no row count, because the request turns into a friend: 8 rows stay, with
    // one request icon fewer.
    tapText("Kết bạn");  // the frontmost: the second request
    settle();
    EXPECT_EQ(rowCount(), 8);
    EXPECT_EQ(countImages("friend_request_received.png"), 1);
    EXPECT_EQ(find<TableView>()->cellAtIndex(7)->getTag(), 1) << "the accepted friend's row goes last";
    // The friendship has to be stored on the requester's side as well.
    EXPECT_THAT(friendsOf("kim_ngan"), testing::Contains("nguoichoi"));

    // Declining, unlike accepting, removes the row, so 8 becomes 7.
    tapText("Từ chối");
    settle();
    EXPECT_EQ(rowCount(), 7);
    EXPECT_EQ(countImages("friend_request_received.png"), 0);
    EXPECT_FALSE(sees("ngoc_lan"));

    tapText("Danh sách bạn");
    wait(0.5);
    EXPECT_EQ(peer().count(Request::GetFriend), 1) << "the shown tab was asked for again";
    leaveTo("MainScreen");
    // Leaving resets the remembered tab, so the session does not carry it over to the next visit.
    EXPECT_EQ(session().friendScreenTab, SessionState::FriendTab::None);
}

TEST_F(FriendsTest, TheMenuOfARowOffersTheRightFriendActionAndRemovingTheLastShowsTheEmptyText) {
    // Set before the screen opens, because opening it is what asks for the list.
    account().lists[standin::Friends::kFriends] = {"MinhAnh"};
    account().lists[standin::Friends::kRequests] = {};
    openFriends();
    EXPECT_EQ(rowCount(), 1) << testing::PrintToString(texts());
    tapText("MinhAnh");
    tapText("Xóa bạn");
    settle();
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(sees("Không có bạn bè nào"));
    // The removal has to reach the other player's list too, not just the rows on this screen.
    EXPECT_THAT(friendsOf("MinhAnh"), testing::Not(testing::Contains("nguoichoi")));

    tapText("Tìm bạn");
    search("bac_");
    EXPECT_EQ(rowCount(), 1) << testing::PrintToString(texts());
    tapText("bac_Tam");
    tapText("Kết bạn");
    EXPECT_TRUE(waitForText("Gửi yêu cầu kết bạn thành công"));
    tapText("Danh sách bạn");
    settle();
    EXPECT_TRUE(sees("bac_Tam")) << "a computer player accepts at once";
}

TEST_F(FriendsTest, TheSearchIsRememberedAcrossAProfileAndItsRefusalsAreShown) {
    openFriends();
    tapText("Tìm bạn");
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(focusedField(), &searchBox());
    // An empty name is refused by the client itself, so no search request is counted.
    tapText("Tìm kiếm");
    EXPECT_TRUE(sees("Bạn cần nhập tên để tìm kiếm"));
    EXPECT_EQ(peer().count(Request::FriendSearchByUsername), 0);
    search("khongaico");
    EXPECT_TRUE(sees("Không tìm thấy kết quả nào"));
    search("a");
    EXPECT_EQ(rowCount(), 20);
    shot("friends-search");

    tapText("MinhAnh");
    tapText("Xem chi tiết");
    arriveAt("ProfileScreen");
    // Coming back from the profile must bring back both the typed text and its 20 results without
    // any new typing.
    leaveTo("FriendScreen");
    settle();
    EXPECT_EQ(searchBox().getText(), "a");
    EXPECT_EQ(rowCount(), 20);
    EXPECT_EQ(peer().last(Request::FriendSearchByUsername).readString(), "a");
}

TEST_F(FriendsTest, ARefusalToPlayTogetherClosesTheBusyIndicator) {
    openFriends();
    peer().answer(Request::JoinFriendTable, Packet(Event::JoinFriendFailure).bytes(0, 0));
    tapText("Chơi cùng");
    EXPECT_TRUE(waitForText("Không thể chơi cùng"));
    EXPECT_FALSE(find<BusyIndicator>());
    // A long wait, to show that nothing left over from the refused attempt changes the screen
    // later.
    wait(30);
    EXPECT_EQ(screenName(), "FriendScreen");

    // Drops the scripted refusal, so the same button now gets the server's normal answer.
    peer().restore(Request::JoinFriendTable);
    tapText("Chơi cùng");
    EXPECT_TRUE(waitUntil([this] { return screenName() != "FriendScreen"; }))
        << "the player joins the friend";
}

}  // namespace
}  // namespace pelvaro

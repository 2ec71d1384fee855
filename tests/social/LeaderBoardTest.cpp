/*
 * Checks the leader boards: the list of boards, a single ranking, and the way back from each. A
 * board can be reached through the list or opened alone, and back() must then lead to the list or
 * to the main screen. Handmade ranking packets cover the positions and rows that the server's own
 * data would not give on demand.
 */
#include "social/leaderboard/LeaderBoardScreen.h"
#include "standin/account/SignIn.h"
#include "tests/social/SocialScreenTest.h"

namespace pelvaro {
namespace {

class LeaderBoardTest : public SocialScreenTest {
protected:
    // Passes kBoardList in place of a board's index, which opens the list and not one ranking.
    void openList() {
        SwitchScene::switchToLeaderBoardScreen(SwitchScene::kBoardList);
        arriveAt("LeaderBoardMainScreen");
    }
    // Builds a ranking whose rows are p0, p1 and so on with scores falling from 100. The last byte
    // of a row marks a friend and is set for p0 alone, which the menu test relies on.
    static Packet ranking(int myScore, int myPosition, int rows) {
        Packet out(Event::TopPlayers);
        out.int32(0).int32(myScore).int32(myPosition).byte(0);
        for (int i = 0; i < rows; ++i)
            out.string("p" + std::to_string(i)).int32(100 - i).byte(2).int32(7).int32(5'000).byte(i == 0);
        return out;
    }
};

TEST_F(LeaderBoardTest, TheListLeadsToARankingAndBackTwice) {
    openList();
    EXPECT_EQ(rowCount(), 16);
    EXPECT_TRUE(sees("Top đại gia") && sees("ong_Sau"));
    shot("boards");

    tapText("Cao thủ Phỏm");
    settle();
    EXPECT_EQ(peer().last(Request::GetTopPlayer).readByte(), 2) << "the board's index, not its game";
    EXPECT_EQ(rowCount(), 10) << "of the 25 sent";
    EXPECT_TRUE(sees("Chưa xếp hạng") && sees("Thắng 0 ván") && seesPart("Level "));
    // The best places carry badges in place of numbers; the fourth row is shown as #4.
    EXPECT_TRUE(seesImage("champion_badge.png") && seesImage("third_champion_badge.png") && sees("#4"));
    tapText("Đang lên");
    settle();
    BufferReader rising = peer().last(Request::GetTopPlayer);
    // Skips the board's index to reach the second byte, which tells the rising tab (1) from the
    // leading one.
    rising.readByte();
    EXPECT_EQ(rising.readByte(), 1);
    EXPECT_FALSE(session().leaderBoardLeadingTab);

    leaveTo("LeaderBoardMainScreen");
    EXPECT_TRUE(sees("Bảng xếp hạng") && sees("ong_Sau"));
    tapText("Top đại gia");
    settle();
    EXPECT_EQ(peer().count(Request::GetTopRichest), 1);
    EXPECT_TRUE(seesPart("Hạng: "));
    EXPECT_FALSE(seesPart("ván") || seesPart("Level "));
    // The first back() closes the ranking and the second leaves the list, with a pause so that the
    // list is there to receive it.
    back();
    wait(0.5);
    back();
    EXPECT_TRUE(waitUntil([this] { return screenName() == "MainScreen"; }));
}

TEST_F(LeaderBoardTest, RanksAndScoresAreShownByBoard) {
    SwitchScene::switchToLeaderBoardScreen(1);
    arriveAt("LeaderBoardMainScreen");
    EXPECT_TRUE(seesPart("Chơi ") && !seesPart("Level "));
    EXPECT_EQ(peer().last(Request::GetTopPlayer).readByte(), 1);

    // Positions count from 0, so 999,999 is shown as 1.000.000. From 1,000,000 on, and below 0,
    // the player counts as unranked.
    const std::pair<int, const char*> positions[] = {
        {0, "Hạng: 1"}, {999'999, "Hạng: 1.000.000"}, {1'000'000, "Chưa xếp hạng"}, {-1, "Chưa xếp hạng"}};
    for (const auto& [position, text] : positions) {
        push(ranking(3, position, 2));
        EXPECT_TRUE(sees(text)) << position;
    }
    push(ranking(3, 0, 0));
    EXPECT_EQ(rowCount(), 0);

    // Touches the place where a row would be; with no rows left it must not open a menu.
    tap(Vec2{400, 200});
    EXPECT_FALSE(sees("Xem chi tiết"));
    push(ranking(3, 0, 2));
    tapText("p0");
    EXPECT_TRUE(sees("Xem chi tiết") && !sees("Kết bạn") && !sees("Xóa bạn"))
        << "a friend's menu has no friend action";
    back();
    tapText("p1");
    EXPECT_TRUE(sees("Kết bạn"));
    back();
    back();
    EXPECT_TRUE(waitUntil([this] { return screenName() == "MainScreen"; }))
        << "a board opened alone goes back";
}

TEST_F(LeaderBoardTest, BoardsOfGamesTheLobbyLacksTakeNoRowAndChampionsStayInOrder) {
    // Has to be set before the list opens, since the rows depend on it.
    session().screenIcons = {GameId::Poker};
    openList();
    EXPECT_EQ(rowCount(), 3);
    Packet champions(Event::ChampionList);
    for (const char* name : {"DaiGiaSoMot", "a", "b", "c", "d", "NguoiChoiPoker12"})
        champions.byte(0).string(name);
    push(champions);
    // Champions belong to boards by index, not by row: the three rows show names 0, 1 and 5.
    // Matching by row would put "b" in the third. Names too long for a row keep 8 characters and
    // get two dots.
    EXPECT_TRUE(sees("DaiGiaSo..") && sees("a") && sees("NguoiCho.."));
    EXPECT_FALSE(sees("b") || sees("d"));
}

}  // namespace
}  // namespace pelvaro

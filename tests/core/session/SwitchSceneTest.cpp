/*
 * Checks which screen each switch opens, with which arguments, and what the history remembers. The
 * real screens are replaced by factories that write their name and arguments to `built` and return
 * an empty scene. Going back reads the session's history and builds the earlier screen anew, so a
 * test sees both the path and the arguments restored from the session.
 */
#include "core/session/SwitchScene.h"

#include <fmt/format.h>

#include "core/session/ScreenFactories.h"
#include "core/session/SessionManager.h"
#include "tests/support/ServicesTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

class SwitchSceneTest : public ServicesTest {
protected:
    void SetUp() override {
        prepare();
        // Screens left out here, such as the shop and each table but Poker's, count as
        // unavailable.
        ScreenFactories::getInstance() = {
            .main = factory("main"),
            .mainAfterLogin = factory("mainAfterLogin"),
            .roomLobby = factory("lobby"),
            .webPage = factory("web"),
            .leaderBoard = factory("boards"),
            .profile = factory("profile"),
            .dailyTasks = factory("tasks"),
            .tables = {{GameId::Poker, factory("poker")}},
        };
    }
    /// Notes its name and arguments in `built`.
    struct NotingFactory {
        // Refers to the fixture's list, so a factory may be called only while the fixture lives.
        std::vector<std::string>& built;
        std::string name;

        Ref<Scene> operator()(const auto&... args) const {
            // The fold appends the arguments from left to right: "mainAfterLogin" with true and 3
            // becomes "mainAfterLogin true 3".
            built.push_back((name + ... + fmt::format(" {}", args)));
            return make<Scene>();
        }
    };
    NotingFactory factory(std::string name) { return {built, std::move(name)}; }
    static SessionManager& session() { return SessionManager::getInstance(); }

    std::vector<std::string> built;
};

TEST_F(SwitchSceneTest, GoingBackRebuildsEachScreenFromTheSession) {
    session().getPlayer().setName("me");
    SwitchScene::switchToMainScreen(true, 3);
    SwitchScene::switchToGameScreen(2);
    SwitchScene::switchToLeaderBoardScreen(5);
    SwitchScene::switchToProfileScreen("other");
    SwitchScene::switchToWebView("url");
    EXPECT_THAT(std::exchange(built, {}),
                ElementsAre("mainAfterLogin true 3", "lobby 2", "boards 5", "profile other", "web url"));

    for (int i = 0; i < 4; ++i) SwitchScene::switchToPreviousScreen();
    // Screens do not return with their first arguments: the profile is the player's own instead of
    // "other", the lobby gets -1, and main comes from the plain factory. Only the board number 5
    // is kept.
    EXPECT_THAT(built, ElementsAre("profile me", "boards 5", "lobby -1", "main false 0"));
    finishDownloads();
    EXPECT_EQ(Director::getInstance().getRunningScene()->getTag(), static_cast<int>(SceneTag::Main));
}

TEST_F(SwitchSceneTest, TheRunningScreenStaysWhenThereIsNothingToOpen) {
    // The history is still empty here, and the shop and the Xeng table have no factory, so these
    // calls build nothing and leave no entry.
    SwitchScene::switchToPreviousScreen();
    SwitchScene::switchToShoppingScreen();
    session().gameId = GameId::Xeng;
    SwitchScene::switchToGameTable();
    SwitchScene::switchToDailyAchievementScreen(true);
    SwitchScene::switchToWebView("url");
    // The last entry is DailyTasks, which is not rebuilt on going back: the web page stays and the
    // history keeps its entry.
    SwitchScene::switchToPreviousScreen();

    EXPECT_THAT(built, ElementsAre("tasks true", "web url"));
    EXPECT_THAT(session().screenHistory, ElementsAre(SceneTag::Login, SceneTag::DailyTasks));
}

TEST_F(SwitchSceneTest, TheHistoryKeepsTheLastFiftyScreensAndNoTable) {
    // The first switch records Login and the next 59 record the lobby; the limit of 50 then pushes
    // the oldest out, Login among them.
    for (int i = 0; i < 60; ++i) SwitchScene::switchBackToGameScreen(0);
    session().gameId = GameId::Poker;
    SwitchScene::switchToGameTable();

    EXPECT_EQ(built.back(), "poker");
    EXPECT_EQ(session().screenHistory, std::vector(50, SceneTag::RoomLobby));
}

}  // namespace
}  // namespace pelvaro

#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "tests/support/TableFixture.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {
namespace {

/// What the login screen says when the client gave up on the server.
constexpr auto kGaveUp = "Không kết nối được đến máy chủ!";
/// What it says when a login of its own got no answer.
constexpr auto kNoAnswer = "Không kết nối được đến máy chủ.";
/// From the last sign of life: the ping, ten attempts to resume, and the giving up, about 93 s of the
/// client's time. Each refused connect comes back in real time, which on a loaded machine can take some
/// frames longer.
constexpr double kTableGivesUpSeconds = 130;

class ServerFailure : public TableFixture {
protected:
    static SessionManager& session() { return SessionManager::getInstance(); }
    bool atLogin() const { return scene() && scene()->getTag() == static_cast<int>(SceneTag::Login); }
    bool atMain() const { return scene() && scene()->getTag() == static_cast<int>(SceneTag::Main); }
    bool atRooms() const { return scene() && scene()->getTag() == static_cast<int>(SceneTag::RoomLobby); }
    /// Runs frames until the client is back at the login screen, and tells whether it said why.
    [[nodiscard]] bool givesUpWithItsMessage(double seconds) {
        return waitUntil([&] { return atLogin(); }, seconds) && waitForText(kGaveUp, 1);
    }
    void expectAccountIntact(std::int64_t money) {
        ASSERT_TRUE(server().accounts().find(kName));
        EXPECT_EQ(account().money, money);
        EXPECT_EQ(account().password, kPassword);
    }
};

TEST_F(ServerFailure, ADownServerAtLoginEndsInTheTimeOutAndIsFoundOnceBack) {
    logIn();
    stop();
    stopServer();
    testing::internal::CaptureStderr();
    start();
    EXPECT_TRUE(waitForText(kNoAnswer));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("Cannot connect to server for login..."));
    EXPECT_TRUE(atLogin());
    EXPECT_FALSE(find<BusyIndicator>());

    restartServer();
    wait(4);
    tapImage("LoginBtnOrange.png");
    EXPECT_TRUE(waitUntil([&] { return atMain(); }));
}

TEST_F(ServerFailure, ASilentServerInTheLobbyGetsANewConnectionThenTheLoginScreen) {
    logIn();
    const auto accepted = peer().tcp().connectionsAccepted();
    peer().setSilent(true);
    tapImage("icon_game_tlmn.png");
    wait(7.5);
    EXPECT_TRUE(find<BusyIndicator>());
    EXPECT_EQ(peer().tcp().connectionsAccepted(), accepted);
    wait(1);
    EXPECT_EQ(peer().tcp().connectionsAccepted(), accepted + 1)
        << "the first time-out tries a new connection";
    EXPECT_FALSE(atLogin());
    EXPECT_TRUE(givesUpWithItsMessage(9));
}

TEST_F(ServerFailure, ASilentServerAtATableEndsAtTheLoginScreenAfterTenAttempts) {
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::TLMN, {}));
    serverTable().setPaused(true);
    peer().setSilent(true);
    peer().forgetRequests();
    EXPECT_TRUE(givesUpWithItsMessage(kTableGivesUpSeconds));
    EXPECT_EQ(peer().count(Request::PingMessage), 1);
    EXPECT_EQ(peer().count(Request::ReconnectSession), 10);
}

TEST_F(ServerFailure, HostileConnectionTimesStillReconnectASecondApartAndGiveUp) {
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::TLMN, {}));
    ASSERT_TRUE(ServerSettings::getInstance().extractSettingFromJson(
        R"({"pinginterval": "0", "timeout": "999", "reconnecttime": "1000000"})"));
    serverTable().setPaused(true);
    push(Packet(Event::SyncMatched));  // the last sign of life, timed by the new document
    peer().setSilent(true);
    peer().forgetRequests();
    wait(10.5);
    EXPECT_EQ(peer().count(Request::ReconnectSession), 10);
    EXPECT_TRUE(givesUpWithItsMessage(kTableGivesUpSeconds));
    EXPECT_EQ(peer().count(Request::ReconnectSession), 100);
}

TEST_F(ServerFailure, AServerThatGoesDownAtATableEndsAtTheLoginScreenAndKeepsTheMoney) {
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::TLMN, {}));
    serverTable().setPaused(true);
    const auto money = account().money;
    testing::internal::CaptureStderr();
    stopServer();
    wait(1);
    EXPECT_NE(screen<GameBitmapTable>(), nullptr) << "a lost connection alone leaves the table shown";
    EXPECT_TRUE(givesUpWithItsMessage(kTableGivesUpSeconds));
    const std::string log = testing::internal::GetCapturedStderr();
    int attempts = 0;
    for (auto at = log.find("Cannot connect to server for reconnect..."); at != std::string::npos;
         at = log.find("Cannot connect to server for reconnect...", at + 1))
        ++attempts;
    EXPECT_EQ(attempts, 10) << log;

    restartServer();
    expectAccountIntact(money);
}

TEST_F(ServerFailure, AServerRestartedInMidHandTakesThePlayerBackWithTheirMoney) {
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::TLMN, {}));
    ASSERT_NO_FATAL_FAILURE(startHand());
    serverTable().setPaused(true);
    const auto money = account().money;
    restartServer();
    expectAccountIntact(money);
    ASSERT_TRUE(waitUntil([&] { return !screen<GameBitmapTable>(); }, kTableGivesUpSeconds));
    wait(5);
    shot("restarted-server");
    // The new server has no table for the player and says so: they are back in the room, as after leaving.
    EXPECT_TRUE(atRooms()) << screenName();
    EXPECT_EQ(peer().count(Request::ReconnectSession), 1);
    EXPECT_EQ(session().getPlayer().money, money);
}

}  // namespace
}  // namespace pelvaro

#include "NetFixture.h"
#include "core/net/NetworkContext.h"
#include "core/net/ReconnectHandler.h"
#include "core/net/TCPChannel.h"
#include "core/net/Traffic.h"
#include "core/net/WebCommands.h"
#include "core/net/WorkerThreads.h"
#include "core/net/requests/TableRequests.h"
#include "core/session/Hosts.h"
#include "core/session/ScreenFactories.h"
#include "core/session/ServerSettings.h"
#include "engine/Director.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kLoss = packetBytes(16);

/// Registers as a screen does, and notes the packets that it is served.
struct Screen : DefaultEventHandler {
    Screen() { SessionManager::getInstance().registerHandler(this); }

    int onCustomEvent(const QZEvent& event) override {
        served.push_back(event.getSource().getBytes());
        return 1;
    }
    /// Serves until there have been `count` packets in all.
    const std::vector<std::string>& serve(std::size_t count) {
        EXPECT_TRUE(eventually([&] {
            serveNextEvent();
            return served.size() >= count;
        }));
        return served;
    }
    const std::vector<std::string>& serveOnce() {
        serveNextEvent();
        return served;
    }

    std::vector<std::string> served;
};

bool isHolding() {
    return currentTraffic().input == Traffic::Input::Holding;
}

bool isOutputIdle() {
    return currentTraffic().outputIdle;
}

using Connection = NetFixture;

TEST_F(Connection, PacketsArriveWholeHoweverTheStreamIsCut) {
    Screen screen;
    logIn();
    const std::string split = packetBytes(24, "01 'xin chào'");
    for (std::uint64_t sent = 0; const char byte : split) {
        ASSERT_TRUE(eventually([&] { return currentTraffic().bytesRead == sent; }));
        EXPECT_THAT(screen.serveOnce(), IsEmpty());
        server_.write({&byte, 1});
        ++sent;
    }
    const std::string largest = packetBytes(1, "'" + std::string(65'532, 'x') + "'");
    server_.write(packetBytes(-66) + largest + packetBytes(39, "02"));
    EXPECT_THAT(screen.serve(4), ElementsAre(split, packetBytes(-66), largest, packetBytes(39, "02")));
}

TEST_F(Connection, WhatFollowsAChangeOfScreenInOneWriteReachesTheNextScreen) {
    std::optional<Screen> lobby(std::in_place);
    logIn();
    server_.write(packetBytes(9, "04 01 02") + packetBytes(27, "00000064"));
    lobby->serve(1);
    Director::getInstance().replaceScene(make<Scene>());
    ASSERT_TRUE(eventually(isHolding));
    EXPECT_THAT(lobby->serveOnce(), ElementsAre(packetBytes(9, "04 01 02")));

    lobby.reset();
    engine_->step();
    EXPECT_EQ(NetworkContext::getInstance().getHandler(), nullptr);
    EXPECT_THAT(Screen().serve(1), ElementsAre(packetBytes(27, "00000064")));
}

TEST_F(Connection, EventsWaitInOrderWhileTheNetworkIsLockedOrTheScreenIsUnregistered) {
    Screen screen;
    logIn();
    server_.write(packetBytes(1) + packetBytes(2));
    ASSERT_TRUE(eventually(isHolding));

    session().lockNetworkThread();
    EXPECT_THAT(screen.serveOnce(), IsEmpty());
    auto hold = session().holdNetwork();
    session().unlockNetworkThread();
    EXPECT_THAT(screen.serveOnce(), IsEmpty());
    hold.reset();
    session().clearHandler();
    EXPECT_THAT(screen.serveOnce(), IsEmpty());

    session().registerHandler(&screen);
    EXPECT_THAT(screen.serveOnce(), ElementsAre(packetBytes(1)));
    EXPECT_THAT(screen.serve(2), ElementsAre(packetBytes(1), packetBytes(2)));
}

TEST_F(Connection, TheServerCanAskForTheLastRequestAgainUntilAReset) {
    Screen screen;
    logIn();
    session().getTables();
    EXPECT_EQ(server_.readPacket(), packetBytes(63));
    server_.write(packetBytes(-59) + packetBytes(1));
    EXPECT_THAT(screen.serve(1), ElementsAre(packetBytes(1)));
    EXPECT_EQ(server_.readPacket(), packetBytes(63));

    session().resetNetworkThread();
    server_.write(packetBytes(-59) + packetBytes(2));
    screen.serve(2);
    session().closeConnection();
    EXPECT_EQ(server_.readPacket(), "");
}

TEST_F(Connection, ALossIsReportedOnceAfterThePacketsBeforeIt) {
    const std::function<void()> failures[] = {
        [&] { server_.drop(); },
        [&] { server_.write(wireBytes("0005 01 02")), server_.drop(); },
        [&] { server_.write(wireBytes("0000") + packetBytes(2)); },
    };
    for (const auto& fail : failures) {
        Screen screen;
        logIn();
        server_.write(packetBytes(1));
        ASSERT_TRUE(eventually(isHolding));
        fail();
        screen.serve(2);
        EXPECT_FALSE(DealCardCommand().process());
        EXPECT_THAT(screen.serveOnce(), ElementsAre(packetBytes(1), kLoss));
    }
}

TEST_F(Connection, WritingToAPeerThatIsGoneIsALossAndNoSignal) {
    Screen screen;
    logIn();
    server_.write(packetBytes(20));
    ASSERT_TRUE(eventually(isHolding));  // so that the reader cannot be the one to notice
    server_.drop();
    ASSERT_TRUE(eventually([] { return !DealCardCommand().process(); }));
    EXPECT_THAT(screen.serve(2), ElementsAre(packetBytes(20), kLoss));

    TCPChannel channel(std::chrono::seconds(5));
    ASSERT_TRUE(channel.connectToServer("127.0.0.1", server_.port()));
    server_.accept();
    server_.drop();
    ASSERT_TRUE(eventually([&] { return !channel.sendMessage(Packet(Request::Call)); }));
    EXPECT_FALSE(channel.sendMessage(Packet(Request::Call)));  // only the second failure is a broken pipe
}

TEST_F(Connection, ReconnectingIsNoLossAndLeavesTheNewConnectionOpen) {
    Screen screen;
    for (std::size_t round = 1; round <= 50; ++round) {
        logIn();
        server_.write(packetBytes(5));
        ASSERT_THAT(screen.serve(round), testing::Each(packetBytes(5)));
    }
    EXPECT_EQ(currentTraffic().connectionsOpened, 50);
}

TEST_F(Connection, NothingIsHeardOfAConnectionThatTheClientClosed) {
    Screen screen;
    logIn();
    server_.write(packetBytes(9, "04 01 02"));
    ASSERT_TRUE(eventually(isHolding));
    session().closeConnection();
    EXPECT_THAT(screen.serveOnce(), IsEmpty());

    logIn();
    server_.write(packetBytes(5));
    EXPECT_THAT(screen.serve(1), ElementsAre(packetBytes(5)));
}

TEST_F(Connection, ARefusedConnectLeavesNoConnectionAndTellsNoScreen) {
    Screen screen;
    server_.stopListening();
    session().login("an", "pw", "info");
    ASSERT_TRUE(eventually(isOutputIdle));
    EXPECT_FALSE(currentTraffic().connected);
    EXPECT_THAT(screen.serveOnce(), IsEmpty());
}

TEST_F(Connection, AnUnreachableHostIsFollowedByTheFallbackHost) {
    HostOverrides::getInstance().server.reset();
    EXPECT_TRUE(NetworkContext::getInstance().getConnector().initConnection("127.0.0.2", server_.port()));
    server_.accept();
}

TEST_F(Connection, AConnectThatHangsHoldsUpNeitherACloseNorTheEndOfTheClient) {
    ServerSettings::getInstance().extractSettingFromJson(R"({"timeout": 3600000})");
    server_.stall();
    session().login("an", "pw", "info");
    EXPECT_TRUE(eventually([] {
        session().closeConnection();
        return isOutputIdle();
    }));
    EXPECT_EQ(currentTraffic().connectionsOpened, 0);

    session().login("an", "pw", "info");
    engine_.reset();
}

TEST(Nat64, OnlyAGlobalAddressIsTranslated) {
    EXPECT_EQ(TCPChannel::ipv6NameOf("172.32.0.1"), "64:ff9b::172.32.0.1");
    EXPECT_EQ(TCPChannel::ipv6NameOf("game.example"), "game.example");
    for (const char* local :
         {"127.0.0.1", "10.0.0.1", "172.31.9.9", "192.168.1.1", "169.254.0.1", "127.1", ""})
        EXPECT_EQ(TCPChannel::ipv6NameOf(local), std::nullopt) << local;
}

TEST_F(Connection, TheSettingsReloadTellsItsHandlerOnTheMainThreadUnlessItIsGone) {
    struct Handler : IServerSettingHandler {
        MOCK_METHOD(void, onLoadedServerSettings, (), (override));
    };
    HostOverrides::getInstance().web = Endpoint{"127.0.0.1", server_.port()};
    server_.stopListening();
    testing::StrictMock<Handler> staying;
    auto leaving = std::make_unique<testing::StrictMock<Handler>>();
    for (Handler* handler : {&staying, leaving.get()})
        RemoteHTTPWorkerThread::getInstance().queue(std::make_shared<LoadServerSettingsCommand>(handler));
    ASSERT_TRUE(eventually([] { return currentTraffic().httpIdle; }));

    leaving.reset();
    EXPECT_CALL(staying, onLoadedServerSettings);
    engine_->step();
}

class Reconnect : public NetFixture {
protected:
    Reconnect() {
        ScreenFactories::getInstance().login = [this](int reason) {
            loginReason_ = reason;
            return make<Scene>();
        };
        const auto table = make<Scene>();
        table->add(watch_);
        Director::getInstance().replaceScene(table);
        engine_->step();
        logIn();
        watch_->scheduleSendPingMessage();
    }

    void wait(int seconds) {
        for (int i = 0; i < 4 * seconds; ++i) engine_->step(0.25f);
        ASSERT_TRUE(eventually(isOutputIdle));
    }

    Ref<ReconnectHandler> watch_ = ReconnectHandler::create();
    std::optional<int> loginReason_;
};

TEST_F(Reconnect, ASilenceBringsAPingThenTenAttemptsThenTheLoginScreen) {
    session().tableId = 3;
    wait(6);
    EXPECT_EQ(server_.readPacket(), packetBytes(-88));
    for (int attempt = 1; attempt <= 10; ++attempt) {
        wait(6);
        EXPECT_EQ(currentTraffic().connectionsOpened, attempt);
        wait(2);
        server_.accept();
        ASSERT_EQ(server_.readPacket(), packetBytes(18, "'an' 'pw'"));
    }
    wait(6);
    EXPECT_EQ(loginReason_, std::nullopt);
    wait(2);
    EXPECT_EQ(loginReason_, SwitchScene::kConnectionLost);
}

TEST_F(Reconnect, EverySignOfLifeStartsTheWatchAnewAndAttemptsCountWithoutATable) {
    wait(0);
    const auto written = currentTraffic().bytesWritten;
    for (int i = 0; i < 5; ++i) {
        wait(4);
        watch_->scheduleSendPingMessage();
    }
    EXPECT_EQ(currentTraffic().bytesWritten, written);

    wait(90);
    watch_->scheduleSendPingMessage();
    wait(92);
    EXPECT_EQ(loginReason_, std::nullopt);
    wait(2);
    EXPECT_EQ(loginReason_, SwitchScene::kConnectionLost);
    EXPECT_EQ(currentTraffic().connectionsOpened, 1);
}

}  // namespace
}  // namespace pelvaro

/*
 * Checks how server settings are read from JSON, limited, stored and found again after a restart.
 * apply() feeds a document straight to the running settings, while other tests store documents
 * first and then restart or reload, since precedence between sources shows only then. The fixture
 * clears the addresses that the test setup hands over, so stored ones can take effect; a plain
 * reopen() brings the handed-over ones back, which the command line test relies on.
 */
#include "core/session/ServerSettings.h"

#include "core/session/SharedPreferences.h"
#include "engine/Clock.h"
#include "engine/SettingsStore.h"
#include "tests/support/ServicesTest.h"

namespace pelvaro {
namespace {

/// A client that was told no addresses, so the built-in and the stored ones count.
class ServerSettingsTest : public ServicesTest {
protected:
    void SetUp() override {
        prepare();
        // This must follow prepare(), or the addresses of the test server would hide the stored
        // ones.
        HostOverrides::getInstance() = {};
    }
    // Restarts like reopen() but again without addresses, because it goes through this fixture's
    // SetUp().
    void reopenUntold() {
        stop();
        SetUp();
    }
    static ServerSettings& settings() { return ServerSettings::getInstance(); }
    // Each call fetches the current snapshot. One that is held, like `first` below, keeps its old
    // values when a later document is applied.
    static auto values() { return ServerSettings::current(); }
    static void apply(const std::string& document) {
        EXPECT_TRUE(settings().extractSettingFromJson(document));
    }
};

TEST_F(ServerSettingsTest, AnAbsentOrMistypedMemberKeepsOrResetsItsValue) {
    apply(
        R"({"timeout": "9000ms", "dailybonus": 12.9, "fbcbonus": 1e99, "informtext": "Bảo trì", "fblike": 0,
              "version": "1.2.3", "mainpelvaropackage": "a.b;http://store"})");
    // The first document shows the conversions: "9000ms" gives its leading 9000, 12.9 is cut to
    // 12, and 1e99 stops at INT32_MAX.
    const auto first = values();
    // A member of the wrong type leaves the old value, as does a package without its link. Absent
    // members differ: the inform text and fbLike go back to their defaults, while the daily bonus
    // stays at 12.
    apply(R"({"timeout": true, "version": 7, "mainpelvaropackage": "c.d"})");

    EXPECT_EQ(first->informText, "Bảo trì");
    EXPECT_FALSE(first->fbLike);
    EXPECT_EQ(values()->informText, "");
    EXPECT_TRUE(values()->fbLike);
    EXPECT_EQ(values()->timeout, 9000);
    EXPECT_EQ(values()->dailyBonus, 12);
    EXPECT_EQ(values()->fbcBonus, INT32_MAX);
    EXPECT_EQ(values()->version, "1.2.3");
    EXPECT_EQ(values()->mainPackageId, "a.b");
}

TEST_F(ServerSettingsTest, TheConnectionsTimesAndCountsAreHeldToASaneRange) {
    struct Case {
        const char* document;
        int timeout, pingInterval, resendTime, reconnectTime;
    };
    // Times are held to 600000 at most, with a floor of 1000 for the timeout and 0 for the ping
    // interval; both counts are held to 0 to 100. Numbers in strings obey the same limits.
    const Case cases[] = {
        {R"({"timeout": 8000, "pinginterval": 5000, "resendtime": 2, "reconnecttime": 10})", 8000, 5000, 2,
         10},
        {R"({"timeout": 1500, "pinginterval": 999, "resendtime": 0, "reconnecttime": 0})", 1500, 999, 0, 0},
        {R"({"pinginterval": "0", "timeout": "999", "reconnecttime": "1000000"})", 1000, 0, 2, 100},
        {R"({"timeout": -8000, "pinginterval": -1, "resendtime": -2, "reconnecttime": -10})", 1000, 0, 0, 0},
        {R"({"timeout": 1e12, "pinginterval": 1e12, "resendtime": 1e12, "reconnecttime": 1e12})", 600000,
         600000, 100, 100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.document);
        // Each case needs a fresh start: the third leaves out resendtime and expects the default
        // 2, not the 0 set by the case before.
        reopen();
        apply(test.document);
        EXPECT_EQ(values()->timeout, test.timeout);
        EXPECT_EQ(values()->pingInterval, test.pingInterval);
        EXPECT_EQ(values()->resendTime, test.resendTime);
        EXPECT_EQ(values()->reconnectTime, test.reconnectTime);
    }
}

TEST_F(ServerSettingsTest, RecommendationsAreCheckedAndAccumulate) {
    // Entries are separated by commas, their fields by semicolons: level, link, name, game id and
    // an optional bundle id. Only the first entry here is accepted. The others have an unknown
    // level, no link, or a refused id; 259 would pass for game 3 if it were cut to eight bits.
    apply(
        R"({"recommendgames": "force;http://a;Chắn;17;vn.chan,maybe;http://b;x;1,force;;x;2,force;http://c;x;8,force;http://d;x;259"})");
    // The second document adds game 7 without dropping game 17.
    apply(R"({"recommendgames": "suggest;http://e;Xèng;7"})");

    const GameRecommends recommends = values()->recommendGames;
    for (int id = 0; id < kGameIdCount; ++id)
        ASSERT_EQ(recommends.getRecommend(static_cast<GameId>(id)).has_value(), id == 7 || id == 17) << id;
    EXPECT_EQ(recommends.getRecommend(GameId::Chan)->getRecommendLevel(), RecommendLevel::Force);
    EXPECT_EQ(recommends.getRecommend(GameId::Chan)->getBundleId(), "vn.chan");
    EXPECT_EQ(recommends.getRecommend(GameId::Xeng)->getBundleId(), "");
}

TEST_F(ServerSettingsTest, NewerSoccerPicturesEmptyTheCacheOnce) {
    SettingsStore& store = SettingsStore::getInstance();
    // Version 3 is new in the first round and empties the stored pictures. In the second it is
    // already known, so the refilled entry stays.
    for (const char* left : {"", "1,2"}) {
        store.setString(SharedPreferences::kSoccerTeamImagesKey, "1,2");
        apply(R"({"soccerimageversion": 3})");
        EXPECT_EQ(store.getString(SharedPreferences::kSoccerTeamImagesKey), left);
    }
}

TEST_F(ServerSettingsTest, ARestartFindsTheHostsAndPrefersTheDownloadedDocument) {
    apply(R"({"port": "7001", "serveripaddress": "127.0.0.2"})");
    // A port without an address counts at once but is not kept for the next start, which finds
    // 7001 again.
    apply(R"({"port": 7002})");
    EXPECT_EQ(values()->port, 7002);
    SharedPreferences::storeJsonSetting(R"({"timeout": 1001})");
    // The update time keeps only the low 32 bits of the clock, read as signed: 7 * 2^32 - 5
    // becomes -5.
    wallclock::set((7LL << 32) - 5);
    // After the restart the downloaded document wins where both name a member, so the timeout is
    // 1001, and the pushed one supplies only resendTime.
    settings().applyPushedSetting(R"({"timeout": 1002, "resendtime": 9})");

    reopenUntold();
    EXPECT_EQ(values()->port, 7001);
    EXPECT_EQ(values()->serverIpAddress, "127.0.0.2");
    EXPECT_EQ(values()->timeout, 1001);
    EXPECT_EQ(values()->resendTime, 9);
    EXPECT_EQ(SharedPreferences::getSocketSettingLastUpdate(), -5);
}

TEST_F(ServerSettingsTest, ASignInPageIsNeverStoredAndTheChainGoesOnToThePrivateLink) {
    const std::string good = R"({"timeout": 1234})";
    std::map<std::string, std::string> query;
    // The handler writes to the local `query`, which is filled only once finishDownloads() has let
    // the request through.
    server().onWeb("/WebCommon/", [&](const standin::WebRequest& request) {
        query = request.query;
        return standin::WebReply{"<html>Wi-Fi</html>"};
    });
    SharedPreferences::storeDefaultFileServerIP(server().webHost());
    SharedPreferences::storePrivateLink(publish("/private", good));
    settings().reloadData();
    finishDownloads();
    EXPECT_TRUE(settings().isLoaded());
    EXPECT_EQ(values()->timeout, 1234);
    EXPECT_EQ(query["version"], "0.9.21");
    EXPECT_EQ(query["clientid"].size(), 32u);

    // "[]" is valid JSON but not an object, so it counts as a failed load, and the last good
    // document stays stored.
    publish("/private", "[]");
    settings().reloadData();
    finishDownloads();
    settings().applyPushedSetting("oops");
    EXPECT_FALSE(settings().isLoaded());
    EXPECT_EQ(SharedPreferences::getJsonSetting(), good);
    EXPECT_EQ(SharedPreferences::getSocketSetting(), "");
}

TEST_F(ServerSettingsTest, AddressesFromTheCommandLineWinOverStoredOnes) {
    // Stored before reopen(), because the settings pick up stored documents when they start.
    SharedPreferences::storeJsonSetting(
        R"({"port": "1", "serveripaddress": "127.0.0.9", "newsip": "127.0.0.9:1",
                                            "myip": "127.0.0.9:1", "link_bongda_logo": "http://127.0.0.9:1"})");
    reopen();
    EXPECT_EQ(values()->port, server().gamePort());
    EXPECT_EQ(values()->serverIpAddress, "127.0.0.1");
    EXPECT_THAT(values()->linkBongdaLogo, testing::HasSubstr(server().webHost()));
    EXPECT_EQ(getUrlByGameId(GameId::NewMaubinh),
              "http://" + server().webHost() + "/guide/luatchoi/maubinh.html");
    settings().reloadData();
    finishDownloads();
    EXPECT_TRUE(settings().isLoaded());
}

TEST(Endpoint, NeedsAHostAndAPort) {
    // The brackets are not part of the host; toString() puts them back, since an IPv6 address has
    // colons of its own.
    EXPECT_EQ(Endpoint::parse("[::1]:80"), (Endpoint{"::1", 80}));
    EXPECT_EQ(Endpoint::parse("[::1]:80")->toString(), "[::1]:80");
    for (const char* bad : {"", "host", ":80", "host:", "host:0", "host:65536", "host:8x"})
        EXPECT_FALSE(Endpoint::parse(bad)) << bad;
}

}  // namespace
}  // namespace pelvaro

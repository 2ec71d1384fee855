/*
 * Checks the traffic between the client and the device's Java side in both directions: what is
 * asked of Java, what is assumed when a method is missing, and how its reports reach a listener.
 * Login reports wait for the next frame, so a test has to let one pass before it looks for them.
 */
#include "core/platform/Device.h"
#include "core/platform/FacebookLog.h"
#include "core/platform/FacebookService.h"
#include "core/platform/KXWebView.h"
#include "core/platform/SharedDataManager.h"
#include "engine/Clock.h"
#include "tests/support/ServicesTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using BridgeTest = ServicesTest;

struct Logins : FacebookEventListener {
    void onFBLogin(SocialStatus status, const std::string&, const std::string&, const std::string&) override {
        heard.push_back(status);
    }
    std::vector<SocialStatus> heard;
};

TEST_F(BridgeTest, MissingMethodsGiveTheirFallbacks) {
    for (const char* method : {"isInternetAvailable", "getClientId", "canGoBack", "getTimeStampForKey"})
        answerJava(method, JavaBridge::Handler());
    // The value is stored, but without a time stamp it counts as expired and the default is given.
    SharedDataManager::setIntDataWithTimeStamp("key", 5);

    EXPECT_TRUE(NetworkReachabilityChecker::networkAvailable());
    EXPECT_EQ(SharedDataManager::getClientId(), "");
    EXPECT_TRUE(KXWebView().canGoBack());
    EXPECT_EQ(SharedDataManager::getIntDataForLifeSpan("key", -1, 60), -1);
}

// The limit is inclusive: after 60 the value is still there, after 61 it is gone.
TEST_F(BridgeTest, AStampedValueOutlivesARestartButNotItsLifeSpan) {
    const auto read = [] { return SharedDataManager::getStringDataForLifeSpan("key", "gone", 60); };
    SharedDataManager::setStringDataWithTimeStamp("key", "kept");
    reopen();
    wallclock::advance(60);
    EXPECT_EQ(read(), "kept");
    wallclock::advance(1);
    EXPECT_EQ(read(), "gone");

    SharedDataManager::setStringDataWithTimeStamp("key", "kept");
    SharedDataManager::removeKey("key");
    EXPECT_EQ(read(), "gone");
}

// Amounts are in thousandths, so 990 is logged as 0.99, while 1'500'000 would be 1500 and becomes
// an error event.
TEST_F(BridgeTest, AnImplausiblePurchaseIsReportedAsAnError) {
    FacebookLog::logPurchase(990, "USD");
    FacebookLog::logPurchase(1'500'000, "USD");
    EXPECT_THAT(javaCalls("logPurchase"), ElementsAre(JavaArgs{0.99, "USD"}));
    EXPECT_THAT(javaCalls("logEventWithPara"), ElementsAre(JavaArgs{"eventerror", "eventType", "purchase"}));
}

TEST_F(BridgeTest, SocialReportsReachTheLatestListenerInTheNextFrame) {
    Logins earlier, later;
    auto first = FacebookService::create("app");
    auto second = FacebookService::create("app");
    // No listener is set yet, and the request does not reach Java.
    first->doLogin();
    EXPECT_THAT(javaCalls("doLogin"), testing::IsEmpty());
    first->setEventListener(&earlier);
    second->setEventListener(&later);
    first.reset();

    Java_com_vq_game_client_FacebookServiceAndroid_onFBLogin(0, "token", "id", "name");
    // A missing id makes this a failure even though its status is 0.
    Java_com_vq_game_client_FacebookServiceAndroid_onFBLogin(0, "token", std::nullopt, "name");
    EXPECT_THAT(later.heard, testing::IsEmpty());
    finishDownloads();
    Java_com_vq_game_client_FacebookServiceAndroid_onFBLogin(0, "token", "id", "name");
    // The third report is still waiting for its frame and goes unheard once the service is gone.
    second.reset();
    finishDownloads();

    EXPECT_THAT(earlier.heard, testing::IsEmpty());
    EXPECT_THAT(later.heard, ElementsAre(SocialStatus::Success, SocialStatus::Failure));
}

}  // namespace
}  // namespace pelvaro

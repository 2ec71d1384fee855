/*
 * Plays the lucky box scene through taps and compares what the client shows with what the server
 * holds. One test opens a box, then a second one on the same day, and follows the money and the
 * number of closed boxes; the other holds back the answer to watch the waiting indicator. The
 * fixture leaves both logged in and on the scene.
 */
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "sidegames/luckybox/LuckyBoxScene.h"
#include "standin/Account.h"
#include "tests/support/ClientTest.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {
namespace {

constexpr char kRefusal[] = "Bạn không được thưởng. Thiết bị này đã nhận thưởng hôm nay rồi.";

class LuckyBoxTest : public ClientTest {
protected:
    void SetUp() override {
        logIn();
        SwitchScene::switchToLuckyBoxScreen();
        ASSERT_NE(waitForScreen<LuckyBoxScene>(), nullptr);
    }
    // The scene gives layout coordinates, which toPixel turns into the pixels that tap works with.
    void openBox(int index) { tap(toPixel({LuckyBoxScene::getStartX(index), LuckyBoxScene::getStartY()})); }
    static int money() { return SessionManager::getInstance().getPlayer().money; }
};

TEST_F(LuckyBoxTest, OneBoxADayPaysAndTheOthersAreRefused) {
    EXPECT_EQ(countImages("luckybox_closed.png"), 5);
    const int before = money();
    openBox(1);
    ASSERT_TRUE(waitUntil([this] { return seesPart("Chúc mừng bạn. Bạn được thưởng "); }));
    EXPECT_TRUE(seesImage("luckybox_opened.png"));
    EXPECT_EQ(countImages("luckybox_closed.png"), 4);
    // The reward is not known beforehand, so it is measured as the gain in the session's money and
    // then looked for in the message.
    const int reward = money() - before;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(account().money, money()) << "the server credited the same";
    EXPECT_TRUE(seesPart(std::to_string(reward) + "$.\nHãy quay lại vào ngày mai để nhận thêm phần thưởng!"));
    shot("luckybox-opened");

    openBox(3);
    ASSERT_TRUE(waitUntil([this] { return seesPart(kRefusal); }));
    EXPECT_EQ(money() - before, reward);
    EXPECT_EQ(countImages("luckybox_closed.png"), 4) << "a refusal opens nothing";
    shot("luckybox-refused");
}

TEST_F(LuckyBoxTest, AnyAnswerEndsTheWaitAndBackLeadsToTheFreeGoldList) {
    // Without this the peer's own answer could close the indicator before the test looks for it.
    peer().silence(Request::RequestLuckyBox);
    openBox(0);
    ASSERT_TRUE(waitForRequest(Request::RequestLuckyBox));
    EXPECT_NE(find<BusyIndicator>(), nullptr);
    push(Packet(Event::ServerMessage).string("Bảo trì lúc 2 giờ"));
    EXPECT_TRUE(waitForText("Bảo trì lúc 2 giờ"));
    EXPECT_EQ(find<BusyIndicator>(), nullptr);
    back();
    back();
    EXPECT_TRUE(waitUntil([this] { return screenName() == "MainScreen"; }));
    EXPECT_TRUE(waitForText("Chiếc hộp may mắn")) << "the free-gold list, where the box came from";
}

}  // namespace
}  // namespace pelvaro

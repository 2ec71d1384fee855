#include "ui/screen/WebViewScene.h"

#include "core/session/ServerSettings.h"
#include "tests/ui/UiTest.h"

namespace pelvaro {
namespace {

class WebPage : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        server().onWeb("/first.html", [](const standin::WebRequest&) {
            return standin::WebReply{
                R"(<title>Trang đầu</title><h1>Chúc mừng năm mới</h1><p>Vạn sự như ý.</p>)"};
        });
    }
    static std::string url() { return newsUrl("/first.html"); }
    void requestPopup(int percent) { push(Packet(Event::ServerSuggest).bytes(0, percent).string(url())); }
};

TEST_F(WebPage, LoadsAndGoesBackThroughItsPagesBeforeItLeaves) {
    SwitchScene::switchToWebView(url());
    ASSERT_TRUE(waitForText("Trang đầu"));
    wait(0.5);
    EXPECT_FALSE(seesImage("busy_indicator.png"));
    shot("web-page");

    answerJava("canGoBack", true);
    back();
    EXPECT_EQ(javaCalls("goBack").size(), 1u);
    answerJava("canGoBack", false);
    tapImage("btn_back.png");
    frame();
    EXPECT_EQ(scene()->getTag(), static_cast<int>(SceneTag::Main));
    EXPECT_EQ(javaCalls("removeWebView").size(), 1u);
}

TEST_F(WebPage, SaysSoWhenItCannotLoad) {
    SwitchScene::switchToWebView("http://127.0.0.1:1/");
    EXPECT_TRUE(waitForText("Không tải được"));
    EXPECT_FALSE(seesImage("busy_indicator.png"));
}

TEST_F(WebPage, APopupReplacesTheLastAndHasAHeaderOnlyAtFullSize) {
    requestPopup(80);
    wait(0.5);
    shot("web-popup");
    EXPECT_EQ(javaCalls("displayWebView").back(), (JavaArgs{96, 64, 768, 512}));
    EXPECT_FALSE(seesImage("closebutton.png"));

    requestPopup(100);
    EXPECT_TRUE(waitForText("Trang đầu"));
    shot("web-popup-full");
    EXPECT_EQ(findAll<WebViewScene>().size(), 1u);
    tapImage("closebutton.png");
    EXPECT_EQ(find<WebViewScene>(), nullptr);
    push(Packet(Event::ServerMessage, "Xin chào"));
    EXPECT_TRUE(sees("Xin chào"));
}

TEST_F(WebPage, MakesWayForAPopupOnTheScreenBeforeIt) {
    SwitchScene::switchToWebView(url());
    ASSERT_NE(waitForScreen<WebViewScene>(), nullptr);
    requestPopup(80);
    wait(0.5);
    EXPECT_EQ(scene()->getTag(), static_cast<int>(SceneTag::Main));
    EXPECT_NE(find<WebViewScene>(), nullptr);
}

}  // namespace
}  // namespace pelvaro

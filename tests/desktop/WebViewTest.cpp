#include "core/platform/KXWebView.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "tests/support/ServicesTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

class WebViewTest : public ServicesTest {
protected:
    struct Events : KXWebViewEventHandler {
        void onLoading(KXWebView*) override { heard.push_back("loading"); }
        void onReady(KXWebView* view) override { heard.push_back(view->getWebTitle()); }
        void onError(KXWebView*, int code) override { heard.push_back(std::to_string(code)); }
        std::vector<std::string> heard;
    };

    void show(const std::string& url) {
        view->showWebView(url, 40, 80, 880, 520);
        finishDownloads();
    }
    void follow(std::string_view link) {
        tapText(link);
        finishDownloads();
    }

    Events events;
    std::unique_ptr<KXWebView> view = std::make_unique<KXWebView>(&events);
};

TEST_F(WebViewTest, ShowsTextPicturesAndStylesButNoScriptOrLocalFile) {
    publish("/pages/logo.png", files::read("icon_game_phom.png").value());
    publish("/pages/a.css", "@import 'a.css'; .secret { display: none } h1 { color: #c4271e }");
    const std::string local = files::writablePath() / "local.png";
    files::writeAtomically(local, files::read("icon_game_phom.png").value());
    show(publish("/pages/rules.html", R"(<title>Luật</title><link rel="stylesheet" href="a.css">
        <img src="logo.png" style="float: right"><img src="file://)" +
                                          local + R"(">
        <h1>Luật chơi Phỏm</h1><script>document.write("x")</script><p class="secret">Ẩn</p>
        <p>Mỗi người nhận <b>chín lá bài</b>, riêng người đi đầu nhận mười lá. Ai có ít điểm nhất sau
           <i>bốn vòng</i> là người thắng. <a href="more.html">Xem thêm</a></p>
        <ul><li>Phỏm ngang<li>Phỏm dọc</ul><ol><li>Bốc<li>Đánh</ol><hr>
        <table border=1><tr><th>Hạng<th>Tiền<tr><td>Nhất<td>Ăn cả</table>)"));
    shot("web-view");

    EXPECT_THAT(events.heard, ElementsAre("loading", "Luật"));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Luật chơi Phỏm", "chín lá bài", "Phỏm dọc", "Ăn cả"}));
    EXPECT_FALSE(seesPart("document") || seesPart("Ẩn"));
    EXPECT_EQ(std::ranges::count_if(look(), [](const ShownItem& item) { return !item.image.empty(); }), 1);
}

TEST_F(WebViewTest, LinksBuildAHistoryThatReturnsToTheSamePlace) {
    publish("/b.html",
            "<title>B</title><a href='#end'>Xuống</a><div style='height: 2000px'></div><p id=end>Cuối");
    show(publish("/a.html",
                 "<title>A</title>Đầu<div style='height: 900px'></div><a href='b.html'><b>Sang B</b></a>"));
    EXPECT_FALSE(sees("Sang B"));
    Input::getInstance().wheel({480, 300}, {0, -50});
    wait(1);
    follow("Sang B");
    follow("Xuống");
    EXPECT_TRUE(sees("Cuối"));

    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(view->canGoBack());
        view->goBack();
    }
    finishDownloads();
    EXPECT_FALSE(view->canGoBack());
    EXPECT_EQ(events.heard.back(), "A");
    EXPECT_TRUE(sees("Sang B"));
}

TEST_F(WebViewTest, AFailedLoadIsReportedAndShown) {
    show("http://" + server().webHost() + "/nothing.html");
    show("file:///etc/passwd");
    EXPECT_THAT(events.heard, ElementsAre("loading", "404", "loading", "-1"));
    EXPECT_TRUE(sees("Không tải được trang"));
}

TEST_F(WebViewTest, OnlyTheHandleThatShowedThePageRemovesIt) {
    show(publish("/a.html", "Trang A"));
    auto earlier = std::exchange(view, std::make_unique<KXWebView>(&events));
    show(publish("/b.html", "Trang B"));
    earlier.reset();
    EXPECT_THAT(texts(), ElementsAre("Trang B"));

    view->updateURL(publish("/c.html", "Trang C"));
    events.heard.clear();
    view.reset();
    finishDownloads();
    EXPECT_THAT(texts(), testing::IsEmpty());
    EXPECT_THAT(events.heard, testing::IsEmpty());
}

}  // namespace
}  // namespace pelvaro

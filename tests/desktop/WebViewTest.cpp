/*
 * Shows pages from the test's own server in a KXWebView, then checks the texts and pictures on the
 * stage, the laid-out sheet and the events that reached the handler. show and follow start a load
 * and let it finish, so a check can come right after them. The test of chained sheets steps the
 * frames itself, because it has to see each layout in between. Other tests bound the work on huge
 * pages and settle which handle may remove a page.
 */
#include <chrono>

#include "core/platform/KXWebView.h"
#include "desktop/web/PageNesting.h"
#include "desktop/web/WebView.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "tests/support/ServicesTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

std::string repeat(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// Adds up the label strings of the node and everything below it; a node that is no label adds
// nothing itself.
std::size_t textLength(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    std::size_t length = label ? label->getString().size() : 0;
    for (const Ref<Node>& child : node.getChildren()) length += textLength(*child);
    return length;
}

class WebViewTest : public ServicesTest {
protected:
    // Puts all three kinds of event into one list, so that their order can be checked: a page that
    // loads gives "loading" and its title, a failed one "loading" and its code as text.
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

    /// The laid-out page that the view shows now.
    static Ref<Node> shownSheet() {
        // Takes the first web view in the overlay whose container holds something. Null until a
        // page is laid out, so callers check before they use it.
        for (const Ref<Node>& child : Director::getInstance().getOverlay().getChildren()) {
            const auto* shown = dynamic_cast<const desktop::WebView*>(child.get());
            if (shown && !shown->getContainer().getChildren().empty())
                return shown->getContainer().getChildren().front();
        }
        return nullptr;
    }

    // Declared before the view, which holds a pointer to it, so that the view is destroyed first.
    Events events;
    std::unique_ptr<KXWebView> view = std::make_unique<KXWebView>(&events);
};

TEST_F(WebViewTest, ShowsTextPicturesAndStylesButNoScriptOrLocalFile) {
    publish("/pages/logo.png", files::read("icon_game_phom.png").value());
    // The sheet imports itself, which must not keep the load from ending.
    publish("/pages/a.css", "@import 'a.css'; .secret { display: none } h1 { color: #c4271e }");
    // The same picture as a local file: the page asks for both, and the count of one image below
    // shows that only the served one came in.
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
    // "document" would be seen if the script's source were laid out as text.
    EXPECT_FALSE(seesPart("document") || seesPart("Ẩn"));
    EXPECT_EQ(std::ranges::count_if(look(), [](const ShownItem& item) { return !item.image.empty(); }), 1);
}

TEST_F(WebViewTest, LinksBuildAHistoryThatReturnsToTheSamePlace) {
    publish("/b.html",
            "<title>B</title><a href='#end'>Xuống</a><div style='height: 2000px'></div><p id=end>Cuối");
    show(publish("/a.html",
                 "<title>A</title>Đầu<div style='height: 900px'></div><a href='b.html'><b>Sang B</b></a>"));
    // The gap of 900 pixels is taller than the view's 520, so the link starts out of sight.
    EXPECT_FALSE(sees("Sang B"));
    Input::getInstance().wheel({480, 300}, {0, -50});
    wait(1);
    follow("Sang B");
    // A jump within the page is a step of the history too, so the way back to A takes two: from
    // the end of B to B, then to A.
    follow("Xuống");
    EXPECT_TRUE(sees("Cuối"));

    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(view->canGoBack());
        view->goBack();
    }
    finishDownloads();
    EXPECT_FALSE(view->canGoBack());
    EXPECT_EQ(events.heard.back(), "A");
    // The link lies below the first screenful, so it is in sight only if the scrolled position
    // came back with the page.
    EXPECT_TRUE(sees("Sang B"));
}

TEST_F(WebViewTest, APageOfAnyDepthOrSizeIsShownAtABoundedCost) {
    const auto nested = [](std::string_view open, std::string_view close, int times, std::string_view text) {
        return repeat(open, times) + std::string(text) + repeat(close, times);
    };
    show(publish("/divs.html", nested("<div>", "</div>", 20000, "Sâu hai vạn tầng")));
    EXPECT_TRUE(sees("Sâu hai vạn tầng"));
    show(publish("/tables.html", nested("<table><tr><td>", "</td></tr></table>", 2000, "Bảng lồng")));
    EXPECT_TRUE(sees("Bảng lồng"));
    // Each table around a cell multiplies the work on what it holds; this one took minutes.
    const auto start = std::chrono::steady_clock::now();
    show(publish("/cells.html", repeat("<table border=1><tr><td>ô số", 2000)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

    // Eight megabytes of text: the layout takes in its first part.
    show(publish("/text.html", "<p>" + repeat("chữ ", 1'300'000)));
    // Stops the test here if nothing was laid out, since the next lines dereference the sheet.
    ASSERT_TRUE(shownSheet());
    // The lower bound catches a page that was cut down to almost nothing, which the upper bound
    // alone would let pass.
    EXPECT_GT(textLength(*shownSheet()), desktop::kLargestPage / 2);
    EXPECT_LE(textLength(*shownSheet()), desktop::kLargestPage);
}

TEST_F(WebViewTest, APageIsLaidOutOnceItsChainOfSheetsIsIn) {
    constexpr int kSheets = 20;
    // Written both ways that a sheet may name another.
    for (int sheet = 1; sheet < kSheets; ++sheet) {
        // Sheet 1 names 2.css inside url(), sheet 2 names "3.css" as a bare string, and so on in
        // turn.
        const std::string next =
            sheet % 2 != 0 ? fmt::format("url('{}.css')", sheet + 1) : fmt::format("\"{}.css\"", sheet + 1);
        publish(fmt::format("/sheets/{}.css", sheet), "@import " + next + "; p { margin: 2px }");
    }
    // The rule that hides the paragraph stands in the last sheet alone, so the paragraph stays
    // unseen only when the whole chain has been followed.
    publish(fmt::format("/sheets/{}.css", kSheets), "/* cuối */ .hidden { display: none }");
    // Called directly and not through show, which would finish the load before the layouts could
    // be watched.
    view->showWebView(publish("/sheets/page.html", "<link rel=stylesheet href=1.css><p class=hidden>Ẩn" +
                                                       repeat("<p>Đoạn văn.", 500)),
                      40, 80, 880, 520);

    // Holding a reference keeps each old sheet alive, so a new one cannot get the same address and
    // pass for it.
    std::vector<Ref<Node>> layouts;
    // A sheet's import is known only once that sheet is in, so the chain loads one step after
    // another. Four frames for each of the 20 sheets leave room for that.
    for (int frame = 0; frame < 4 * kSheets; ++frame) {
        http::waitUntilIdle();
        Director::getInstance().step(Engine::kFrameSeconds);
        if (shownSheet() && (layouts.empty() || layouts.back() != shownSheet()))
            layouts.push_back(shownSheet());
    }
    // A layout for every sheet that arrives would make about twenty.
    EXPECT_LE(layouts.size(), 3u);
    EXPECT_FALSE(sees("Ẩn"));
    EXPECT_TRUE(seesPart("Đoạn văn."));
}

TEST_F(WebViewTest, AFailedLoadIsReportedAndShown) {
    show("http://" + server().webHost() + "/nothing.html");
    show("file:///etc/passwd");
    // An HTTP failure hands on its status as the code; the file address, which has no status,
    // gives -1.
    EXPECT_THAT(events.heard, ElementsAre("loading", "404", "loading", "-1"));
    EXPECT_TRUE(sees("Không tải được trang"));
}

TEST_F(WebViewTest, OnlyTheHandleThatShowedThePageRemovesIt) {
    show(publish("/a.html", "Trang A"));
    // The first handle lives on in `earlier` while a second one shows its own page, so that it can
    // be destroyed after page B is up.
    auto earlier = std::exchange(view, std::make_unique<KXWebView>(&events));
    show(publish("/b.html", "Trang B"));
    earlier.reset();
    EXPECT_THAT(texts(), ElementsAre("Trang B"));

    view->updateURL(publish("/c.html", "Trang C"));
    // Forgets what the start of this load reported. Whatever is heard from here on would come from
    // a handle that is being destroyed or is gone.
    events.heard.clear();
    view.reset();
    finishDownloads();
    EXPECT_THAT(texts(), testing::IsEmpty());
    EXPECT_THAT(events.heard, testing::IsEmpty());
}

}  // namespace
}  // namespace pelvaro

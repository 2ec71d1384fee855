/*
 * Shows web pages in a scroll view and answers the web view calls of the Java side. open, goBack
 * and onTap change history_, whose last entry is the current page, and then call load; the
 * response goes to show, which lays the page out. Each layout builds page_ anew from html_ and
 * takes its sheets and pictures from resources_, which outlives the layouts and asks for another
 * when downloads are in.
 */
#include "desktop/web/WebView.h"

#include "core/platform/KXWebView.h"
#include "core/session/model/Text.h"
#include "desktop/services/Answer.h"
#include "desktop/services/OverlayBox.h"
#include "desktop/services/Services.h"
#include "desktop/web/HtmlPage.h"
#include "desktop/web/PageResources.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Http.h"

namespace pelvaro::desktop {
namespace {

// The text says in Vietnamese that the page could not be loaded, and asks to check the network and
// try again later.
constexpr char kErrorPage[] =
    "<body style='text-align: center; margin-top: 3em; color: #5a6170'>"
    "<h2>Không tải được trang</h2><p>Vui lòng kiểm tra kết nối mạng và thử lại sau.</p>";
/// The error code of a request that got no answer; otherwise it is the HTTP status.
constexpr int kNoAnswer = -1;
constexpr float kScrollBarWidth = 5;
/// A page is laid out when it comes, and again when what it asked for is in: once for its sheets and
/// pictures, once more for the pictures that its sheets ask for. However its sheets are written, it gets no
/// more than this.
constexpr int kMostLayoutsForResources = 3;
constexpr Color kScrollBarColor{110, 118, 134, 170};

bool isWebAddress(const std::string& url) {
    const std::string lower = toLowerCase(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string fragmentOf(const std::string& url) {
    const std::size_t hash = url.find('#');
    return hash == url.npos ? "" : url.substr(hash + 1);
}

/// Null while no page is shown.
Weak<WebView>& shownView() {
    return service<Weak<WebView>>();
}

}  // namespace

WebView::WebView(DesktopServices::UrlOpener openElsewhere)
    : ScrollView({}, Direction::Both), openElsewhere_(std::move(openElsewhere)) {
    setBounceable(false);
    scrollBar_ = add(LayerColor::create(kScrollBarColor)).z(1).hidden();
    setScrollCallback([this] { refreshScrollBar(); });
}

// Defined here because HtmlPage and PageResources must be complete types where their owning
// pointers are destroyed.
WebView::~WebView() = default;

void WebView::draw(Canvas& canvas) const {
    canvas.fill({0, 0, getViewSize().width, getViewSize().height});
}

void WebView::setViewRect(const Rect& box) {
    setPosition(box.x, box.y);
    // A mere move keeps the layout; only a new size needs another. Before the first response there
    // is no page to lay out.
    if (box.size() == getViewSize()) return;
    setContentSize(box.size());
    if (page_) layOut();
}

std::string WebView::title() const {
    return page_ ? page_->title() : "";
}

void WebView::open(const std::string& url) {
    history_ = {Visit{url}};
    load();
}

void WebView::goBack() {
    if (!canGoBack()) return;
    history_.pop_back();
    load();
}

void WebView::onTap(Vec2 point) {
    // The tap's y counts up from the bottom of the page, the link's down from its top: on a page
    // 1000 high, 900 becomes 100.
    const std::string link = page_ ? page_->linkAt({point.x, page_->size().height - point.y}) : "";
    if (link.empty()) return;
    if (!isWebAddress(link)) {
        openElsewhere_(link);
        return;
    }
    // A link to the current address loads it again without a second entry. Otherwise the position
    // is saved before the push, while back() is still the page being left.
    if (link != history_.back().url) {
        history_.back().scrolled = scrolled();
        history_.push_back({link});
    }
    load();
}

void WebView::load() {
    Java_org_mivra_utilities_KXWebView_cZfkNXPeFl__();
    request_ = std::make_unique<Tracked>();
    http::send({.url = history_.back().url}, *request_,
               [this](const http::Response& response) { show(response); });
}

void WebView::show(const http::Response& response) {
    html_ = response.succeeded() ? response.body : kErrorPage;
    pageUrl_ = response.url;
    // The old page was built on the old resources, so it goes before they are replaced.
    page_.reset();
    // The count lives in the callback, so each response starts with a fresh one. The layout is
    // scheduled so that page_ is not replaced in the middle of a download's callback.
    resources_ = std::make_unique<PageResources>([this, layoutsLeft = kMostLayoutsForResources]() mutable {
        if (layoutsLeft-- > 0) scheduleOnce("layOut", 0, [this] { layOut(); });
    });
    layOut();
    const Visit& visit = history_.back();
    // This needs the layout above, which gives the anchors and the height. A position saved when
    // the page was left wins over the fragment of its address.
    scrollTo(visit.scrolled.value_or(page_->anchorTop(fragmentOf(visit.url))));

    if (response.succeeded())
        Java_org_mivra_utilities_KXWebView_DJZtKTiwsI();
    else
        Java_org_mivra_utilities_KXWebView_cZfkNXPeFl__I(response.status != 0 ? response.status : kNoAnswer);
}

void WebView::layOut() {
    // The distance from the top is kept, not the content offset, because the offset for the same
    // place changes with the page's height.
    const float top = scrolled();
    page_ = std::make_unique<HtmlPage>(html_, pageUrl_, getViewSize(), *resources_);
    getContainer().removeAllChildren();
    // The painted sheet has its origin at the page's top-left corner and reaches down from there,
    // so it is raised by the page's height.
    getContainer().add(page_->paint()).at(0, page_->size().height);
    setContainerSize(page_->size());
    scrollTo(top);
}

float WebView::scrolled() const {
    // With a view 600 high and a page of 2000, the offset is -1400 at the top, which gives 0, and
    // 0 at the bottom, which gives 1400. scrollTo is the inverse.
    return getContentOffset().y + getContainer().getContentSize().height - getViewSize().height;
}

void WebView::scrollTo(float top) {
    setContentOffset(clamped({0, getViewSize().height - getContainer().getContentSize().height + top}));
}

void WebView::refreshScrollBar() {
    const Size view = getViewSize();
    const float pageHeight = getContainer().getContentSize().height;
    scrollBar_->setVisible(pageHeight > view.height);
    // Past this line the page is higher than the view, so the division is sound. For 600 of 2000
    // the share is 0.3 and the bar 180 high; at the top of the page it stands at 420 and ends at
    // 600.
    if (!scrollBar_->isVisible()) return;
    const float share = view.height / pageHeight;
    scrollBar_->setContentSize({kScrollBarWidth, share * view.height});
    scrollBar_->setPosition(view.width - 1.5f * kScrollBarWidth, -getContentOffset().y * share);
}

// The calls may come in any order: without a view, the address, removal and going back do nothing,
// the title is empty and canGoBack is false. The first display call makes the view, and later ones
// only move or resize it.
void answerWebViewCalls(const DesktopServices::UrlOpener& open) {
    answer(java::kGetWebView, [] { return true; });
    answer(java::kDisplayWebView, [open](int x, int y, int width, int height) {
        if (!shownView()) shownView() = Director::getInstance().getOverlay().add(make<WebView>(open)).get();
        shownView()->setViewRect(overlayBox(x, y, width, height));
    });
    answer(java::kUpdateUrl, [](const std::string& url) {
        if (shownView()) shownView()->open(url);
    });
    answer(java::kRemoveWebView, [] {
        // The shared reference is cleared before the view is removed, so the next display call
        // makes a new one.
        if (shownView()) std::exchange(shownView(), nullptr)->removeFromParent();
    });
    answer(java::kGetTitle, [] { return shownView() ? shownView()->title() : ""; });
    answer(java::kCanGoBack, [] { return shownView() && shownView()->canGoBack(); });
    answer(java::kGoBack, [] {
        if (shownView()) shownView()->goBack();
    });
}

}  // namespace pelvaro::desktop

#include "ui/screen/WebViewScene.h"

#include "core/net/NetworkContext.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Text.h"
#include "engine/Director.h"
#include "ui/Ui.h"
#include "ui/screen/HeaderBar.h"
#include "ui/widgets/Spinner.h"

namespace pelvaro {
namespace {

struct OpenPage {
    Weak<WebViewScene> page;
};

Weak<WebViewScene>& openPage() {
    return service<OpenPage>().page;
}

/// What the window shows, in the node's coordinates.
Rect shownArea(const Node& node) {
    return node.getWorldToNodeTransform().apply(Rect{0, 0, ui::width(), ui::height()});
}

}  // namespace

WebViewScene::WebViewScene(std::string url, bool popup, Size size, Size area)
    : EventScene(popup ? Registration::Manual : Registration::OnEnter),
      url_(std::move(url)),
      popup_(popup),
      area_(area) {
    setContentSize(area_);
    if (!popup || size.height == area_.height) buildHeader();
    if (popup) {
        unscheduleUpdate();
        setIgnoreAnchorPointForPosition(false);
        setScale(size.width / area_.width, size.height / area_.height);
        setZOrder(zorder::kWebPopup);
    }
}

Ref<WebViewScene> WebViewScene::scene(const std::string& url) {
    return make<WebViewScene>(url, false, windowSize(), windowSize());
}

BaseDialog* WebViewScene::showPopup(Node& parent, const std::string& url, Size size) {
    if (const auto open = openPage()) {
        if (!open->popup_) return nullptr;
        open->backCallback();
    }
    // The page is laid out for what the window shows of the screen under it, which may stand upright.
    const Rect shown = shownArea(parent);
    const float rim = ui::height(0.02f);
    const auto frame = make<BaseDialog>("bg_bonus.png", size.width + rim, size.height + rim);
    frame->add(make<WebViewScene>(url, true, size, shown.size())).at(shown.center());
    return parent.add(frame);
}

void WebViewScene::buildHeader() {
    const float height = headerHeight_ = HeaderBar::height();
    const float y = area_.height - height / 2;
    const float buttonX = area_.width * (popup_ ? 15.0f / 16 : 1.0f / 16);
    ui::picture(*this, "header_bg.png")
        .stretch(area_.width, height)
        .at(area_.width / 2, y)
        .z(zorder::kHeader);
    title_ = ui::label(*this, {}, 0.4f * height, Face::Bold).at(area_.width / 2, y);
    ui::button(*this, "header_bg.png", {}, [this] { backCallback(); })
        .stretch(area_.width / 8, height)
        .at(buttonX, y);
    spinner_ = add(make<Spinner>()).fitHeight(0.4f * height).at(area_.width - buttonX, y).hidden();
    if (popup_) {
        auto icon = ui::picture(*this, "closebutton.png").fitHeight(0.8f * height);
        icon.at(buttonX + (icon->getScaledSize().width - height) / 2, y);
    } else {
        ui::picture(*this, "btn_back.png").fitHeight(0.5f * height).at(buttonX, y);
    }
}

void WebViewScene::onEnter() {
    EventScene::onEnter();
    openPage() = this;
    adjustLayout();
}

void WebViewScene::onExit() {
    webView_.removeWebView();
    if (openPage().get() == this) openPage().reset();
    EventScene::onExit();
}

void WebViewScene::adjustLayout() {
    // Measured from the top-left corner of the screen's frame, in the screen's coordinates, so that a page
    // over a screen that stands upright stands upright with it.
    const Node* screen = this;
    while (screen->getParent()) screen = screen->getParent();
    const Rect world = getNodeToWorldTransform().apply(Rect{0, 0, area_.width, area_.height - headerHeight_});
    const Rect box = screen->getWorldToNodeTransform().apply(world);
    const Rect frame = shownArea(*screen);
    webView_.showWebView(url_, box.x - frame.x, frame.maxY() - box.maxY(), box.width, box.height);
}

void WebViewScene::backCallback() {
    if (popup_) return getParent()->removeFromParent();
    if (webView_.canGoBack()) return webView_.goBack();
    SwitchScene::switchToPreviousScreen();
}

void WebViewScene::onWebPopupRequest(const QZEvent& event, BufferReader&) {
    SwitchScene::switchToPreviousScreen();
    Director& director = Director::getInstance();
    if (!director.isSceneChangePending()) return;
    // The screen before this one registers as it enters, early in the next frame.
    director.runOnMainThread([event] {
        if (IEventHandler* next = NetworkContext::getInstance().getHandler()) next->queueEvent(event);
    });
}

void WebViewScene::onLoading(KXWebView*) {
    showStatus(shorten(webView_.getWebTitle(), 40), true);
}

void WebViewScene::onReady(KXWebView*) {
    showStatus(shorten(webView_.getWebTitle(), 60), false);
}

void WebViewScene::onError(KXWebView*, int) {
    showStatus("Không tải được", false);
}

void WebViewScene::showStatus(const std::string& title, bool loading) {
    if (!title_) return;
    title_->setString(title);
    place(title_).scale(1).maxWidth(0.74f * area_.width);
    spinner_->setVisible(loading);
}

}  // namespace pelvaro

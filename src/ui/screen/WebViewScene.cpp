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

}  // namespace

WebViewScene::WebViewScene(std::string url, bool popup, Size size)
    : EventScene(popup ? Registration::Manual : Registration::OnEnter), url_(std::move(url)), popup_(popup) {
    if (!popup || size.height == ui::height()) buildHeader();
    if (popup) {
        unscheduleUpdate();
        setIgnoreAnchorPointForPosition(false);
        setScale(size.width / ui::width(), size.height / ui::height());
        setZOrder(zorder::kWebPopup);
    }
}

Ref<WebViewScene> WebViewScene::scene(const std::string& url) {
    return make<WebViewScene>(url, false, windowSize());
}

BaseDialog* WebViewScene::showPopup(Node& parent, const std::string& url, Size size) {
    if (const auto open = openPage()) {
        if (!open->popup_) return nullptr;
        open->backCallback();
    }
    const float rim = ui::height(0.02f);
    const auto frame = make<BaseDialog>("bg_bonus.png", size.width + rim, size.height + rim);
    frame->add(make<WebViewScene>(url, true, size)).at(parent.getContentSize().center());
    return parent.add(frame);
}

void WebViewScene::buildHeader() {
    const float height = headerHeight_ = HeaderBar::height();
    const float y = ui::height() - height / 2;
    const float buttonX = ui::width(popup_ ? 15.0f / 16 : 1.0f / 16);
    ui::picture(*this, "header_bg.png")
        .stretch(ui::width(), height)
        .at(ui::width(0.5f), y)
        .z(zorder::kHeader);
    title_ = ui::label(*this, {}, 0.4f * height, Face::Bold).at(ui::width(0.5f), y);
    ui::button(*this, "header_bg.png", {}, [this] { backCallback(); })
        .stretch(ui::width() / 8, height)
        .at(buttonX, y);
    spinner_ = add(make<Spinner>()).fitHeight(0.4f * height).at(ui::width() - buttonX, y).hidden();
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
    const Rect box = getNodeToWorldTransform().apply(Rect{0, 0, ui::width(), ui::height() - headerHeight_});
    webView_.showWebView(url_, box.x, ui::height() - box.maxY(), box.width, box.height);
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
    place(title_).scale(1).maxWidth(ui::width(0.74f));
    spinner_->setVisible(loading);
}

}  // namespace pelvaro

#pragma once

#include "core/platform/KXWebView.h"
#include "engine/Label.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

/// A web page in the platform's web view: a screen of its own, or a popup over another. At most one is open.
class WebViewScene : public EventScene, public KXWebViewEventHandler {
public:
    /// `area` is what the window shows of the screen that the page is laid out for: the window for a page of
    /// its own, the frame of the screen under a popup, which may stand upright.
    WebViewScene(std::string url, bool popup, Size size, Size area);
    static Ref<WebViewScene> scene(const std::string& url);
    /// Replaces any other popup and returns the frame around the page; null while a full page is open. `size`
    /// is measured in what the window shows of `parent`.
    static BaseDialog* showPopup(Node& parent, const std::string& url, Size size);

    std::string screenName() const override { return "WebViewScreen"; }
    /// Goes back through the pages that were followed before it leaves the screen.
    void backCallback() override;

    void onLoading(KXWebView*) override;
    void onReady(KXWebView*) override;
    void onError(KXWebView*, int code) override;

protected:
    void onEnter() override;
    void onExit() override;
    void onWebPopupRequest(const QZEvent& event, BufferReader& in) override;

private:
    void buildHeader();
    /// Lays the web view over the part of this node that is under the header.
    void adjustLayout();
    void showStatus(const std::string& title, bool loading);

    std::string url_;
    bool popup_;
    Size area_;
    float headerHeight_ = 0;
    KXWebView webView_{this};
    /// Both null without a header.
    Ref<Label> title_;
    Ref<Node> spinner_;
};

}  // namespace pelvaro

#pragma once

#include "desktop/DesktopServices.h"
#include "engine/ScrollView.h"

namespace pelvaro::http {
struct Response;
}

namespace pelvaro::desktop {

class HtmlPage;
class PageResources;

/// A small browser: it loads pages over http and https, follows their links and remembers the way back.
class WebView : public ScrollView {
public:
    /// Links to anything but a page go to `openElsewhere`.
    explicit WebView(DesktopServices::UrlOpener openElsewhere);
    ~WebView() override;

    /// `box` is in the scene's coordinates.
    void setViewRect(const Rect& box);
    /// Starts a new history at `url`.
    void open(const std::string& url);
    std::string title() const;
    bool canGoBack() const { return history_.size() > 1; }
    void goBack();

protected:
    void onTap(Vec2 point) override;
    void draw(Canvas& canvas) const override;

private:
    struct Visit {
        std::string url;
        /// How far down the player had scrolled on leaving.
        std::optional<float> scrolled;
    };

    void load();
    void show(const http::Response& response);
    /// Lays the page out afresh, keeping the place that the player has scrolled to.
    void layOut();
    float scrolled() const;
    void scrollTo(float top);
    void refreshScrollBar();

    DesktopServices::UrlOpener openElsewhere_;
    std::vector<Visit> history_;
    /// Replacing it drops the answer to the previous request.
    std::unique_ptr<Tracked> request_;
    std::string html_;
    std::string pageUrl_;
    std::unique_ptr<PageResources> resources_;
    std::unique_ptr<HtmlPage> page_;
    Ref<Node> scrollBar_;
};

}  // namespace pelvaro::desktop

#pragma once

#include <string>

#include "engine/Tracked.h"

namespace pelvaro {

class KXWebView;

/// Hears how the shown page is doing, on the main thread.
class KXWebViewEventHandler : public virtual Tracked {
public:
    virtual void onLoading(KXWebView*) {}
    virtual void onReady(KXWebView*) {}
    virtual void onError(KXWebView*, int /*code*/) {}
};

/// A handle on the platform's one web view, which lies over the game. Rectangles are in design pixels from
/// the top-left corner of the window.
class KXWebView : public Tracked {
public:
    explicit KXWebView(KXWebViewEventHandler* handler = nullptr) : handler_(handler) {}
    ~KXWebView() override;

    KXWebViewEventHandler* getHandler() const { return handler_.get(); }
    void setHandler(KXWebViewEventHandler* handler) { handler_ = handler; }

    /// Takes the web view over from any other handle, places it and loads `url`.
    void showWebView(const std::string& url, float x, float y, float width, float height);
    void updateVew(float x, float y, float width, float height);
    void updateURL(const std::string& url);
    /// Leaves the web view alone when another handle has taken it over.
    void removeWebView();
    std::string getWebTitle() const;
    /// True when the platform cannot tell.
    bool canGoBack() const;
    void goBack();

private:
    Weak<KXWebViewEventHandler> handler_;
};

// The platform's reports, from any thread.

/// A page started loading.
void Java_org_mivra_utilities_KXWebView_cZfkNXPeFl__();
/// The page is ready.
void Java_org_mivra_utilities_KXWebView_DJZtKTiwsI();
/// The page could not be loaded.
void Java_org_mivra_utilities_KXWebView_cZfkNXPeFl__I(int code);

// The handle whose page is shown. Main thread only.

void Java_org_mivra_utilities_KXWebView_setWebViewDelegate(KXWebView* view);
void Java_org_mivra_utilities_KXWebView_clearWebViewDelegate();
KXWebView* Java_org_mivra_utilities_KXWebView_getWebViewDelegate();

}  // namespace pelvaro

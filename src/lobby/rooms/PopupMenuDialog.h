#pragma once

#include "engine/Layer.h"
#include "lobby/rooms/LobbyViews.h"

namespace pelvaro {

/// The menu that slides in from the right edge: friends, rules, leave. It is centred on its position.
class PopupMenuDialog : public Layer {
public:
    using CloseCallback = std::function<void(PopupMenuDialog&)>;

    explicit PopupMenuDialog(std::string rulesUrl);
    static Ref<PopupMenuDialog> createWithURL(std::string rulesUrl) {
        return make<PopupMenuDialog>(std::move(rulesUrl));
    }
    static Size size();

    void setView(Weak<IPopupMenuView> view) { view_ = std::move(view); }
    void setCloseCallback(CloseCallback callback) { closed_ = std::move(callback); }

    /// Adds the menu to `screen` beyond the right edge, under the header, and slides it in.
    void slideInto(Node& screen);
    void animateShow();
    /// Slides out, reports to the close callback and leaves. A second call does nothing.
    void animateUnshow();

    bool onTouchBegan(const Touch&) override;
    /// The back key closes the menu before it leaves the lobby.
    bool onBackKey() override;

private:
    void addFrame();
    void addRows();
    void onRowTouched(int row);

    std::string rulesUrl_;
    Weak<IPopupMenuView> view_;
    CloseCallback closed_;
    bool closing_ = false;
};

}  // namespace pelvaro

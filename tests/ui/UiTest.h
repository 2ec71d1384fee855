#pragma once

#include "core/net/wire/Event.h"
#include "core/net/wire/Request.h"
#include "core/session/ScreenFactories.h"
#include "core/session/SessionManager.h"
#include "tests/support/ClientTest.h"
#include "ui/Ui.h"

namespace pelvaro {

/// A screen with nothing of its own, which notes what it is told.
struct PlainScreen : EventScene, IConfirmDialogView {
    PlainScreen() { ui::backdrop(*this); }

    void updateMoneyUI() override { ++moneyRefreshes; }
    void backCallback() override { heard.push_back("back"); }
    void okCallback(int tag) override { heard.push_back("ok " + std::to_string(tag)); }
    void cancelCallback(int tag) override { heard.push_back("cancel " + std::to_string(tag)); }
    void onCancel(BaseDialog*) override { heard.push_back("onCancel"); }
    void onClosed(BaseDialog*) override { heard.push_back("onClosed"); }

    int moneyRefreshes = 0;
    std::vector<std::string> heard;
};

/// A logged-in player on a `PlainScreen`, which stands in for the main screen.
class UiTest : public ClientTest {
protected:
    void SetUp() override {
        prepare();
        session().addAccountToList(account().name, account().password);
        start();
        ScreenFactories& screens = ScreenFactories::getInstance();
        screens.main = [](bool, int) { return make<PlainScreen>(); };
        screens.mainAfterLogin = screens.main;
        ASSERT_NE(waitForScreen<PlainScreen>(), nullptr);
        wait(0.5);
    }

    PlainScreen& stage() const { return *screen<PlainScreen>(); }
    static SessionManager& session() { return SessionManager::getInstance(); }
    Vec2 pixelOf(const Node& node) const { return toPixel(node.getWorldBox().center()); }

    static constexpr Vec2 kCorner{4, 636};
};

}  // namespace pelvaro

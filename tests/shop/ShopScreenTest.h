#pragma once

#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "tests/support/ClientTest.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {

/// A signed-in client at the main screen, about to go shopping.
class ShopScreenTest : public ClientTest {
protected:
    void SetUp() override {
        logIn();
        wait(1);
        peer().forgetRequests();
    }

    static SessionManager& session() { return SessionManager::getInstance(); }
    static int money() { return session().getPlayer().money; }

    /// Runs until the screen of this name has the answers that it waits for.
    void arriveAt(const std::string& name) {
        ASSERT_TRUE(waitUntil([&] { return screenName() == name; })) << screenName();
        wait(0.5);
        ASSERT_FALSE(find<BusyIndicator>());
    }
};

}  // namespace pelvaro

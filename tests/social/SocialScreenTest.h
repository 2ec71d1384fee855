#pragma once

#include <cstdlib>
#include <ctime>

#include "core/net/wire/Event.h"
#include "core/net/wire/Packet.h"
#include "core/net/wire/Request.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/EditBox.h"
#include "engine/TableView.h"
#include "tests/support/ClientTest.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {

/// A signed-in client at the main screen, on the clock of Hanoi.
class SocialScreenTest : public ClientTest {
protected:
    void SetUp() override {
        setenv("TZ", "Asia/Ho_Chi_Minh", 1);
        tzset();
        logIn();
        wait(1);
        peer().forgetRequests();
    }

    static SessionManager& session() { return SessionManager::getInstance(); }
    static int money() { return session().getPlayer().money; }

    /// Runs until the screen of this name has the answers that it waits for.
    void arriveAt(const std::string& name) {
        ASSERT_TRUE(waitUntil([&] { return screenName() == name; })) << screenName();
        settle();
    }
    /// Until the busy indicator has gone.
    void settle() {
        EXPECT_TRUE(waitUntil([this] { return find<BusyIndicator>() == nullptr; })) << "still waiting";
        wait(0.2);
    }
    /// The rows of the list that is frontmost.
    int rowCount() const {
        const auto* list = find<TableView>();
        return list ? list->getCellCount() : -1;
    }
    void leaveTo(const std::string& name) {
        back();
        EXPECT_TRUE(waitUntil([&] { return screenName() == name; })) << screenName();
    }
};

}  // namespace pelvaro

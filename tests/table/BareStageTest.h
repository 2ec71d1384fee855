#pragma once

#include "core/session/SessionManager.h"
#include "engine/Director.h"
#include "tests/support/ClientTest.h"
#include "ui/Layout.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

/// A signed-in client on an empty screen, for trying one piece of a table by itself.
class BareStageTest : public ClientTest {
protected:
    void SetUp() override {
        logIn();
        replaceStage();
        peer().forgetRequests();
    }

    void replaceStage() {
        const auto empty = make<EventScene>();
        ui::backdrop(*empty);
        Director::getInstance().replaceScene(empty);
        frame();
    }

    Scene& stage() const { return *scene(); }
    static SessionManager& session() { return SessionManager::getInstance(); }

    /// The string that each request with this id carried, once all that was queued has been sent.
    std::vector<std::string> sentTexts(Request id) {
        wait(0.5);
        std::vector<std::string> sent;
        for (const QZEvent& request : peer().requests(id)) sent.push_back(BufferReader(request).readString());
        return sent;
    }
};

}  // namespace pelvaro

#pragma once

#include "engine/Director.h"
#include "engine/Http.h"
#include "standin/Server.h"
#include "tests/support/ClientTest.h"

namespace pelvaro {

/// Base of the tests that need the engine and the desktop's services, but no screen.
class ServicesTest : public ClientTest {
protected:
    void SetUp() override { prepare(); }

    /// A new client on the same data folder.
    void reopen() {
        stop();
        prepare();
    }
    /// Runs frames enough for a chain of web requests to be answered.
    static void finishDownloads() {
        for (int round = 0; round < 10; ++round) {
            http::waitUntilIdle();
            Director::getInstance().step(Engine::kFrameSeconds);
        }
    }
    /// Has the stand-in serve `body`, and gives its address.
    std::string publish(const std::string& path, const std::string& body) {
        server().onWeb(path, [body](const standin::WebRequest&) { return standin::WebReply{body}; });
        return "http://" + server().webHost() + path;
    }
};

}  // namespace pelvaro

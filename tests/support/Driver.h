#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/JavaBridge.h"
#include "tests/support/Peer.h"

namespace pelvaro {

class Scene;

/// A call into the Java side, or a sound: exactly one of `method` and `sound` is not empty.
struct Call {
    std::string method;
    JavaArgs args;
    std::string sound;
};

/// Runs the real client without a display, on a clock that moves only when told. It talks over real TCP to a
/// stand-in server in this process, which keeps the same clock. Points are window pixels from the top left.
class Driver {
public:
    struct Options {
        /// "HOST:PORT"; without a server the driver starts a stand-in.
        std::string server;
        std::string web;
        /// A temporary one when empty.
        std::filesystem::path dataFolder;
        Size size{960, 640};
        std::uint32_t seed = 1;
        /// Wednesday 12 March 2025, 10:00 in Hanoi.
        std::int64_t startMillis = 1'741'748'400'000;
        /// Offers the practice social-network account.
        bool practice = true;
    };

    Driver();
    ~Driver();

    /// To be changed before the first `start` or `peer`.
    Options& options() { return options_; }
    /// The stand-in. It starts on first use, and outlives restarts of the client.
    Peer& peer();
    /// Ends the stand-in: nothing listens on its ports until `restartPeer`.
    void stopPeer();
    /// Ends the stand-in, if it runs, and starts another on the same ports with the accounts it had saved.
    void restartPeer();
    /// Makes the engine and the desktop's services without launching, so settings can be prepared.
    void prepare();
    /// Launches the client and runs its first frame.
    void start();
    void stop();
    bool isStarted() const;
    /// Whether the client asked to end.
    bool hasEnded() const;

    /// One frame, and then the delivery of all that it sent and of all the answers.
    void frame();
    void wait(double seconds);

    void press(Vec2 pixel);
    void moveTo(Vec2 pixel);
    void release(Vec2 pixel);
    void tap(Vec2 pixel);
    void drag(Vec2 from, Vec2 to);
    /// The frontmost with exactly this text or picture; false when there is none.
    bool tapText(std::string_view text);
    bool tapImage(std::string_view name);
    /// False when no edit box has the keyboard.
    bool type(const std::string& text);
    void back();

    Scene* scene() const;
    std::string screenName() const;
    /// Back to front.
    std::vector<ShownItem> look() const;
    Vec2 toPixel(Vec2 scenePoint) const;
    bool saveShot(const std::filesystem::path& png);
    /// Since the last time this was asked.
    std::vector<Call> calls();
    /// The client's engine, for what steps and draws frames one by one; only while started.
    Engine& engine();
    /// The assets that were asked for and not found, restarts included.
    std::vector<std::string> missing() const;
    /// Scripts the Java side's method of this name, now and after restarts; an empty handler removes it.
    void answerJava(const std::string& method, JavaBridge::Handler handler);

private:
    struct State;
    void settle();
    bool tapFrontmost(const std::function<bool(const ShownItem&)>& matches);

    Options options_;
    std::unique_ptr<State> state_;
};

}  // namespace pelvaro

#include "tests/support/Driver.h"

#include <cstdlib>
#include <thread>

#include "app/AppDelegate.h"
#include "core/net/Traffic.h"
#include "desktop/DesktopServices.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace pelvaro {
namespace {

using namespace std::chrono_literals;

/// Only a fault keeps bytes on loopback for this long.
constexpr auto kDeliveryLimit = 20s;
constexpr int kDragFrames = 10;
/// The finger rests at the end of a drag, so that a list stays where it was left.
constexpr double kDragRestSeconds = 0.2;

std::filesystem::path makeTemporaryFolder() {
    // mkdtemp writes the real name over the X's in place, so the path is right only after the
    // call. Whoever asks for the folder has to remove it.
    std::string path = (std::filesystem::temp_directory_path() / "pelvaro-XXXXXX").string();
    if (!mkdtemp(path.data())) {
        log::error("Cannot make the folder {}", path);
        std::abort();
    }
    return path;
}

bool areWorkersIdle(const Traffic& client) {
    return client.outputIdle && client.httpIdle;
}

/// Whether each side has all that the other wrote, and knows what the other closed.
bool isDelivered(const Traffic& client, const standin::TcpFrontEnd& server, std::int64_t earlierConnections) {
    if (static_cast<std::int64_t>(server.connectionsAccepted()) <
        earlierConnections + client.connectionsOpened)
        return false;
    // More open connections here than the client has means that a close has not been noticed yet.
    if (server.connectionsOpen() > (client.connected ? 1 : 0)) return false;
    if (!client.connected) return true;
    const auto latest = server.latestTraffic();
    if (latest.bytesReceived < client.bytesWritten) return false;
    // A client that holds its input is not expected to have read everything, so its unread bytes
    // do not keep the wait going.
    return client.input == Traffic::Input::Holding || (latest.open && client.bytesRead == latest.bytesSent);
}

}  // namespace

struct Driver::State {
    std::filesystem::path temporaryFolder;
    std::unique_ptr<Peer> peer;
    /// Those of the stand-in, once it has been started.
    int gamePort = 0;
    int webPort = 0;
    /// Where a stopped stand-in left its accounts.
    std::filesystem::path peerFolder;
    /// Those that the stand-in accepted from earlier clients, less those that the client opened to an
    /// earlier stand-in.
    std::int64_t earlierConnections = 0;
    /// The time at which the last client stopped.
    std::optional<std::int64_t> stoppedAt;
    std::map<std::string, JavaBridge::Handler> javaAnswers;
    std::set<std::string> missing;
    std::mutex callsMutex;
    std::vector<Call> calls;

    std::optional<Engine> engine;
    std::optional<AppDelegate> application;
    std::optional<DesktopServices> services;
    bool started = false;

    void note(Call call) {
        // The list is touched only under this lock, here and in calls().
        const std::scoped_lock lock(callsMutex);
        calls.push_back(std::move(call));
    }
};

Driver::Driver() : state_(std::make_unique<State>()) {}

Driver::~Driver() {
    // The client stops before its data folder is removed. A folder that the caller named is left
    // alone, as only those made here are recorded in the state.
    stop();
    std::error_code ignored;
    for (const auto& folder : {state_->temporaryFolder, state_->peerFolder})
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

Peer& Driver::peer() {
    State& state = *state_;
    if (!state.peer) {
        state.peer = std::make_unique<Peer>(Peer::Options{
            .server = {options_.seed,
                       state.engine ? wallclock::millis() : state.stoppedAt.value_or(options_.startMillis)},
            .port = state.gamePort,
            .webPort = state.webPort,
            .dataFolder = state.peerFolder});
        state.gamePort = state.peer->tcp().port();
        state.webPort = Endpoint::parse(state.peer->server().webHost())->port;
        state.earlierConnections = state.engine ? -currentTraffic().connectionsOpened : 0;
    }
    return *state.peer;
}

void Driver::stopPeer() {
    State& state = *state_;
    if (!state.peer) return;
    if (state.peerFolder.empty()) state.peerFolder = makeTemporaryFolder();
    {
        // The lock keeps the accounts still while they are saved. The block ends before the reset
        // because the mutex belongs to the server that is destroyed there.
        const std::scoped_lock lock(state.peer->server().mutex());
        standin::SavedState(state.peerFolder).save(state.peer->server().accounts());
    }
    state.peer.reset();
}

void Driver::restartPeer() {
    stopPeer();
    peer();
}

void Driver::prepare() {
    State& state = *state_;
    // Calling this again while a client exists changes nothing, so a test may prepare, adjust
    // settings and then call start.
    if (state.engine) return;
    // The temporary folder is stored in the options, so a restarted client finds the data of the
    // one before.
    if (options_.dataFolder.empty()) options_.dataFolder = state.temporaryFolder = makeTemporaryFolder();
    HostOverrides hosts{Endpoint::parse(options_.server), Endpoint::parse(options_.web)};
    if (!hosts.server) {
        // A stand-in that a test has stopped stays down.
        if (state.peer || state.gamePort == 0)
            state.earlierConnections = static_cast<std::int64_t>(peer().tcp().connectionsAccepted());
        hosts.server = Endpoint{"127.0.0.1", state.gamePort};
        if (!hosts.web) hosts.web = Endpoint{"127.0.0.1", state.webPort};
    }

    state.engine.emplace(Engine::Options{options_.size, options_.dataFolder});
    wallclock::set(state.stoppedAt.value_or(options_.startMillis));
    chance::seed(options_.seed);
    state.application.emplace(hosts);
    state.services.emplace(
        DesktopServices::Options{options_.practice, [](const std::string&) { return true; }});

    JavaBridge& java = JavaBridge::getInstance();
    // Answers given before this client existed, or to an earlier one, are put in place here.
    for (const auto& [method, handler] : state.javaAnswers) java.overrideMethod(method, handler);
    // Both observers refer to the state, so it has to outlive whatever may still call them.
    java.setObserver([&state](const JavaMethod& method, const JavaArgs& args) {
        state.note({method.name, args});
    });
    Audio::getInstance().setObserver([&state](const std::string& name) { state.note({.sound = name}); });
}

void Driver::start() {
    prepare();
    state_->started = true;
    // A failed launch shows up as hasEnded, not as an error from start.
    if (!state_->application->applicationDidFinishLaunching()) Director::getInstance().end();
    frame();
}

void Driver::stop() {
    State& state = *state_;
    if (!state.engine) return;
    // Collected while the engine still exists, so that missing() can report this run later.
    for (std::string& name : files::missing()) state.missing.insert(std::move(name));
    state.stoppedAt = wallclock::millis();
    state.engine.reset();
    state.services.reset();
    state.application.reset();
    state.started = false;
    if (!state.peer) return;
    standin::TcpFrontEnd& tcp = state.peer->tcp();
    const auto limit = std::chrono::steady_clock::now() + kDeliveryLimit;
    // Serves until the old client's connections are closed or the limit passes. The next prepare
    // takes the accepted count as its starting point, so connections still on their way would
    // upset the comparison.
    while ((tcp.serve(0us) || tcp.connectionsOpen() > 0) && std::chrono::steady_clock::now() < limit) {
    }
}

bool Driver::isStarted() const {
    return state_->started;
}

bool Driver::hasEnded() const {
    return isStarted() && Director::getInstance().hasEnded();
}

void Driver::frame() {
    state_->engine->step();
    settle();
    if (!state_->peer) return;
    state_->peer->advanceTo(wallclock::millis());
    settle();
}

void Driver::settle() {
    // With an outside server there are no counts to compare, so only the client's own workers are
    // awaited, and the time limit does not apply.
    Peer* peer = options_.server.empty() ? state_->peer.get() : nullptr;
    const auto isSettled = [&] {
        const Traffic client = currentTraffic();
        return areWorkersIdle(client) &&
               (!peer || isDelivered(client, peer->tcp(), state_->earlierConnections));
    };
    const auto limit = std::chrono::steady_clock::now() + kDeliveryLimit;
    while (!isSettled()) {
        // What is awaited may be a step of one of the client's threads, which no socket announces.
        if (!peer || !peer->tcp().serve(50us)) std::this_thread::yield();
        if (peer && std::chrono::steady_clock::now() > limit) {
            log::error("The traffic between the client and the stand-in does not come to rest");
            std::abort();
        }
    }
    http::waitUntilIdle();
}

void Driver::wait(double seconds) {
    // Rounds to the nearest whole frame, so less than half a frame runs none.
    for (auto frames = std::llround(seconds / Engine::kFrameSeconds); frames > 0; --frames) frame();
}

void Driver::press(Vec2 pixel) {
    Input::getInstance().press(state_->engine->windowToScene(pixel));
    frame();
}

void Driver::moveTo(Vec2 pixel) {
    Input::getInstance().move(state_->engine->windowToScene(pixel));
    frame();
}

void Driver::release(Vec2 pixel) {
    Input::getInstance().release(state_->engine->windowToScene(pixel));
    frame();
}

void Driver::tap(Vec2 pixel) {
    // Both within one frame, so that nothing moves from under the finger.
    Input::getInstance().press(state_->engine->windowToScene(pixel));
    release(pixel);
}

void Driver::drag(Vec2 from, Vec2 to) {
    press(from);
    // From x = 100 to x = 200 the finger passes 110, 120 and so on, one frame each, and the last
    // step lands on the end point.
    for (int step = 1; step <= kDragFrames; ++step)
        moveTo(from + (to - from) * (static_cast<float>(step) / kDragFrames));
    wait(kDragRestSeconds);
    release(to);
}

bool Driver::tapFrontmost(const std::function<bool(const ShownItem&)>& matches) {
    const auto items = look();
    // Items are listed back to front, so the search from the end meets the frontmost match first.
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    if (found == items.rend()) return false;
    tap(found->box.center());
    return true;
}

bool Driver::tapText(std::string_view text) {
    // An item without text has an empty one, so an empty search would match it; the same goes for
    // pictures below.
    return !text.empty() && tapFrontmost([&](const ShownItem& item) { return item.text == text; });
}

bool Driver::tapImage(std::string_view name) {
    return !name.empty() && tapFrontmost([&](const ShownItem& item) { return item.image == name; });
}

bool Driver::type(const std::string& text) {
    Input& input = Input::getInstance();
    if (!input.getFocus()) return false;
    input.text({TextInput::Kind::Insert, text});
    frame();
    return true;
}

void Driver::back() {
    Input::getInstance().backKey();
    frame();
}

Scene* Driver::scene() const {
    return isStarted() ? Director::getInstance().getRunningScene() : nullptr;
}

std::string Driver::screenName() const {
    return scene() ? scene()->screenName() : "";
}

std::vector<ShownItem> Driver::look() const {
    // An engine must exist here, as for toPixel and saveShot: after prepare or start, and before
    // stop.
    return state_->engine->look();
}

Engine& Driver::engine() {
    return *state_->engine;
}

Vec2 Driver::toPixel(Vec2 scenePoint) const {
    return state_->engine->sceneToWindow(scenePoint);
}

bool Driver::saveShot(const std::filesystem::path& png) {
    return state_->engine->saveScreenshot(png);
}

std::vector<Call> Driver::calls() {
    const std::scoped_lock lock(state_->callsMutex);
    return std::exchange(state_->calls, {});
}

std::vector<std::string> Driver::missing() const {
    // Joins the names from earlier runs with those of the present one; the set sorts them and
    // drops duplicates.
    std::set<std::string> names = state_->missing;
    if (state_->engine)
        for (std::string& name : files::missing()) names.insert(std::move(name));
    return {names.begin(), names.end()};
}

void Driver::answerJava(const std::string& method, JavaBridge::Handler handler) {
    // The running client gets a copy first, because the next line moves the handler into the map
    // that prepare reads.
    if (state_->engine) JavaBridge::getInstance().overrideMethod(method, handler);
    state_->javaAnswers[method] = std::move(handler);
}

}  // namespace pelvaro

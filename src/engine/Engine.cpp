#include "engine/Engine.h"

#include <malloc.h>

#include <chrono>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Window.h"

namespace pelvaro {
namespace {

constexpr int kLeastBytesMapped = 1 << 20;

/// After a stall the game goes on from where it was instead of rushing to catch up.
constexpr double kLongestFrameSeconds = 0.25;

struct DesignSize {
    Size size = Engine::Options().size;
};

Transform windowView(int quarterTurns) {
    return viewTransform(quarterTurns, turnedSize(quarterTurns));
}

std::optional<int> tileOf(const Sprite& sprite) {
    const Rect tile = sprite.getTextureRect();
    const Size sheet = sprite.getTexture()->getContentSize();
    if (tile.size() == sheet || tile.isEmpty()) return std::nullopt;
    return static_cast<int>(std::round(tile.y / tile.height) * std::round(sheet.width / tile.width) +
                            std::round(tile.x / tile.width));
}

}  // namespace

Size windowSize() {
    return service<DesignSize>().size;
}

Engine::Engine(const Options& options) : renderer_(options.renderer) {
    // Pictures are decoded and scaled on several threads. With the threshold fixed, their buffers of a
    // megabyte or more are given back when freed, rather than each staying in the heap of the thread that
    // made it: half the memory of a tour of every screen.
    mallopt(M_MMAP_THRESHOLD, kLeastBytesMapped);
    detail::endServices();
    service<DesignSize>().size = options.size;
    if (!options.dataFolder.empty()) files::setWritablePath(options.dataFolder);
    // Made now so that they outlive every service of the program.
    SettingsStore::getInstance();
    Director::getInstance();
}

Engine::~Engine() {
    http::abortAll();
    Director::getInstance().shutdown();
    detail::endServices();
}

bool Engine::runInWindow(Application& application, const std::string& title) {
    using Clock = std::chrono::steady_clock;
    // The first screen is built before the window opens, so that its pictures decode meanwhile.
    if (!application.applicationDidFinishLaunching()) return false;
    Window window(title, renderer_);
    if (!window.isOpen()) return false;
    step(0);
    window.show(Canvas::record());
    log::debug("The first frame is on screen");
    Audio::getInstance().openDevice();

    auto lastFrame = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - lastFrame).count(); };
    // Waits come in whole milliseconds and run a little over.
    constexpr double kFramePause = kFrameSeconds - 0.0007;
    while (!Director::getInstance().hasEnded()) {
        do {
            window.serveEvents(application, kFramePause - elapsed());
        } while (elapsed() < kFramePause);
        const double seconds = std::min(elapsed(), kLongestFrameSeconds);
        lastFrame = Clock::now();
        step(static_cast<float>(seconds));
        window.show(Canvas::record());
    }
    return true;
}

void Engine::step(float seconds) {
    wallclock::advance(seconds);
    Director::getInstance().step(seconds);
    SettingsStore::getInstance().flushChanges();
}

void Engine::draw() {
    const Frame frame = Canvas::record();
    const Size size = turnedSize(frame.quarterTurns);
    if (!offscreen_ || offscreen_->outputSize() != size) offscreen_ = std::make_unique<Display>(size);
    offscreen_->draw(frame);
}

bool Engine::saveScreenshot(const std::filesystem::path& png) {
    draw();
    return offscreen_->save(png);
}

std::vector<ShownItem> Engine::look() const {
    const Frame frame = Canvas::record();
    std::vector<ShownItem> items;
    for (const DrawCommand& command : frame.commands) {
        if (!items.empty() && items.back().node == command.node) continue;
        const Rect shown = command.node->getWorldBox().intersection(command.clip);
        ShownItem item{.node = command.node, .box = windowView(frame.quarterTurns).apply(shown)};
        if (const auto* label = dynamic_cast<const Label*>(command.node)) {
            item.text = label->getString();
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(command.node);
                   sprite && sprite->getTexture()) {
            item.image = sprite->getTextureName();
            item.tile = tileOf(*sprite);
        } else if (const auto* ring = dynamic_cast<const ProgressTimer*>(command.node)) {
            item.image = ring->getSprite().getTextureName();
        }
        if (!shown.isEmpty() && !(item.text.empty() && item.image.empty())) items.push_back(std::move(item));
    }
    return items;
}

Vec2 Engine::windowToScene(Vec2 pixel) const {
    return windowView(Canvas::record().quarterTurns).inverse().apply(pixel);
}

Vec2 Engine::sceneToWindow(Vec2 point) const {
    return windowView(Canvas::record().quarterTurns).apply(point);
}

}  // namespace pelvaro

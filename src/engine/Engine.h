#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Renderers.h"

namespace pelvaro {

class Display;
class Node;

/// What the engine tells the program that it runs.
class Application {
public:
    virtual ~Application() = default;
    /// Puts the first scene on stage; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

/// One thing that is really on screen.
struct ShownItem {
    const Node* node = nullptr;
    /// Exactly one of the two is not empty.
    std::string text;
    std::string image;
    /// Which tile of a sheet, counted row by row.
    std::optional<int> tile;
    /// The part that is not clipped away, in window pixels from the top left.
    Rect box;
};

/// The life of one client. Every `service` ends with it, so another can be started afterwards; there is one
/// at a time. It either runs in a window, or is stepped and photographed without one.
class Engine {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    struct Options {
        Size size{960, 640};
        std::filesystem::path dataFolder;
        RendererChoice renderer = RendererChoice::Automatic;
    };

    explicit Engine(const Options& options);
    ~Engine();

    /// Opens the window and the sound device, launches `application` and runs frames until either ends.
    /// False when there is no display or the launch fails.
    bool runInWindow(Application& application, const std::string& title);

    /// Runs one frame without drawing it.
    void step(float seconds = kFrameSeconds);
    /// Draws the stage as it stands, off screen.
    void draw();
    bool saveScreenshot(const std::filesystem::path& png);
    /// Back to front.
    std::vector<ShownItem> look() const;
    /// Between window pixels (origin top left, turned as the player sees them) and the scene.
    Vec2 windowToScene(Vec2 pixel) const;
    Vec2 sceneToWindow(Vec2 point) const;

private:
    RendererChoice renderer_;
    std::unique_ptr<Display> offscreen_;
};

}  // namespace pelvaro

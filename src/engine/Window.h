#pragma once

#include <optional>
#include <string>

#include "engine/Display.h"
#include "engine/Renderers.h"

namespace pelvaro {

class Application;

/// The desktop window: it shows frames, and turns the mouse into the finger and the keyboard into text and
/// the back key.
class Window {
public:
    Window(const std::string& title, RendererChoice renderer);
    ~Window();

    bool isOpen() const { return display_.has_value(); }
    /// Serves what happens to the window for up to `seconds`, and whatever is already waiting.
    void serveEvents(Application& application, double seconds);
    /// Does nothing when the window already shows this frame.
    void show(Frame frame);

private:
    void serve(Application& application, const SDL_Event& event);
    void onWindowEvent(Application& application, const SDL_WindowEvent& event);
    void onKeyDown(const SDL_Keysym& key);
    void turnWithPicture();
    void followFocus();
    Transform view() const;
    Vec2 toScene(int x, int y) const;

    sdl::Window window_;
    std::optional<Display> display_;
    Frame shown_;
    bool stale_ = true;
    bool minimized_ = false;
    /// The size to go back to when the picture is turned back.
    SDL_Point otherSize_{};
};

}  // namespace pelvaro

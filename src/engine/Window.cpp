/*
 * Opens the SDL window with a fitting renderer, passes its events on and shows finished frames.
 * serveEvents waits for events and hands each to serve, which calls the input, the director or the
 * application. The frame last shown also decides how window points map to the scene, so presses
 * follow the picture as it turns. Window events mark the picture stale, which makes show draw
 * again even when the frame is unchanged.
 */
#include "engine/Window.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace pelvaro {
namespace {

std::optional<TextInput::Kind> editingKey(const SDL_Keysym& key) {
    using Kind = TextInput::Kind;
    // A shortcut not listed here falls through to the plain keys, so Ctrl with Left still moves
    // the caret.
    if (key.mod & (KMOD_CTRL | KMOD_GUI)) {
        switch (key.sym) {
            case SDLK_a: return Kind::SelectAll;
            case SDLK_c: return Kind::Copy;
            case SDLK_x: return Kind::Cut;
            case SDLK_v: return Kind::Paste;
            default: break;
        }
    }
    switch (key.sym) {
        case SDLK_BACKSPACE: return Kind::Backspace;
        case SDLK_DELETE: return Kind::Delete;
        case SDLK_LEFT: return Kind::Left;
        case SDLK_RIGHT: return Kind::Right;
        case SDLK_HOME: return Kind::Home;
        case SDLK_END: return Kind::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Kind::Enter;
        case SDLK_TAB: return Kind::Tab;
        default: return std::nullopt;
    }
}

/// Without a display SDL falls back to a driver that shows nothing.
bool startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hidden driver is accepted when the environment names a driver. Otherwise the error set
    // here is what the constructor logs.
    if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return true;
    SDL_SetError("there is no display");
    return false;
}

/// Without a graphics card's device node, every accelerated renderer would draw on the processor too, and
/// only after loading a GL driver of a hundred megabytes.
bool hasGraphicsDevice() {
    // With the error code, a missing directory yields an empty walk instead of an exception, and
    // the last check still runs.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

/// What the GL driver behind the current context calls itself.
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererName = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRendererName) : nullptr;
    // An empty name matches no known rasteriser, so the accelerated renderer is then kept.
    return name ? reinterpret_cast<const char*>(name) : "";
}

sdl::Renderer softwareRenderer(SDL_Window* window) {
    return sdl::Renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

/// The processor draws this client's frames faster itself than through a GL driver that draws on it, in a
/// third of the memory, so an accelerated renderer is kept only where a graphics card is behind it.
sdl::Renderer openRenderer(SDL_Window* window, RendererChoice choice) {
    // A renderer named in SDL's own setting is the player's choice.
    if (choice == RendererChoice::Automatic && SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return sdl::Renderer(SDL_CreateRenderer(window, -1, 0));
    // The device test applies to the automatic choice alone; a player who asks for acceleration
    // gets the attempt regardless.
    if (choice == RendererChoice::Software || (choice == RendererChoice::Automatic && !hasGraphicsDevice()))
        return softwareRenderer(window);
    sdl::Renderer accelerated(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (!accelerated) {
        log::info("No accelerated renderer opens ({}), so frames are drawn in software", SDL_GetError());
        return softwareRenderer(window);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(accelerated.get(), &info);
    // The driver's name can be asked only while a GL renderer has its context current, hence the
    // check of the renderer's own name first.
    if (choice == RendererChoice::Automatic && std::string_view(info.name).starts_with("opengl")) {
        if (const std::string name = glRendererName(); isSoftwareRasteriser(name)) {
            log::info("The GL driver draws on the processor ({}), so frames are drawn in software", name);
            // SDL allows a window one renderer at a time, so this one must go before the software
            // one is created.
            accelerated.reset();
            return softwareRenderer(window);
        }
    }
    return accelerated;
}

}  // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    std::string name(glRenderer);
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array kRasterisers{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    return std::ranges::any_of(kRasterisers, [&](const char* word) { return name.find(word) != name.npos; });
}

Window::Window(const std::string& title, RendererChoice renderer) {
    // Hints are set before the window exists, as some are read only at its creation. The click
    // that brings the window to the front also counts as a press, the X11 compositor stays on, and
    // the screensaver, which SDL holds off by default, may start.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Drawn in software, a frame goes straight to the window: a texture in between would start a GL driver
    // for nothing, which costs the start a tenth of a second.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (startVideo()) {
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(windowSize().width),
                                       static_cast<int>(windowSize().height),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    }
    // A failed start leaves the window null and passes that on as a null renderer, so all failures
    // end in the one message below and leave the display empty.
    sdl::Renderer drawing(window_ ? openRenderer(window_.get(), renderer) : nullptr);
    if (!drawing) {
        log::error("Cannot open a window: {}", SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(drawing.get(), &info);
    log::debug("Frames are drawn by the {} renderer", info.name);
    SDL_SetWindowMinimumSize(window_.get(), 320, 320);
    display_.emplace(std::move(drawing));
}

Window::~Window() {
    // The order matters: the renderer draws into the window, and both need the video subsystem.
    display_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Transform Window::view() const {
    int width = 0;
    int height = 0;
    // Measured in window units, not pixels, because mouse positions arrive in those units; on a
    // dense display the two differ.
    SDL_GetWindowSize(window_.get(), &width, &height);
    return viewTransform(shown_.quarterTurns, {static_cast<float>(width), static_cast<float>(height)});
}

Vec2 Window::toScene(int x, int y) const {
    return view().inverse().apply(Vec2{static_cast<float>(x), static_cast<float>(y)});
}

void Window::serveEvents(Application& application, double seconds) {
    SDL_Event event;
    // Rounded up, so that a wait of 0.4 milliseconds becomes 1 and not 0, which would make the
    // caller spin. A negative wait only looks at what is already queued.
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000)))) return;
    do {
        serve(application, event);
        // A field that an event gave the keyboard hears the keys queued behind that event.
        if ((Input::getInstance().getFocus() != nullptr) != (SDL_IsTextInputActive() == SDL_TRUE))
            followFocus();
    } while (SDL_PollEvent(&event));
    // Run once more after the queue is empty, since the focused field may have moved or changed
    // even though text input stayed on.
    followFocus();
}

void Window::serve(Application& application, const SDL_Event& event) {
    Input& input = Input::getInstance();
    switch (event.type) {
        case SDL_QUIT: return Director::getInstance().end();
        case SDL_WINDOWEVENT: return onWindowEvent(application, event.window);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.press(toScene(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.release(toScene(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION: return input.move(toScene(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.wheel(toScene(event.wheel.mouseX, event.wheel.mouseY),
                               {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN: return onKeyDown(event.key.keysym);
        case SDL_KEYUP:
            // The back key acts on release, whereas the editing keys act on press and so repeat
            // while held.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.backKey();
            return;
        case SDL_TEXTINPUT: return input.text({TextInput::Kind::Insert, event.text.text});
        case SDL_TEXTEDITING: return input.text({TextInput::Kind::Compose, event.edit.text});
        default: return;
    }
}

void Window::onWindowEvent(Application& application, const SDL_WindowEvent& event) {
    // Even an event that changes nothing in the scene, such as the window being uncovered, may
    // have lost the picture on screen.
    stale_ = true;
    // The release of a press under way may go to another window and never arrive here.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::getInstance().cancel();
    const bool minimized = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
    // Going on only when the state flips keeps the application from hearing twice that it entered
    // the background.
    if (std::exchange(minimized_, minimized) == minimized) return;
    Audio::getInstance().setPaused(minimized);
    minimized ? application.applicationDidEnterBackground() : application.applicationWillEnterForeground();
}

void Window::onKeyDown(const SDL_Keysym& key) {
    // Ordinary letters are not handled here; they arrive as text events, already composed by the
    // keyboard layout or input method.
    if (const auto kind = editingKey(key))
        Input::getInstance().text({*kind, {}, (key.mod & KMOD_SHIFT) != 0});
}

// The input method runs only while a field has the keyboard, and shows its candidates beside that field.
void Window::followFocus() {
    const EditBox* field = Input::getInstance().getFocus();
    if ((field != nullptr) != (SDL_IsTextInputActive() == SDL_TRUE))
        field ? SDL_StartTextInput() : SDL_StopTextInput();
    if (!field) return;
    // The field's box is in scene coordinates and SDL wants window ones, so it takes the opposite
    // way to toScene.
    const Rect box = view().apply(field->getWorldBox());
    const SDL_Rect area{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                        static_cast<int>(box.height)};
    SDL_SetTextInputRect(&area);
}

// As a hand turns a phone: the window swaps its sides, as far as the desktop has room.
void Window::turnWithPicture() {
    // The desktop sets the size of a maximized or fullscreen window, so only the picture turns
    // inside it.
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    SDL_Point size{};
    SDL_Point corner{};
    SDL_Rect desktop{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    SDL_GetWindowPosition(window_.get(), &corner.x, &corner.y);
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &desktop) != 0) return;

    // Each turn stores the size being left and takes up the one left before, so turning there and
    // back restores a size the player chose.
    SDL_Point turned = std::exchange(otherSize_, size);
    // A width of zero means no turn has happened yet. A window of 1200 by 800 on a desktop 1000
    // high becomes 900 high at most, and 900 * 800 / 1200 = 600 wide.
    if (turned.x == 0) {
        turned.y = std::min(size.x, desktop.h * 9 / 10);
        turned.x = turned.y * size.y / size.x;
    }
    SDL_SetWindowSize(window_.get(), turned.x, turned.y);
    // The window keeps its horizontal centre unless that would cross the desktop's left edge.
    // Vertically it moves up to fit, and the top edge wins if both cannot be kept.
    SDL_SetWindowPosition(window_.get(), std::max(desktop.x, corner.x + (size.x - turned.x) / 2),
                          std::max(desktop.y, std::min(corner.y, desktop.y + desktop.h - turned.y)));
}

void Window::show(Frame frame) {
    // While minimized the stale mark is left standing, so a change is not lost.
    if (minimized_ || (!stale_ && frame == shown_)) return;
    // Only an odd difference swaps the sides: from 0 to 1 quarter turns the window, from 0 to 2
    // keeps its shape. It must be compared before the new frame replaces the old.
    if (frame.quarterTurns % 2 != shown_.quarterTurns % 2) turnWithPicture();
    shown_ = std::move(frame);
    stale_ = false;
    // Comes after the new frame is stored, because the field's place in the window depends on that
    // frame's turn.
    followFocus();
    display_->draw(shown_);
}

}  // namespace pelvaro

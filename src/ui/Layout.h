#pragma once

#include <string>

#include "engine/Menu.h"

namespace pelvaro {

/// What lies over what on every screen.
namespace zorder {
inline constexpr int kBackdrop = -10;
inline constexpr int kHeader = -1;
inline constexpr int kDialog = 951;
inline constexpr int kWebPopup = 952;
inline constexpr int kToast = 1000;
inline constexpr int kMarquee = 1050;
inline constexpr int kBusyIndicator = 1100;
}  // namespace zorder

/// One-line pieces of a layout. Each adds its node to `parent` and goes on to place it:
/// `ui::label(*this, "Tiền cược", ui::height(0.05f)).color(colors::kYellow).at(ui::point(0.5f, 0.7f));`
namespace ui {

/// Fractions of the window.
inline float width(float fraction = 1) {
    return fraction * windowSize().width;
}
inline float height(float fraction = 1) {
    return fraction * windowSize().height;
}
inline Vec2 point(float x, float y) {
    return {width(x), height(y)};
}
inline Vec2 center() {
    return windowSize().center();
}
/// What the window shows of the screen that is being built or shown, in that screen's coordinates: what a
/// dialog or layer over it is laid out for. A screen held upright has a frame as wide as the window is high,
/// so the window's height, the short side, measures a dialog either way.
Rect frame();
/// A panel's width, narrowed where the frame is narrower, so that it keeps a margin on either side.
float fitFrame(float panelWidth);

Placed<Label> label(Node& parent, std::string text, float size, Face face = Face::Regular);
/// Wrapped at `wrapWidth`.
Placed<Label> paragraph(Node& parent, std::string text, float size, float wrapWidth,
                        Align align = Align::Center);
Placed<Sprite> picture(Node& parent, const std::string& file);
/// A rectangle of one colour, placed by its centre: a rule, a separator, a shade.
Placed<Sprite> bar(Node& parent, Size size, Color color = colors::kWhite);
/// `file` stretched over the frame, behind everything else.
Placed<Sprite> backdrop(Node& parent, const std::string& file = "background.png");
/// With an empty `pressed` name the button darkens instead.
Placed<MenuItemImage> button(Node& parent, const std::string& normal, const std::string& pressed,
                             Callback onPress);

}  // namespace ui
}  // namespace pelvaro

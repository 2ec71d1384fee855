/*
 * Makes labels, pictures and buttons, adds each to its parent and returns it ready for chained
 * placing. The rectangle and the backdrop are ordinary pictures stretched to a size.
 */
#include "ui/Layout.h"

#include <algorithm>

#include "engine/Layer.h"

namespace pelvaro::ui {
namespace {

constexpr float kPanelMargin = 0.02f;  // of the frame's width, on either side

}  // namespace

Rect frame() {
    // Before there is a scene, the whole window from its origin stands in for the frame.
    if (const Scene* screen = Scene::newest()) return screen->getFrame();
    return {0, 0, width(), height()};
}

float fitFrame(float panelWidth) {
    // Two margins of 2% leave 96%: in a frame 1000 wide, a panel of 1200 becomes 960 and one of
    // 600 stays 600.
    return std::min(panelWidth, (1 - 2 * kPanelMargin) * frame().width);
}

Placed<Label> label(Node& parent, std::string text, float size, Face face) {
    return parent.add(Label::create(std::move(text), size, face));
}

Placed<Label> paragraph(Node& parent, std::string text, float size, float wrapWidth, Align align) {
    return parent.add(Label::create(std::move(text), size, Size{wrapWidth, 0}, align));
}

Placed<Sprite> picture(Node& parent, const std::string& file) {
    return parent.add(Sprite::create(file));
}

Placed<Sprite> bar(Node& parent, Size size, Color color) {
    // The colour's alpha is handed on separately as the opacity.
    return picture(parent, "line.png").stretch(size.width, size.height).color(color).opacity(color.a);
}

Placed<Sprite> backdrop(Node& parent, const std::string& file) {
    const Rect shown = frame();
    return picture(parent, file).stretch(shown.width, shown.height).at(shown.center()).z(zorder::kBackdrop);
}

Placed<MenuItemImage> button(Node& parent, const std::string& normal, const std::string& pressed,
                             Callback onPress) {
    return parent.add(MenuItemImage::create(normal, pressed, std::move(onPress)));
}

}  // namespace pelvaro::ui

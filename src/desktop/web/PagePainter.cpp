/*
 * Draws a page as engine nodes, turning its downward y into an upward one. Words wait in run_ so
 * that adjoining ones can share a label. finishRun puts that label out before another node is
 * added or the target changes, which keeps the nodes in painting order. New nodes go under the
 * last of targets_, which the clips push and pop.
 */
#include "desktop/web/PagePainter.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace pelvaro::desktop {
namespace {

/// A page's y grows downwards.
Rect onSheet(const litehtml::position& box) {
    const auto number = [](int value) { return static_cast<float>(value); };
    // A box with y 10 and height 20 gets its lower edge at -30 and its upper edge at -10.
    return {number(box.x), -number(box.y) - number(box.height), number(box.width), number(box.height)};
}

Color toColor(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

}  // namespace

PagePainter::PagePainter(Node& sheet) : targets_{&sheet} {}

// The last words have no later call to put them out, so the sheet must outlive the painter.
PagePainter::~PagePainter() {
    finishRun();
}

void PagePainter::addRectangle(const Rect& box, Color color) {
    target().add(LayerColor::create(color, box.size())).at(box.x, box.y);
}

void PagePainter::fill(const litehtml::position& box, const litehtml::web_color& color) {
    // An invisible fill returns before finishRun and so does not split a line of words.
    if (color.alpha == 0 || onSheet(box).isEmpty()) return;
    finishRun();
    addRectangle(onSheet(box), toColor(color));
}

void PagePainter::picture(const litehtml::position& box, const Ref<Texture>& texture) {
    finishRun();
    const Rect place = onSheet(box);
    target().add(Sprite::createWithTexture(texture)).stretch(place.width, place.height).at(place.center());
}

void PagePainter::text(const litehtml::position& box, const std::string& text, const PageFont& font,
                       const litehtml::web_color& color) {
    // Fonts are compared by address. A run from x 10 that is 30 wide goes on with a box at x 40.
    if (run_ && run_->font == &font && run_->color == toColor(color) && run_->box.y == box.y &&
        run_->box.right() == box.x) {
        run_->text += text;
        run_->box.width += box.width;
        return;
    }
    finishRun();
    run_ = Run{text, box, &font, toColor(color)};
}

void PagePainter::finishRun() {
    const std::optional<Run> run = std::exchange(run_, std::nullopt);
    if (!run) return;
    const PageFont& font = *run->font;
    const Rect box = onSheet(run->box);
    const float baseline = box.maxY() - ascent(font.size);
    // At size 20 the underline lies 3 below the baseline and the strike 5 above. Both come before
    // the test for blanks, so a run of spaces still gets them.
    if (font.underlined)
        addRectangle({box.x, std::round(baseline - 0.15f * font.size), box.width, 1}, run->color);
    if (font.struck)
        addRectangle({box.x, std::round(baseline + 0.25f * font.size), box.width, 1}, run->color);

    const std::size_t first = run->text.find_first_not_of(' ');
    if (first == run->text.npos) return;
    const std::size_t end = run->text.find_last_not_of(' ') + 1;
    // The layout rounds each word to whole pixels; the line is stretched by the little that this adds up to.
    const float stretch = box.width / std::max(textWidth(run->text, font.face, font.size), 1.0f);
    // If the text measures 100 and its box 102, leading blanks of 10 indent the label by 10.2.
    const float indent = textWidth(run->text.substr(0, first), font.face, font.size) * stretch;
    target()
        .add(Label::create(run->text.substr(first, end - first), font.size, font.face))
        .anchor(0, 1)
        .scale(stretch, 1)
        .at(box.x + indent, box.maxY())
        .color(run->color)
        .opacity(run->color.a);
}

void PagePainter::pushClip(const litehtml::position& box) {
    finishRun();
    const Rect place = onSheet(box);
    // The inner node undoes the window's offset, so what is drawn in the clip keeps the page's
    // coordinates.
    Node& window = *target().add(Node::create()).at(place.x, place.y);
    window.setContentSize(place.size());
    window.setClipping(true);
    targets_.push_back(window.add(Node::create()).at(-place.x, -place.y));
}

void PagePainter::popClip() {
    finishRun();
    // The sheet itself stays, as target() needs an entry.
    if (targets_.size() > 1) targets_.pop_back();
}

}  // namespace pelvaro::desktop

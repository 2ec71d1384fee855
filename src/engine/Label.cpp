/*
 * Keeps a text layout in step with the string and style, and paints it from a picture made only
 * when needed. Setters that change something go through `layOut`, which replaces the layout and
 * drops the picture; `draw` then makes a new one.
 */
#include "engine/Label.h"

#include "engine/Canvas.h"
#include "engine/TextLayout.h"

namespace pelvaro {

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
    setAnchorPoint({0.5f, 0.5f});
    // `layout_` must be there from the start, as `getLineCount` uses it without a check.
    layOut();
}

Ref<Label> Label::create(std::string text, float size, Face face) {
    return create(std::move(text), TextStyle{.size = size, .face = face});
}

Ref<Label> Label::create(std::string text, float size, Size dimensions, Align align, VAlign valign) {
    return create(std::move(text), TextStyle{size, Face::Regular, dimensions, align, valign});
}

Ref<Label> Label::create(std::string text, const TextStyle& style) {
    return make<Label>(std::move(text), style);
}

void Label::setString(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

void Label::setFontSize(float size) {
    // `std::exchange` stores the new size and returns the old one, so an unchanged size costs no
    // layout.
    if (std::exchange(style_.size, size) != size) layOut();
}

void Label::setFace(Face face) {
    style_.face = face;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    style_.dimensions = dimensions;
    layOut();
}

void Label::setAlignment(Align align, VAlign valign) {
    style_.align = align;
    style_.valign = valign;
    layOut();
}

void Label::enableOutline(Color color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
    layOut();
}

int Label::getLineCount() const {
    return static_cast<int>(layout_->lines().size());
}

void Label::layOut() {
    layout_ = make<TextLayout>(text_, style_);
    // `draw` compares only the colour, so a picture kept here would go on showing the old text.
    picture_.reset();
    setContentSize(layout_->size());
}

void Label::draw(Canvas& canvas) const {
    // Written this way round, the test also turns away a NaN size.
    if (text_.empty() || !(style_.size > 0)) return;
    // The colour goes into the picture, since a tint would also stain the outline and any emoji.
    if (!picture_ || picture_->color() != getColor()) picture_ = make<TextPicture>(layout_, getColor());
    const Size size = picture_->size();
    const float margin = picture_->margin();
    // The picture starts `margin` before the text: with a margin of 3 it is placed at (-3, -3),
    // and the text stays at the node's origin.
    canvas.drawUntinted(picture_, {0, 0, size.width, size.height},
                        {-margin, -margin, size.width, size.height});
}

}  // namespace pelvaro

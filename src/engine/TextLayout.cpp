/*
 * Breaks a text into lines, places them in the style's box and draws the result. The constructor
 * splits the text at newlines, addParagraph wraps each piece to the box, and align then drops
 * lines that do not fit and sets the corners. TextPicture takes such a finished layout, draws it
 * on a larger page and averages that down to the size asked for.
 */
#include "engine/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/FontBook.h"
#include "engine/Service.h"
#include "engine/Utf8.h"

namespace pelvaro {
namespace {

/// Letters are drawn somewhat larger than shown and then averaged down, which spaces them evenly; a few
/// sizes serve for all, so few fonts are open.
int rasterSize(float shownSize) {
    constexpr int kSizes[] = {16, 24, 32, 48, 64, 96, 128, 192};
    // Shown at 20, a letter wants 40 and gets 48; shown at 50, it wants 60 and gets 64. Past 192
    // the answer stays 256, however large the wish.
    const float wanted = shownSize * (shownSize < 32 ? 2.0f : 1.2f);
    const auto* enough =
        std::ranges::find_if(kSizes, [wanted](int size) { return static_cast<float>(size) >= wanted; });
    return enough == std::end(kSizes) ? 256 : *enough;
}

/// Left, centre and right, like top, centre and bottom, leave none, half and all of the free room before.
template <class Alignment>
float share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style_(style) {
    // The test includes the end of the text, so an empty text still gives one line and "a\n" gives
    // two, the second empty.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        addParagraph(text.substr(start, end - start), start);
        start = end + 1;
    }
    align();
}

float TextLayout::measure(std::string_view text) const {
    return textWidth(text, style_.face, style_.size);
}

/// Whole words if one fits, otherwise characters, and always at least one.
std::size_t TextLayout::fittingLength(std::string_view text) const {
    // The small slack keeps rounding from breaking a text that is exactly as wide as its box.
    const auto fits = [&](std::size_t length) {
        return measure(text.substr(0, length)) <= style_.dimensions.width + 0.01f;
    };
    std::size_t length = 0;
    while (length < text.size()) {
        // Searching from one past the last break steps over the space found there: "one two three"
        // is tried at lengths 3, 7 and 13.
        const std::size_t wordEnd = std::min(text.find(' ', length + 1), text.size());
        if (!fits(wordEnd)) break;
        length = wordEnd;
    }
    if (length > 0) return length;
    // The first character is taken even if it is too wide, since a length of zero would keep
    // addParagraph looping forever.
    length = utf8::next(text, 0);
    while (length < text.size() && fits(utf8::next(text, length))) length = utf8::next(text, length);
    return length;
}

void TextLayout::addParagraph(std::string_view text, std::size_t offset) {
    // The body runs once even for an empty paragraph, which keeps its blank line.
    do {
        std::size_t length = style_.dimensions.width > 0 ? fittingLength(text) : text.size();
        lines_.push_back({std::string(text.substr(0, length)), offset, {}, measure(text.substr(0, length))});
        // The space at a break belongs to neither line but still counts in the offset, so offsets
        // keep pointing into the whole text.
        if (length < text.size() && text[length] == ' ') ++length;
        text.remove_prefix(length);
        offset += length;
    } while (!text.empty());
}

void TextLayout::align() {
    const float step = lineHeight(style_.size);
    const Size given = style_.dimensions;
    if (given.height > 0 && step > 0) {
        // Whole lines only; the last may lose the room for its descenders.
        const float room = std::max(1.0f, given.height / step + 0.25f);
        // With a step of 20, a height of 55 gives exactly 3 and keeps three lines, while 54 keeps
        // two. A height of 10 still keeps one.
        if (room < static_cast<float>(lines_.size())) lines_.resize(static_cast<std::size_t>(room));
    }
    const float textHeight = step * static_cast<float>(lines_.size());
    size_.width = given.width > 0 ? given.width : std::ranges::max(lines_, {}, &Line::width).width;
    size_.height = given.height > 0 ? given.height : textHeight;
    // The free room can be slightly negative: three lines of 20 in a height of 55, centred, start
    // at -2.5.
    float top = (size_.height - textHeight) * share(style_.valign);
    for (Line& line : lines_) {
        line.corner = {(size_.width - line.width) * share(style_.align), top};
        top += step;
    }
}

float TextPicture::margin() const {
    return 0.25f * layout_->style().size + layout_->style().outlineWidth;
}

Size TextPicture::size() const {
    return {layout_->size().width + 2 * margin(), layout_->size().height + 2 * margin()};
}

Bitmap TextPicture::render(const Rect&, int width, int height) const {
    constexpr float kMostPixels = 16e6f;
    const TextStyle& style = layout_->style();
    const Size whole = size();
    // The larger of the two stretches picks the font. Size 20 in a picture of 200 by 50, asked for
    // at 300 by 75, is shown at 30, drawn at 64 and so scaled by 3.2 onto a page of 640 by 160.
    const float shown =
        std::max(static_cast<float>(width) / whole.width, static_cast<float>(height) / whole.height);
    const int raster = rasterSize(style.size * shown);
    const float scale = static_cast<float>(raster) / style.size;
    const Rect area{0, 0, std::round(whole.width * scale), std::round(whole.height * scale)};
    // Put as a negation so that an area that is not a number, as a font size of zero can produce,
    // is turned away along with one that is too large.
    if (!(area.width * area.height <= kMostPixels)) return {width, height};

    Bitmap page(static_cast<int>(area.width), static_cast<int>(area.height));
    const auto drawLines = [&](Color color, int outline) {
        for (const TextLayout::Line& line : layout_->lines()) {
            const Vec2 corner = (line.corner + Vec2{margin(), margin()}) * scale;
            service<FontBook>().draw(page, corner, line.text, style.face, raster, color, outline);
        }
    };
    // The outline goes down first so that the fill covers its inner part. Its width is rounded up,
    // so a thin outline keeps at least one pixel.
    if (style.outlineWidth > 0)
        drawLines(style.outlineColor, static_cast<int>(std::ceil(style.outlineWidth * scale)));
    drawLines(color_, 0);
    return page.resampled(area, width, height);
}

}  // namespace pelvaro

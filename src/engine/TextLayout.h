#pragma once

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Picture.h"

namespace pelvaro {

/// A text broken into lines and placed in its box, whose origin here is the top-left corner.
class TextLayout {
public:
    struct Line {
        std::string text;
        /// Where the line starts in the whole text, in bytes.
        std::size_t offset = 0;
        Vec2 corner;
        float width = 0;
    };

    TextLayout(std::string_view text, const TextStyle& style);

    const TextStyle& style() const { return style_; }
    /// Never empty.
    const std::vector<Line>& lines() const { return lines_; }
    Size size() const { return size_; }

private:
    float measure(std::string_view text) const;
    std::size_t fittingLength(std::string_view text) const;
    void addParagraph(std::string_view text, std::size_t offset);
    void align();

    TextStyle style_;
    std::vector<Line> lines_;
    Size size_;
};

/// A layout in a colour. It reaches past the layout's box by a margin, for accents and the outline.
class TextPicture : public Picture {
public:
    TextPicture(Ref<const TextLayout> layout, Color color) : layout_(std::move(layout)), color_(color) {}

    Color color() const { return color_; }
    float margin() const;
    Size size() const;
    Bitmap render(const Rect& region, int width, int height) const override;

private:
    Ref<const TextLayout> layout_;
    Color color_;
};

}  // namespace pelvaro

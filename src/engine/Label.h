#pragma once

#include "engine/Font.h"
#include "engine/Node.h"

namespace pelvaro {

class TextLayout;
class TextPicture;

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    float size = 20;
    Face face = Face::Regular;
    /// A width wraps the text and a height cuts it; 0 leaves that side to the text.
    Size dimensions;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    Color outlineColor = colors::kBlack;
    float outlineWidth = 0;
};

/// UTF-8 text, white until given a colour. Its content size is right as soon as anything is set.
class Label : public Node {
public:
    Label(std::string text, const TextStyle& style);
    static Ref<Label> create(std::string text, float size, Face face = Face::Regular);
    static Ref<Label> create(std::string text, float size, Size dimensions, Align align = Align::Center,
                             VAlign valign = VAlign::Top);
    /// `Label::create(text, {.size = 30, .face = Face::Bold, .outlineWidth = 2})`
    static Ref<Label> create(std::string text, const TextStyle& style);

    const std::string& getString() const { return text_; }
    void setString(std::string text);
    const TextStyle& getStyle() const { return style_; }
    void setStyle(const TextStyle& style);
    float getFontSize() const { return style_.size; }
    void setFontSize(float size);
    void setFace(Face face);
    void setDimensions(Size dimensions);
    void setAlignment(Align align, VAlign valign = VAlign::Top);
    void enableOutline(Color color, float width);
    int getLineCount() const;

protected:
    void draw(Canvas& canvas) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    Ref<const TextLayout> layout_;
    mutable Ref<const TextPicture> picture_;
};

}  // namespace pelvaro

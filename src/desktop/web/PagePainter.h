#pragma once

#include <litehtml/litehtml.h>

#include <optional>

#include "engine/Font.h"
#include "engine/Node.h"

namespace pelvaro {
class Texture;
}

namespace pelvaro::desktop {

/// One of a page's fonts.
struct PageFont {
    Face face = Face::Regular;
    float size = 0;
    bool underlined = false;
    bool struck = false;
};

/// Turns a page's boxes and words into nodes under `sheet`, whose origin is the page's top-left corner.
class PagePainter {
public:
    explicit PagePainter(Node& sheet);
    ~PagePainter();

    void fill(const litehtml::position& box, const litehtml::web_color& color);
    void picture(const litehtml::position& box, const Ref<Texture>& texture);
    /// Words that continue one another become one label.
    void text(const litehtml::position& box, const std::string& text, const PageFont& font,
              const litehtml::web_color& color);
    void pushClip(const litehtml::position& box);
    void popClip();

private:
    struct Run {
        std::string text;
        litehtml::position box;
        const PageFont* font;
        Color color;
    };

    Node& target() const { return *targets_.back(); }
    void addRectangle(const Rect& box, Color color);
    void finishRun();

    std::vector<Node*> targets_;
    std::optional<Run> run_;
};

}  // namespace pelvaro::desktop

#pragma once

#include <deque>
#include <set>

#include "desktop/web/PagePainter.h"

namespace pelvaro::desktop {

class PageResources;

/// A page laid out for a view of one size, with the resources that have arrived so far. It runs no scripts.
/// Points are pixels from the page's top-left corner.
class HtmlPage final : private litehtml::document_container {
public:
    HtmlPage(const std::string& html, std::string url, Size view, PageResources& resources);

    const std::string& title() const { return title_; }
    /// At least the view's.
    Size size() const;
    /// The page as nodes that hang from the origin.
    Ref<Node> paint();
    /// The target of the link at `point`; empty when there is none.
    std::string linkAt(Vec2 point) const;
    /// How far down the element of this id or name lies; 0 when there is none.
    float anchorTop(const std::string& name) const;

private:
    using Text = const char*;
    using Handle = litehtml::uint_ptr;

    std::string resolve(Text reference, Text base = nullptr) const;

    Handle create_font(Text name, int size, int weight, litehtml::font_style style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    int text_width(Text text, Handle font) override;
    void draw_text(Handle, Text text, Handle font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override { painter_->popClip(); }
    void load_image(Text source, Text base, bool) override;
    void get_image_size(Text source, Text base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void set_caption(Text caption) override { title_ = caption; }
    void set_base_url(Text base) override;
    void get_client_rect(litehtml::position& client) const override { client = view_; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "vi"; }
    int pt_to_px(int points) const override { return static_cast<int>(points * 4LL / 3); }
    int get_default_font_size() const override;
    Text get_default_font_name() const override { return "sans-serif"; }

    // What this view has no use for.
    void delete_font(Handle) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(Text, const litehtml::element::ptr&) override {}
    void set_cursor(Text) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    litehtml::element::ptr create_element(Text, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    /// A handle is the font's place in `fonts_`, counted from 1.
    const PageFont& font(Handle handle) const { return fonts_[handle - 1]; }

    std::string baseUrl_;
    std::string title_;
    litehtml::position view_;
    PageResources& resources_;
    std::set<std::string> importedSheets_;
    std::deque<PageFont> fonts_;
    std::optional<PagePainter> painter_;
    litehtml::context context_;
    litehtml::document::ptr document_;
};

}  // namespace pelvaro::desktop

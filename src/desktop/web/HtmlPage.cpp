/*
 * Turns an HTML string into a node tree for one view size, with litehtml doing the parsing and
 * layout and HtmlPage answering its callbacks. The constructor limits the markup, builds the
 * document and renders it once at the view's width; litehtml calls back meanwhile for fonts, text
 * widths and imported sheets. paint() then has the document draw itself, and the draw and clip
 * callbacks become fills, pictures and text on painter_, which exists just for that call. linkAt()
 * and anchorTop() query the same finished layout. Relative addresses in the page go through
 * resolve(), which builds on baseUrl_.
 */
#include "desktop/web/HtmlPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "desktop/web/DefaultStyle.h"
#include "desktop/web/PageNesting.h"
#include "desktop/web/PageResources.h"
#include "desktop/web/TableSpans.h"
#include "engine/Http.h"
#include "engine/Texture.h"

namespace pelvaro::desktop {
namespace {

constexpr int kBoldWeight = 600;
constexpr int kLargestFont = 300;
// Bounds the copies of a background in all. tileStarts() may return one start more than this, so
// an axis that was cut short still takes the product over the limit and the picture is stretched.
constexpr int kMostTiles = 400;
const litehtml::web_color kPaper(255, 255, 255);

int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int pixels(float length) {
    return static_cast<int>(std::lround(length));
}

// Rounded corners are drawn row by row; a page may not ask for more rows than a panel's corner has.
constexpr int kLargestRadius = 64;

bool sameBox(const litehtml::position& a, const litehtml::position& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool sameColour(const litehtml::web_color& a, const litehtml::web_color& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

/// The one radius that a box's corners keep, at most half its smaller side.
int cornerRadius(const litehtml::border_radiuses& radius, const litehtml::position& box) {
    constexpr std::int64_t kFar = std::numeric_limits<int>::max();
    // A box whose far edge does not fit an int gets square corners, which keeps it away from the
    // rounded helpers, as they add coordinates in plain int.
    if (std::int64_t{box.x} + box.width > kFar || std::int64_t{box.y} + box.height > kFar) return 0;
    return std::clamp(std::min({radius.top_left_x, kLargestRadius, box.width / 2, box.height / 2}), 0,
                      kLargestRadius);
}

/// How far in from the side a rounded edge stands, `row` rows from its end.
int cornerInset(int row, int radius) {
    if (row >= radius) return 0;
    // Height of the row's middle above the centre of the corner's circle; Pythagoras gives the
    // half-width there. With radius 16, row 0 has rise 15.5 and half-width 3.97, so the inset is
    // 12; row 15 has inset 0.
    const double rise = radius - row - 0.5;
    return pixels(static_cast<float>(
        radius - std::sqrt(std::max(0.0, static_cast<double>(radius) * radius - rise * rise))));
}

/// In the `row`th row from the top and from the bottom, the parts of the box from `in` to `out` in from
/// either side.
void fillSides(PagePainter& painter, const litehtml::position& box, int row, int in, int out,
               const litehtml::web_color& colour) {
    for (const int y : {box.y + row, box.y + box.height - 1 - row}) {
        painter.fill({box.x + in, y, out - in, 1}, colour);
        painter.fill({box.x + box.width - out, y, out - in, 1}, colour);
    }
}

void fillRounded(PagePainter& painter, const litehtml::position& box, int radius,
                 const litehtml::web_color& colour) {
    for (int row = 0; row < radius; ++row) {
        const int inset = cornerInset(row, radius);
        for (const int y : {box.y + row, box.y + box.height - 1 - row})
            painter.fill({box.x + inset, y, box.width - 2 * inset, 1}, colour);
    }
    // The rows between the corners. Their count cannot be negative, because cornerRadius() allows
    // at most half the height.
    painter.fill({box.x, box.y + radius, box.width, box.height - 2 * radius}, colour);
}

/// A border of one width and colour all round, with rounded corners no narrower than it.
void strokeRounded(PagePainter& painter, const litehtml::position& box, int radius, int width,
                   const litehtml::web_color& colour) {
    for (int row = 0; row < radius; ++row) {
        const int outer = cornerInset(row, radius);
        // Below the top stripe the inner edge is an arc of its own, with radius less width,
        // counted from row `width`. For radius 16 and width 1, row 1 has outer 9 and inner 1 + 11
        // = 12, so three pixels are filled on either side.
        const int inner = row < width ? box.width / 2 : width + cornerInset(row - width, radius - width);
        fillSides(painter, box, row, outer, std::max(outer, inner), colour);
    }
    painter.fill({box.x, box.y + radius, width, box.height - 2 * radius}, colour);
    painter.fill({box.x + box.width - width, box.y + radius, width, box.height - 2 * radius}, colour);
}

/// Where the copies of a background picture start along one axis, so that they cover `from` to `to`.
std::vector<int> tileStarts(int start, int step, bool repeats, int from, int to) {
    if (!repeats) return {start};
    std::vector<int> starts;
    // Begins at the last copy that starts at or before `from`. The remainder is taken twice
    // because % keeps the sign of a negative difference: start 10, step 30, from 0 gives -10, then
    // 20, so copies start at -20, 10, 40. The 64-bit counter cannot wrap when `to` is near the
    // largest int.
    for (std::int64_t at = from - ((std::int64_t{from} - start) % step + step) % step;
         at < to && std::ssize(starts) <= kMostTiles; at += step)
        starts.push_back(static_cast<int>(at));
    return starts;
}

void paintBackgroundPicture(PagePainter& painter, const litehtml::background_paint& background,
                            const Ref<Texture>& picture) {
    const litehtml::size tile = background.image_size;
    const litehtml::position& area = background.clip_box;
    // The tile's sides become the step in tileStarts(), where zero would divide by zero and a
    // negative one would never reach the end.
    if (tile.width <= 0 || tile.height <= 0) return;
    const auto repeats = [&](litehtml::background_repeat axis) {
        return background.repeat == litehtml::background_repeat_repeat || background.repeat == axis;
    };
    const auto xs = tileStarts(background.position_x, tile.width,
                               repeats(litehtml::background_repeat_repeat_x), area.left(), area.right());
    const auto ys = tileStarts(background.position_y, tile.height,
                               repeats(litehtml::background_repeat_repeat_y), area.top(), area.bottom());

    // The outer copies may begin before the area or run past it, so they are cut to it.
    painter.pushClip(area);
    if (xs.size() * ys.size() > kMostTiles) {
        painter.picture(area, picture);  // so small a tile is a tint or a gradient, which stretches well
    } else {
        for (const int y : ys)
            for (const int x : xs) painter.picture({x, y, tile.width, tile.height}, picture);
    }
    painter.popClip();
}

}  // namespace

HtmlPage::HtmlPage(const std::string& html, std::string url, Size view, PageResources& resources)
    : baseUrl_(std::move(url)), view_(0, 0, pixels(view.width), pixels(view.height)), resources_(resources) {
    // The default sheet has to be in the context before the document is created from it. Creation
    // and render() both call back into this object, which works here because every member is
    // already constructed.
    context_.load_master_stylesheet(kDefaultStyle);
    document_ =
        litehtml::document::createFromUTF8(limitTableSpans(limitNesting(html)).c_str(), this, &context_);
    document_->render(view_.width);
}

Size HtmlPage::size() const {
    return {static_cast<float>(std::max(document_->width(), view_.width)),
            static_cast<float>(std::max(document_->height(), view_.height))};
}

Ref<Node> HtmlPage::paint() {
    const Ref<Node> sheet = Node::create();
    const litehtml::position all(0, 0, pixels(size().width), pixels(size().height));
    // The draw and clip callbacks dereference painter_ unchecked, so the document may be drawn
    // only between this line and the reset below. The paper goes down first, under whatever the
    // page paints.
    painter_.emplace(*sheet);
    painter_->fill(all, kPaper);
    document_->draw(0, 0, 0, &all);
    painter_.reset();
    return sheet;
}

std::string HtmlPage::linkAt(Vec2 point) const {
    const int x = pixels(point.x);
    const int y = pixels(point.y);
    const auto root = document_->root();
    // The point usually hits text or a picture inside the link, so the search climbs from the
    // innermost element to its ancestors. An <a> without href is passed over and the climb goes
    // on.
    for (auto element = root ? root->get_element_by_point(x, y, x, y) : nullptr; element;
         element = element->parent()) {
        const Text target = element->get_attr("href");
        if (target && element->get_tagName() == std::string_view("a")) return resolve(target);
    }
    return {};
}

float HtmlPage::anchorTop(const std::string& name) const {
    // An empty name must stop here: elements without id or name yield "" below and would all match
    // it.
    if (name.empty() || !document_->root()) return 0;
    for (const auto& element : document_->root()->select_all("*"))
        if (name == element->get_attr("id", "") || name == element->get_attr("name", ""))
            return static_cast<float>(element->get_placement().y);
    return 0;
}

std::string HtmlPage::resolve(Text reference, Text base) const {
    const std::string_view text = reference;
    // A bare fragment stays on the page and replaces the fragment already there: base "page#old"
    // with "#new" gives "page#new". The `base` argument plays no part in this case.
    if (text.starts_with('#')) return baseUrl_.substr(0, baseUrl_.find('#')) + reference;
    const std::size_t delimiter = text.find_first_of(":/?#");
    // A colon marks a scheme only when it comes before any slash, question mark or hash:
    // "mailto:x" has one and is returned as it is, "a/b:c" has none and is resolved.
    const bool hasScheme = delimiter != text.npos && text[delimiter] == ':';
    return hasScheme ? reference : http::resolveUrl(base && *base ? base : baseUrl_, reference);
}

void HtmlPage::set_base_url(Text base) {
    // The new base may itself be relative, so it is resolved against the current one. A null or
    // empty value changes nothing.
    if (base && *base) baseUrl_ = resolve(base);
}

int HtmlPage::get_default_font_size() const {
    // Follows the window's height, not the view's: a height of 580 gives 20 pixels. The em lengths
    // of the default sheet grow with it.
    return pixels(windowSize().height / 29);
}

void HtmlPage::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = view_.width;
    media.height = media.device_height = view_.height;
    media.color = 8;
    // Agrees with pt_to_px(), which makes 4 pixels of 3 points: 96 pixels to 72 points, one inch.
    media.resolution = 96;
}

HtmlPage::Handle HtmlPage::create_font(Text, int size, int weight, litehtml::font_style style,
                                       unsigned decoration, litehtml::font_metrics* metrics) {
    const Face light = style == litehtml::fontStyleItalic ? Face::Italic : Face::Regular;
    // Weight wins over style, as there is one face for each font: bold italic text comes out bold
    // and upright.
    const PageFont font{weight >= kBoldWeight ? Face::Bold : light,
                        static_cast<float>(std::clamp(size, 1, kLargestFont)),
                        (decoration & litehtml::font_decoration_underline) != 0,
                        (decoration & litehtml::font_decoration_linethrough) != 0};
    if (metrics) {
        metrics->height = pixels(lineHeight(font.size));
        metrics->ascent = pixels(ascent(font.size));
        // Taken as the remainder, not rounded by itself, so that ascent and descent add up to
        // exactly the height.
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = pixels(font.size / 2);
    }
    fonts_.push_back(font);
    // The size after the push is the 1-based handle, which leaves 0 to mean no font. Fonts are
    // never removed, so a handle stays valid as long as the page.
    return fonts_.size();
}

int HtmlPage::text_width(Text text, Handle handle) {
    return handle ? pixels(textWidth(text, font(handle).face, font(handle).size)) : 0;
}

void HtmlPage::draw_text(Handle, Text text, Handle handle, litehtml::web_color color,
                         const litehtml::position& box) {
    if (handle) painter_->text(box, text, font(handle), color);
}

// Numbered markers arrive as text, so this one is a bullet.
void HtmlPage::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    constexpr Text kBullet = "•";
    if (!marker.font) return;
    const int height = pixels(lineHeight(font(marker.font).size));
    // Centres the bullet's line in the marker's box: a box 30 high and a line of 20 put it 5
    // pixels down.
    const int top = marker.pos.y + (marker.pos.height - height) / 2;
    draw_text(0, kBullet, marker.font, marker.color,
              {marker.pos.x, top, text_width(kBullet, marker.font), height});
}

void HtmlPage::draw_background(Handle, const litehtml::background_paint& background) {
    if (const int radius = cornerRadius(background.border_radius, background.border_box);
        radius > 0 && sameBox(background.clip_box, background.border_box))
        fillRounded(*painter_, background.border_box, radius, background.color);
    else
        painter_->fill(background.clip_box, background.color);
    if (background.image.empty()) return;
    // No picture may be at hand, and then the colour painted above stands alone.
    if (const auto& picture =
            resources_.picture(resolve(background.image.c_str(), background.baseurl.c_str())))
        paintBackgroundPicture(*painter_, background, picture);
}

void HtmlPage::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) {
    const litehtml::border& top = borders.top;
    const auto same = [&top](const litehtml::border& side) {
        return side.width == top.width && side.style == top.style && sameColour(side.color, top.color);
    };
    const int radius = cornerRadius(borders.radius, box);
    // One rounded stroke needs four equal sides, and a width within the radius, since
    // strokeRounded() uses radius less width as its inner radius. Everything else falls through to
    // four straight strips.
    if (radius > 0 && top.width > 0 && top.width <= radius && top.style > litehtml::border_style_hidden &&
        same(borders.left) && same(borders.right) && same(borders.bottom))
        return strokeRounded(*painter_, box, radius, top.width, top.color);
    // A page may give any width, and any box: the far edges are worked out wide, so that nothing overflows.
    const std::int64_t right = std::int64_t{box.x} + box.width;
    const std::int64_t bottom = std::int64_t{box.y} + box.height;
    const auto side = [&](const litehtml::border& border, auto strip) {
        // Sides styled none or hidden are skipped; every other style, dashed and dotted too, is
        // drawn solid.
        if (border.width > 0 && border.style > litehtml::border_style_hidden)
            painter_->fill(strip(border.width), border.color);
    };
    side(borders.top, [&](int width) { return litehtml::position(box.x, box.y, box.width, width); });
    side(borders.bottom,
         [&](int width) { return litehtml::position(box.x, clampToInt(bottom - width), box.width, width); });
    // The left and right strips run the full height and come after top and bottom, so their
    // colours win in the corners.
    side(borders.left, [&](int width) { return litehtml::position(box.x, box.y, width, box.height); });
    side(borders.right,
         [&](int width) { return litehtml::position(clampToInt(right - width), box.y, width, box.height); });
}

void HtmlPage::set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) {
    // Clips to the plain rectangle and ignores the radii. Each push is undone by del_clip().
    painter_->pushClip(box);
}

void HtmlPage::load_image(Text source, Text base, bool) {
    resources_.picture(resolve(source, base));
}

void HtmlPage::get_image_size(Text source, Text base, litehtml::size& size) {
    const auto& picture = resources_.picture(resolve(source, base));
    // A missing picture counts as 0 by 0. Layout runs once, in the constructor, so one that
    // arrives later gets its natural size only in a new HtmlPage.
    const Size natural = picture ? picture->getContentSize() : Size{};
    size.width = pixels(natural.width);
    size.height = pixels(natural.height);
}

// `base` comes in as the address of the importing sheet and leaves as that of the imported one, so
// that relative addresses inside it resolve against their own sheet. For a sheet already taken in,
// `text` is left as it came.
void HtmlPage::import_css(std::string& text, const std::string& url, std::string& base) {
    // The library passes the address of @import "a.css" with its quotes.
    std::string_view address = url;
    // The length check keeps a lone quote, which is both first and last character, from being
    // stripped as a pair.
    if (address.size() >= 2 && (address.front() == '"' || address.front() == '\'') &&
        address.back() == address.front())
        address = address.substr(1, address.size() - 2);
    // Sheets may import one another in a circle, so each is taken in once.
    base = resolve(std::string(address).c_str(), base.c_str());
    if (importedSheets_.insert(base).second) text = resources_.text(base);
}

}  // namespace pelvaro::desktop

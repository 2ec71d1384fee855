#include "desktop/web/PageNesting.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace pelvaro::desktop {
namespace {

using Names = std::span<const std::string_view>;

/// Elements that never hold others.
constexpr std::string_view kVoid[] = {"area",  "base",  "basefont", "bgsound", "br",    "col",    "embed",
                                      "frame", "hr",    "image",    "img",     "input", "keygen", "link",
                                      "meta",  "param", "source",   "track",   "wbr"};
/// The parser reads what these hold as text, up to their end tag.
constexpr std::string_view kRawText[] = {"script",  "style",    "xmp",      "iframe",
                                         "noembed", "noframes", "textarea", "title"};
/// Elements whose end tag closes what is open inside them; an end tag of another kind stops at them.
constexpr std::string_view kSpecial[] = {"address",
                                         "applet",
                                         "area",
                                         "article",
                                         "aside",
                                         "base",
                                         "basefont",
                                         "bgsound",
                                         "blockquote",
                                         "body",
                                         "br",
                                         "button",
                                         "caption",
                                         "center",
                                         "col",
                                         "colgroup",
                                         "dd",
                                         "details",
                                         "dir",
                                         "div",
                                         "dl",
                                         "dt",
                                         "embed",
                                         "fieldset",
                                         "figcaption",
                                         "figure",
                                         "footer",
                                         "form",
                                         "frame",
                                         "frameset",
                                         "h1",
                                         "h2",
                                         "h3",
                                         "h4",
                                         "h5",
                                         "h6",
                                         "head",
                                         "header",
                                         "hgroup",
                                         "hr",
                                         "html",
                                         "iframe",
                                         "img",
                                         "input",
                                         "keygen",
                                         "li",
                                         "link",
                                         "listing",
                                         "main",
                                         "marquee",
                                         "menu",
                                         "meta",
                                         "nav",
                                         "noembed",
                                         "noframes",
                                         "noscript",
                                         "object",
                                         "ol",
                                         "p",
                                         "param",
                                         "plaintext",
                                         "pre",
                                         "script",
                                         "section",
                                         "select",
                                         "source",
                                         "style",
                                         "summary",
                                         "table",
                                         "tbody",
                                         "td",
                                         "template",
                                         "textarea",
                                         "tfoot",
                                         "th",
                                         "thead",
                                         "title",
                                         "tr",
                                         "track",
                                         "ul",
                                         "wbr",
                                         "xmp",
                                         "foreignobject",
                                         "desc",
                                         "mi",
                                         "mo",
                                         "mn",
                                         "ms",
                                         "mtext",
                                         "annotation-xml"};
/// Where the search for an open element stops, for most end tags.
constexpr std::string_view kScope[] = {"applet", "caption",  "html",          "table", "td", "th", "marquee",
                                       "object", "template", "foreignobject", "desc",  "mi", "mo", "mn",
                                       "ms",     "mtext",    "annotation-xml"};
constexpr std::string_view kTableScope[] = {"html", "table", "template"};
/// A start tag of these closes an open paragraph.
constexpr std::string_view kClosesParagraph[] = {
    "address", "article",   "aside",    "blockquote", "center",  "details", "dialog", "dir",
    "div",     "dl",        "fieldset", "figcaption", "figure",  "footer",  "form",   "h1",
    "h2",      "h3",        "h4",       "h5",         "h6",      "header",  "hgroup", "hr",
    "li",      "dd",        "dt",       "listing",    "main",    "menu",    "nav",    "ol",
    "p",       "plaintext", "pre",      "section",    "summary", "ul",      "xmp"};
constexpr std::string_view kHeadings[] = {"h1", "h2", "h3", "h4", "h5", "h6"};
constexpr std::string_view kTableParts[] = {"caption", "col", "colgroup", "tbody", "td",
                                            "tfoot",   "th",  "thead",    "tr"};
constexpr std::string_view kRowGroups[] = {"tbody", "thead", "tfoot"};
/// The parser keeps one of each and only merges a second one's attributes.
constexpr std::string_view kDocument[] = {"html", "head", "body"};
/// What stops the search for an open paragraph or button, for a list item, and for the parts of a table.
constexpr std::string_view kButtonScope[] = {"button"};
constexpr std::string_view kListScope[] = {"ol", "ul"};
constexpr std::string_view kTemplateScope[] = {"html", "template"};
/// What an open list item or definition may hold and still be closed by the next one.
constexpr std::string_view kItemHolders[] = {"address", "div", "p"};
/// How far down the open elements a search looks: the kept ones and a few above them. What lies further is
/// taken as not open, so that no search takes longer than the limit on depth.
constexpr int kFarthestSearch = 2 * kDeepestElement + 16;

bool isOneOf(std::string_view name, Names names) {
    return std::ranges::find(names, name) != names.end();
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The first `largest` bytes of `text`, without a character cut in two.
std::string_view cut(std::string_view text, std::size_t largest) {
    if (text.size() <= largest) return text;
    std::size_t end = largest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

struct Tag {
    std::string name;
    /// The tag as written, from `<` to `>`.
    std::string_view text;
    bool closing = false;
    bool selfClosing = false;
};

/// Reads a page as the parser's tokenizer does, as far as finding where tags begin and end goes.
class Tokens {
public:
    explicit Tokens(std::string_view html) : html_(html) {}

    bool done() const { return at_ >= html_.size(); }
    /// Text up to the next tag, comment or declaration; empty when one starts here.
    std::string_view text() {
        const std::size_t start = at_;
        while (at_ < html_.size() && !startsMarkup(at_)) ++at_;
        return html_.substr(start, at_ - start);
    }
    /// A comment, a declaration or a processing instruction, which nest nothing.
    std::optional<std::string_view> other(bool foreign) {
        const std::string_view here = html_.substr(at_);
        if (here.starts_with("<!--")) return take(commentEnd());
        if (foreign && here.starts_with("<![CDATA[")) {
            const std::size_t end = html_.find("]]>", at_);
            return take(end == html_.npos ? html_.size() : end + 3);
        }
        if (here.starts_with("<!") || here.starts_with("<?") || (here.starts_with("</") && !isEndTag())) {
            const std::size_t end = html_.find('>', at_);
            return take(end == html_.npos ? html_.size() : end + 1);
        }
        return std::nullopt;
    }
    /// The tag that starts here; none when it runs to the end of the page, which the parser drops.
    std::optional<Tag> tag() {
        const std::size_t start = at_;
        Tag tag;
        std::size_t i = at_ + 1;
        if (html_[i] == '/') {
            tag.closing = true;
            ++i;
        }
        while (i < html_.size() && !isSpace(html_[i]) && html_[i] != '/' && html_[i] != '>')
            tag.name += lower(html_[i++]);
        const std::optional<std::size_t> end = attributesEnd(i, tag.selfClosing);
        if (!end) {
            at_ = html_.size();
            return std::nullopt;
        }
        at_ = *end + 1;
        tag.text = html_.substr(start, at_ - start);
        return tag;
    }
    /// What an element of raw text holds, up to its end tag, which is left to read.
    std::string_view rawText(std::string_view name) {
        const std::size_t start = at_;
        for (std::size_t close = html_.find("</", at_); close != html_.npos;
             close = html_.find("</", close + 2)) {
            const std::string_view after = html_.substr(close + 2);
            if (after.size() < name.size()) break;
            const bool named = std::ranges::equal(after.substr(0, name.size()), name,
                                                  [](char a, char b) { return lower(a) == b; });
            if (named && (after.size() == name.size() || isSpace(after[name.size()]) ||
                          after[name.size()] == '/' || after[name.size()] == '>')) {
                at_ = close;
                return html_.substr(start, close - start);
            }
        }
        at_ = html_.size();
        return html_.substr(start);
    }
    std::string_view rest() { return take(html_.size()); }

private:
    bool startsMarkup(std::size_t i) const {
        if (html_[i] != '<' || i + 1 >= html_.size()) return false;
        const char next = html_[i + 1];
        return isLetter(next) || next == '!' || next == '?' || next == '/';
    }
    bool isEndTag() const {
        return at_ + 2 < html_.size() && html_[at_ + 1] == '/' && isLetter(html_[at_ + 2]);
    }
    /// Just past the comment that starts here. Like the parser, it takes "--!>" and an early ">" as its end.
    std::size_t commentEnd() const {
        const std::size_t body = at_ + 4;
        if (html_.substr(body).starts_with(">")) return body + 1;
        if (html_.substr(body).starts_with("->")) return body + 2;
        for (std::size_t dashes = html_.find("--", body); dashes != html_.npos;
             dashes = html_.find("--", dashes + 1)) {
            const std::string_view after = html_.substr(dashes + 2);
            if (after.starts_with(">")) return dashes + 3;
            if (after.starts_with("!>")) return dashes + 4;
        }
        return html_.size();
    }
    /// Where the attributes that start at `i` end with '>', read by the states of the parser's tokenizer, in
    /// which a quote only opens a value after '='.
    std::optional<std::size_t> attributesEnd(std::size_t i, bool& selfClosing) const {
        const std::size_t size = html_.size();
        const auto skipSpace = [&] {
            while (i < size && isSpace(html_[i])) ++i;
        };
        while (true) {
            skipSpace();
            if (i >= size) return std::nullopt;
            if (html_[i] == '>') return i;
            if (html_[i] == '/') {
                selfClosing = i + 1 < size && html_[i + 1] == '>';
                ++i;
                continue;
            }
            // A name, of which '=' may be the first letter.
            ++i;
            while (i < size && !isSpace(html_[i]) && html_[i] != '/' && html_[i] != '>' && html_[i] != '=')
                ++i;
            skipSpace();
            if (i >= size || html_[i] != '=') continue;
            ++i;
            skipSpace();
            if (i >= size) return std::nullopt;
            if (html_[i] == '"' || html_[i] == '\'') {
                const std::size_t close = html_.find(html_[i], i + 1);
                if (close == html_.npos) return std::nullopt;
                i = close + 1;
            } else {
                while (i < size && !isSpace(html_[i]) && html_[i] != '>') ++i;
            }
        }
    }
    std::string_view take(std::size_t end) {
        const std::string_view taken = html_.substr(at_, end - at_);
        at_ = end;
        return taken;
    }

    std::string_view html_;
    std::size_t at_ = 0;
};

/// What an open element is to the searches through the open elements.
enum Kind : unsigned {
    kSpecialKind = 1,
    /// Where most searches stop.
    kScopeKind = 2,
    kButtonKind = 4,
    kListKind = 8,
    kTableScopeKind = 16,
    kTemplateScopeKind = 32,
    kItemHolderKind = 64,
};

unsigned kindsOf(std::string_view name) {
    const auto kind = [&](Names names, Kind kind) { return isOneOf(name, names) ? unsigned{kind} : 0u; };
    return kind(kSpecial, kSpecialKind) | kind(kScope, kScopeKind) | kind(kButtonScope, kButtonKind) |
           kind(kListScope, kListKind) | kind(kTableScope, kTableScopeKind) |
           kind(kTemplateScope, kTemplateScopeKind) | kind(kItemHolders, kItemHolderKind);
}

/// Follows the elements that are open, as the parser would, and writes the page out again within the limits.
class Nesting {
public:
    explicit Nesting(std::size_t size) { out_.reserve(size + size / 8); }

    void text(std::string_view text) { out_ += text; }
    /// Text of the page outside any tag. A '<' in it starts no tag where it stands, but with a tag that is
    /// dropped after it, it could start one with the text that follows; written as "&lt;", it stays text.
    void data(std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t less = std::min(text.find('<', at), text.size());
            out_ += text.substr(at, less - at);
            if (less < text.size()) out_ += "&lt;";
            at = less + 1;
        }
    }
    /// Whether the element that the tag opens was kept.
    bool open(const Tag& tag);
    void close(const Tag& tag);
    std::string finish() {
        closeFrom(0);
        return std::move(out_);
    }

    bool inForeignContent() const { return count("svg") + count("math") > 0; }

private:
    struct Element {
        std::string name;
        unsigned kinds;
        bool kept;
    };

    int count(const std::string& name) const {
        const auto found = openNames_.find(name);
        return found == openNames_.end() ? 0 : found->second;
    }
    /// The place of the nearest open element named one of `names`, if no element of the kinds `stop` (but
    /// not of the kinds `except`) lies before it.
    std::optional<std::size_t> find(std::initializer_list<std::string> names, unsigned stop,
                                    unsigned except = 0) const {
        if (std::ranges::none_of(names, [&](const std::string& name) { return count(name) > 0; }))
            return std::nullopt;
        const std::size_t farthest = open_.size() - std::min<std::size_t>(open_.size(), kFarthestSearch);
        for (std::size_t i = open_.size(); i > farthest; --i) {
            const Element& element = open_[i - 1];
            if (std::ranges::find(names, element.name) != names.end()) return i - 1;
            if ((element.kinds & stop) != 0 && (element.kinds & except) == 0) return std::nullopt;
        }
        return std::nullopt;
    }
    /// Closes the element at `place` and every one inside it.
    void closeFrom(std::size_t place);
    void closeFrom(std::optional<std::size_t> place) {
        if (place) closeFrom(*place);
    }
    void closeInside(std::optional<std::size_t> place) {
        if (place) closeFrom(*place + 1);
    }
    void closeImplied(const std::string& name);
    bool mayKeep(const std::string& name) const;

    std::vector<Element> open_;
    std::unordered_map<std::string, int> openNames_;
    int kept_ = 0;
    int keptTables_ = 0;
    std::string out_;
};

void Nesting::closeFrom(std::size_t place) {
    while (open_.size() > place) {
        const Element& element = open_.back();
        if (element.kept) {
            out_ += "</" + element.name + ">";
            --kept_;
            keptTables_ -= element.name == "table";
        }
        --openNames_[element.name];
        open_.pop_back();
    }
}

// The end tags that the parser would imply before this start tag, for the elements that pages often leave
// open.
void Nesting::closeImplied(const std::string& name) {
    if (name == "li") closeFrom(find({"li"}, kSpecialKind, kItemHolderKind));
    if (name == "dd" || name == "dt") closeFrom(find({"dd", "dt"}, kSpecialKind, kItemHolderKind));
    if (isOneOf(name, kClosesParagraph)) closeFrom(find({"p"}, kScopeKind | kButtonKind));
    if (isOneOf(name, kHeadings) && !open_.empty() && isOneOf(open_.back().name, kHeadings))
        closeFrom(open_.size() - 1);
    if (name == "td" || name == "th") {
        if (const auto cell = find({"td", "th"}, kTableScopeKind)) {
            closeFrom(*cell);
        } else {
            closeInside(find({"tr"}, kTableScopeKind));
        }
    }
    if (name == "tr") closeInside(find({"tbody", "thead", "tfoot", "table"}, kTemplateScopeKind));
    if (isOneOf(name, kRowGroups) || name == "caption" || name == "colgroup")
        closeInside(find({"table"}, kTemplateScopeKind));
    if (name == "a" || name == "nobr") closeFrom(find({name}, kSpecialKind));
    if (name == "button") closeFrom(find({"button"}, kScopeKind));
    if ((name == "option" || name == "optgroup") && !open_.empty() && open_.back().name == "option")
        closeFrom(open_.size() - 1);
    if (name == "optgroup" && !open_.empty() && open_.back().name == "optgroup") closeFrom(open_.size() - 1);
}

bool Nesting::mayKeep(const std::string& name) const {
    if (kept_ >= kDeepestElement) return false;
    if (name == "table") return keptTables_ < kDeepestTable;
    if (isOneOf(name, kTableParts)) {
        // The rows and cells of a table that was not kept would otherwise split the cells around it.
        const auto table = find({"table"}, 0);
        return !table || open_[*table].kept;
    }
    return true;
}

bool Nesting::open(const Tag& tag) {
    const std::string& name = tag.name;
    const bool leaf = isOneOf(name, kVoid) || (tag.selfClosing && inForeignContent());
    // Outside a table the parser drops its rows and cells, so they hold nothing.
    const bool stray = isOneOf(name, kTableParts) && count("table") == 0;
    if (isOneOf(name, kDocument) || leaf || stray) {
        out_ += tag.text;
        return true;
    }
    closeImplied(name);
    const bool kept = mayKeep(name);
    open_.push_back({name, kindsOf(name), kept});
    ++openNames_[name];
    if (kept) {
        out_ += tag.text;
        ++kept_;
        keptTables_ += name == "table";
    }
    return kept;
}

void Nesting::close(const Tag& tag) {
    const std::string& name = tag.name;
    std::optional<std::size_t> place;
    if (isOneOf(name, kDocument)) {
        place = std::nullopt;
    } else if (name == "li") {
        place = find({name}, kScopeKind | kListKind);
    } else if (name == "p" || name == "button") {
        place = find({name}, kScopeKind | kButtonKind);
    } else if (isOneOf(name, kTableParts) || name == "table") {
        place = find({name}, kTableScopeKind);
    } else if (isOneOf(name, kSpecial)) {
        place = find({name}, kScopeKind);
    } else {
        place = find({name}, kSpecialKind);
    }
    if (place) {
        closeFrom(*place);
    } else {
        // The parser makes a line break of </br> and an empty paragraph of a </p> with none open; it drops
        // the rest, and the end of the body or the document closes nothing.
        out_ += tag.text;
    }
}

}  // namespace

std::string limitNesting(std::string_view html) {
    html = cut(html, kLargestPage);
    Tokens tokens(html);
    Nesting nesting(html.size());
    while (!tokens.done()) {
        nesting.data(tokens.text());
        if (tokens.done()) break;
        if (const auto other = tokens.other(nesting.inForeignContent())) {
            nesting.text(*other);
            continue;
        }
        const std::optional<Tag> tag = tokens.tag();
        if (!tag) break;
        if (tag->closing) {
            nesting.close(*tag);
            continue;
        }
        if (tag->name == "plaintext" && !nesting.inForeignContent()) {
            if (nesting.open(*tag)) nesting.text(tokens.rest());
            break;
        }
        const bool raw = isOneOf(tag->name, kRawText) && !nesting.inForeignContent();
        const bool kept = nesting.open(*tag);
        if (raw) {
            // Kept or not, what it holds is no text of the page.
            const std::string_view inside = tokens.rawText(tag->name);
            if (kept) nesting.text(inside);
        }
    }
    return nesting.finish();
}

}  // namespace pelvaro::desktop

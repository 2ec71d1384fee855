/*
 * A text field that keeps its text as UTF-8 and marks places in it by byte offsets. The selection
 * lies between caret_ and mark_, and is empty when they are equal. Typed, pasted and deleted text
 * goes through replaceSelection, which filters it, and then through moveCaret to refresh, which
 * lays out the label, the caret and the selection again from the current state. Input holds which
 * box has the focus, and one box gives it up before another takes it.
 */
#include "engine/EditBox.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"

namespace pelvaro {
namespace {

constexpr float kPadding = 6;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.53f;
constexpr Color kSelectionColor{70, 130, 220, 140};

void notify(const Callback& callback) {
    if (callback) callback();
}

/// Where the byte `offset` of the laid-out text stands, measured from the top left.
Vec2 pointIn(const TextLayout& layout, std::size_t offset) {
    // The line before the first one that starts after the offset is the line that holds it: with
    // lines at 0, 6 and 12, offset 8 finds 12 and steps back to 6. This needs a first line that
    // starts at 0.
    const auto& line = *(std::ranges::upper_bound(layout.lines(), offset, {}, &TextLayout::Line::offset) - 1);
    const std::string_view before = std::string_view(line.text).substr(0, offset - line.offset);
    return line.corner + Vec2{textWidth(before, layout.style().face, layout.style().size), 0};
}

}  // namespace

EditBox::EditBox(Size size, const std::string& background) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    if (!background.empty()) add(Scale9Sprite::create(background, size)).centered().z(-1);
    window_ = add(Node::create()).at(kPadding, 0).z(1);
    window_->setClipping(true);
    page_ = window_->add(Node::create());
    selection_ = page_->add(Node::create());
    label_ = page_->add(Label::create("", 0.6f * size.height)).anchor(0, 1);
    caretBar_ = page_->add(LayerColor::create(textColor_));
    refresh();
}

Ref<EditBox> EditBox::create(Size size, const std::string& background) {
    return make<EditBox>(size, background);
}

// Unlike typing, this neither filters the text nor calls changed_.
void EditBox::setText(std::string text) {
    text_ = std::move(text);
    composition_.clear();
    moveCaret(text_.size(), false);
}

void EditBox::setPlaceHolder(std::string text) {
    placeholder_ = std::move(text);
    refresh();
}

void EditBox::setFontSize(float size) {
    if (size == label_->getFontSize()) return;
    label_->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(Color color) {
    textColor_ = color;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void EditBox::setInputMode(InputMode mode) {
    mode_ = mode;
    refresh();
}

void EditBox::setPassword(bool masked) {
    masked_ = masked;
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) unfocus();
}

bool EditBox::hasFocus() const {
    return isRunning() && Input::getInstance().getFocus() == this;
}

void EditBox::focus() {
    if (takeFocus()) notify(began_);
}

void EditBox::regainFocus() {
    takeFocus();
}

bool EditBox::takeFocus() {
    Input& input = Input::getInstance();
    if (!enabled_ || input.getFocus() == this) return false;
    // The other box settles its composition and calls its ended_ before the focus moves here.
    if (EditBox* other = input.getFocus()) other->unfocus();
    input.setFocus(this);
    moveCaret(text_.size(), false);
    return true;
}

void EditBox::unfocus() {
    if (Input::getInstance().getFocus() != this) return;
    Input::getInstance().setFocus(nullptr);
    // Half-composed text is kept as if typed. It is taken out of composition_ first, or the
    // refresh within would show it twice.
    if (!composition_.empty()) replaceSelection(std::exchange(composition_, {}));
    moveCaret(caret_, false);
    if (isRunning()) notify(ended_);
}

void EditBox::onEnter() {
    Input::getInstance().watch(*this);
}

void EditBox::onExit() {
    unfocus();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !containsPoint(touch.location)) return false;
    if (hasFocus()) moveCaret(offsetAt(touch.location), false);
    return true;
}

void EditBox::onTouchMoved(const Touch& touch) {
    if (hasFocus()) moveCaret(offsetAt(touch.location), true);
}

void EditBox::onTouchEnded(const Touch& touch) {
    // A box that already has the focus is left alone here, so the caret stays where the touch put
    // it.
    if (containsPoint(touch.location)) focus();
}

void EditBox::onTextInput(const TextInput& input) {
    using Kind = TextInput::Kind;
    // With a selection, an arrow goes to its edge instead of one character on: from 2 to 5, Left
    // gives 2 and Right gives 5.
    const bool collapses = caret_ != mark_ && !input.selecting;
    switch (input.kind) {
        case Kind::Insert: composition_.clear(); return replaceSelection(input.text);
        // Text still being composed is only shown; text_ does not change and changed_ is not
        // called.
        case Kind::Compose: composition_ = input.text; return refresh();
        case Kind::Backspace:
            if (caret_ == mark_) mark_ = utf8::previous(text_, caret_);
            return replaceSelection({});
        case Kind::Delete:
            if (caret_ == mark_) mark_ = utf8::next(text_, caret_);
            return replaceSelection({});
        case Kind::Left:
            return moveCaret(collapses ? std::min(caret_, mark_) : utf8::previous(text_, caret_),
                             input.selecting);
        case Kind::Right:
            return moveCaret(collapses ? std::max(caret_, mark_) : utf8::next(text_, caret_),
                             input.selecting);
        case Kind::Home: return moveCaret(0, input.selecting);
        case Kind::End: return moveCaret(text_.size(), input.selecting);
        case Kind::Enter:
            if (mode_ == InputMode::MultiLine) return replaceSelection("\n");
            unfocus();
            return notify(returned_);
        case Kind::Tab:
            if (EditBox* next = Input::getInstance().nextField()) next->focus();
            return;
        case Kind::SelectAll: mark_ = 0; return moveCaret(text_.size(), true);
        case Kind::Copy: return copySelection();
        case Kind::Cut: copySelection(); return replaceSelection({});
        case Kind::Paste: return replaceSelection(clipboard::text());
    }
}

void EditBox::copySelection() const {
    const auto [from, to] = std::minmax(caret_, mark_);
    if (!masked_ && !sensitive_ && from != to) clipboard::setText(text_.substr(from, to - from));
}

void EditBox::replaceSelection(std::string_view text) {
    const std::string before = text_;
    const std::size_t from = std::min(caret_, mark_);
    text_.erase(from, std::max(caret_, mark_) - from);

    std::string accepted;
    int length = utf8::length(text_);
    // The limit counts characters, not bytes, once the selection is gone; 0 or less means none.
    // With a limit of 5, "abcd" with "b" selected has room for two, so "xyz" gives "axycd". decode
    // moves the offset on, so refused characters are passed over too.
    for (std::size_t offset = 0; offset < text.size() && (maxLength_ <= 0 || length < maxLength_);) {
        const char32_t character = utf8::decode(text, offset);
        const bool allowed = mode_ == InputMode::Numeric
                                 ? character >= '0' && character <= '9'
                                 : character >= ' ' || (character == '\n' && mode_ == InputMode::MultiLine);
        if (!allowed) continue;
        utf8::append(accepted, character);
        ++length;
    }
    text_.insert(from, accepted);
    moveCaret(from + accepted.size(), false);
    // Called last, with text and caret in place, and not when the edit changed nothing.
    if (text_ != before) notify(changed_);
}

void EditBox::moveCaret(std::size_t offset, bool selecting) {
    // The offset must lie on a character boundary of text_. While selecting, mark_ stays behind
    // and the range between them grows or shrinks.
    caret_ = offset;
    if (!selecting) mark_ = offset;
    refresh();
}

std::string EditBox::shown(std::string_view text) const {
    if (!masked_) return std::string(text);
    std::string dots;
    // A dot takes three bytes, so offset 2 in a masked "abc" is 6 in the shown text; caretPoint
    // and offsetAt convert by measuring the shown prefix.
    for (int count = utf8::length(text); count > 0; --count) dots += "•";
    return dots;
}

Vec2 EditBox::caretPoint(std::size_t offset) const {
    const std::size_t before = shown(std::string_view(text_).substr(0, offset)).size();
    return pointIn(TextLayout(label_->getString(), label_->getStyle()),
                   before + (offset == caret_ ? shown(composition_).size() : 0));
}

std::size_t EditBox::offsetAt(Vec2 world) const {
    const TextLayout layout(label_->getString(), label_->getStyle());
    const Vec2 local = page_->convertToNodeSpace(world);
    const float step = lineHeight(label_->getFontSize());
    const auto distance = [&](std::size_t offset) {
        const Vec2 point = pointIn(layout, shown(std::string_view(text_).substr(0, offset)).size());
        // Pairs compare by height first, so the nearest line wins, then the nearest place on it.
        // The point's y runs down and the local y up, hence the sum: a line at 20 with a step of
        // 20 has its middle at 30, and a touch at -28 is 2 away.
        return std::pair(std::abs(point.y + step / 2 + local.y), std::abs(point.x - local.x));
    };
    std::size_t nearest = text_.size();
    auto least = distance(nearest);
    for (std::size_t offset = 0; offset < text_.size(); offset = utf8::next(text_, offset)) {
        if (const auto own = distance(offset); own < least) std::tie(nearest, least) = std::pair(offset, own);
    }
    return nearest;
}

// The page's origin is the text's top-left corner; it slides behind the window to keep the caret in view.
void EditBox::refresh() {
    const bool focused = Input::getInstance().getFocus() == this;
    const bool multiLine = mode_ == InputMode::MultiLine;
    const Size room{getContentSize().width - 2 * kPadding, getContentSize().height};
    const float step = lineHeight(label_->getFontSize());
    const std::string typed = shown(text_.substr(0, caret_) + composition_ + text_.substr(caret_));
    window_->setContentSize(room);
    label_->setDimensions({multiLine ? room.width - kCaretWidth : 0, 0});
    label_->setString(typed.empty() ? placeholder_ : typed);
    label_->setColor(typed.empty() ? placeholderColor_ : textColor_);

    // Read after the label is set, since caretPoint measures its string. Without the focus it is
    // zero, which slides the page back to its start.
    const Vec2 caret = focused ? caretPoint(caret_) : Vec2{};
    // In a room 100 high with lines of 20, a caret at y 40 leaves the top at 94; at y 100 the top
    // rises to 126, and the caret's line ends 6 above the bottom. A single line is centred.
    const float top =
        multiLine ? std::max(room.height - kPadding, caret.y + step + kPadding) : (room.height + step) / 2;
    // With a room of 200 and the caret at 250, the page moves to -52 and the caret ends at the
    // right edge; while the caret fits, the page stays at 0.
    page_->setPosition(std::min(0.0f, room.width - kCaretWidth - caret.x), top);
    caretBar_->setContentSize({kCaretWidth, step});
    place(caretBar_).at(caret.x, -caret.y - step).color(textColor_).visible(focused);
    // Starting the blink anew keeps the caret visible right after each change.
    caretBar_->unscheduleAll();
    if (focused)
        caretBar_->schedule("blink", kBlinkSeconds,
                            [this] { caretBar_->setVisible(!caretBar_->isVisible()); });
    showSelection();
}

void EditBox::showSelection() {
    selection_->removeAllChildren();
    if (caret_ == mark_) return;
    const float step = lineHeight(label_->getFontSize());
    const Vec2 from = caretPoint(std::min(caret_, mark_));
    const Vec2 to = caretPoint(std::max(caret_, mark_));
    // Rounded because the heights are floats: a difference of 40 at a step of 20 gives 2, so three
    // bars. The first begins at the selection's start, the last stops at its end, and one between
    // spans the label.
    const long lastLine = std::lround((to.y - from.y) / step);
    for (long line = 0; line <= lastLine; ++line) {
        const float left = line == 0 ? from.x : 0;
        const float right = line == lastLine ? to.x : label_->getContentSize().width;
        selection_->add(LayerColor::create(kSelectionColor, {right - left, step}))
            .at(left, -from.y - step * static_cast<float>(line + 1));
    }
}

}  // namespace pelvaro

/*
 * Lays out one message as a label, or as the sender's label with a picture when the whole text is
 * an emoticon's code. Either way height_ ends up as the room that the box gives the line.
 */
#include "table/chat/ChatText.h"

#include "core/session/model/Format.h"
#include "table/chat/ChatPhrases.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr std::size_t kMaxShownBytes = 60;
constexpr float kLineGap = 2;

/// A character that the limit would split is left out whole.
std::string cutToShownLength(const std::string& text) {
    if (text.size() <= kMaxShownBytes) return text;
    // If a three-byte letter fills bytes 59 to 61, end steps back from 60 to 59 and the letter is
    // dropped.
    std::size_t end = kMaxShownBytes;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (end > 0 && continuesCharacter(text[end])) --end;
    return text.substr(0, end);
}

}  // namespace

ChatText::ChatText(const std::string& name, const std::string& text, float width)
    : fontSize_(ui::height(0.045f)) {
    // Must come before the margin, which would otherwise be negative.
    if (width == kScreenWide) width = ui::width();
    const float margin = 0.025f * width;

    if (const auto emoticon = chat::findEmoticon(text)) {
        const Label& sender = insertLabel(name + ": ", margin, 0);
        // The picture reaches from 1.5 font sizes below the origin to 0.3 above it.
        ui::picture(*this, getEmotionFileName(*emoticon))
            .fitHeight(1.8f * fontSize_)
            .anchor(0, 0)
            .at(margin + sender.getContentSize().width, -1.5f * fontSize_);
        height_ = 1.7f * fontSize_ + kLineGap;
    } else {
        const Label& line = insertLabel(name + ": " + cutToShownLength(text), margin, 0, 0.95f * width);
        height_ = line.getContentSize().height + kLineGap;
    }
}

Ref<ChatText> ChatText::create(const std::string& name, const std::string& text, float width) {
    return make<ChatText>(name, text, width);
}

Label& ChatText::insertLabel(std::string text, float x, float y, float wrapWidth) {
    return *ui::paragraph(*this, std::move(text), fontSize_, wrapWidth, Align::Left).anchor(0, 1).at(x, y);
}

}  // namespace pelvaro

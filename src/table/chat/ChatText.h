#pragma once

#include "engine/Label.h"

namespace pelvaro {

/// One message of the chat box: the sender's name and the text or its emoticon. It hangs below its origin.
class ChatText : public Node {
public:
    static constexpr float kScreenWide = -1;

    ChatText(const std::string& name, const std::string& text, float width);
    static Ref<ChatText> create(const std::string& name, const std::string& text, float width = kScreenWide);

    /// How much of the box the line takes.
    float getHeight() const { return height_; }

private:
    /// Adds a label that hangs from (x, y).
    Label& insertLabel(std::string text, float x, float y, float wrapWidth = 0);

    float fontSize_;
    float height_ = 0;
};

}  // namespace pelvaro

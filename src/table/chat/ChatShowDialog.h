#pragma once

#include <deque>

#include "engine/Sprite.h"

namespace pelvaro {

class ChatText;

/// The table's last few messages, in a box that slides down from the top of the screen. It is down while it
/// is pinned or a timed show runs.
class ChatShowDialog : public Node {
public:
    ChatShowDialog();
    static Ref<ChatShowDialog> create() { return make<ChatShowDialog>(); }

    void addChat(const std::string& name, const std::string& text);
    void showChatDialog(bool pinned);
    void showChatDialogTemporary(float seconds);
    void showBackground(bool visible) { background_->setVisible(visible); }
    /// For a table that is turned a quarter turn.
    void updateChatDialogToPortraitScreen();

private:
    void onShowTimeUp();
    void setDialogVisible(bool visible);
    void hangFrom(float top);

    std::deque<Ref<ChatText>> lines_;
    Ref<Sprite> background_;
    Vec2 shownPosition_;
    Vec2 hiddenPosition_;
    bool pinned_ = false;
    bool shownForAWhile_ = false;
};

}  // namespace pelvaro

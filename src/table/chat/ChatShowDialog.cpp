/*
 * Stacks messages upward in a box that slides between two places set by hangFrom. pinned_ and
 * shownForAWhile_ are kept apart, so unpinning during a timed show leaves the box down until the
 * time is up.
 */
#include "table/chat/ChatShowDialog.h"

#include "table/chat/ChatText.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr std::size_t kMaxLines = 7;
constexpr float kSlideSeconds = 0.4f;
/// Over the layer in which messages are written.
constexpr int kBoxZ = 970;

Size boxSize() {
    return {ui::height(0.8f), ui::height(0.4f)};
}

}  // namespace

ChatShowDialog::ChatShowDialog() {
    const Size box = boxSize();
    background_ =
        ui::picture(*this, "chat_dialog_bg.png").stretch(box.width, box.height).anchor(0, 0).opacity(160);
    setZOrder(kBoxZ);
    hangFrom(ui::height());
}

void ChatShowDialog::updateChatDialogToPortraitScreen() {
    // Turned about the window's middle, the table reaches half the width above it: up to 1300 in a
    // window 1600 by 1000.
    hangFrom((ui::height() + ui::width()) / 2);
}

void ChatShowDialog::hangFrom(float top) {
    const float x = (ui::width() - boxSize().width) / 2;
    shownPosition_ = {x, top - boxSize().height};
    // A strip of 0.02 of the window's height stays in view.
    hiddenPosition_ = {x, top - ui::height(0.02f)};
    setPosition(hiddenPosition_);
}

void ChatShowDialog::addChat(const std::string& name, const std::string& text) {
    if (lines_.size() == kMaxLines) {
        lines_.front()->removeFromParent();
        lines_.pop_front();
    }
    lines_.push_back(
        add(ChatText::create(name, text, boxSize().width)).at(ui::height(0.02f), ui::height(0.04f)));
    // A line hangs below its origin, so raising the new one by its own height stands it on the
    // base, while the older ones move up to make room.
    const float rise = lines_.back()->getHeight();
    for (const auto& line : lines_) line->setPositionY(line->getPositionY() + rise);
}

void ChatShowDialog::showChatDialog(bool pinned) {
    pinned_ = pinned;
    setDialogVisible(pinned_ || shownForAWhile_);
}

void ChatShowDialog::showChatDialogTemporary(float seconds) {
    shownForAWhile_ = true;
    setDialogVisible(true);
    scheduleOnce("show", seconds, [this] { onShowTimeUp(); });
}

void ChatShowDialog::onShowTimeUp() {
    shownForAWhile_ = false;
    setDialogVisible(pinned_);
}

void ChatShowDialog::setDialogVisible(bool visible) {
    // Two slides at once would pull the box both ways.
    stopAllActions();
    runAction(act::moveTo(kSlideSeconds, visible ? shownPosition_ : hiddenPosition_));
}

}  // namespace pelvaro

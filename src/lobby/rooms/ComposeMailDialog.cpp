/*
 * Lays out three text boxes and two buttons, then sends the mail once all three boxes hold text.
 * Before sending, the dialog registers with the running screen, which takes the server's answer
 * and can report a failure back into the toast.
 */
#include "lobby/rooms/ComposeMailDialog.h"

#include <cmath>

#include "core/net/requests/SocialRequests.h"
#include "engine/Director.h"
#include "ui/Ui.h"
#include "ui/kit/CMEditBox.h"
#include "ui/screen/BaseScene.h"

namespace pelvaro {

ComposeMailDialog::ComposeMailDialog(const std::string& recipient, const std::string& title,
                                     const std::string& body)
    : BaseDialog(kStandardPanel, ui::height(1.05f), ui::height(0.7f)) {
    // A stray tap beside the panel must not throw away a half-written mail.
    setCloseOnOutsideTouch(false);
    toast_ = add(BitmapToast::create()).at(ui::point(0.5f, 0.9f));

    const Rect panel = getPanel();
    // An eighth of the panel is the unit of the layout. The boxes take 1 + 1 + 3.5 lines and the
    // three gaps 0.2 each, 6.1 in all, which leaves 1.9 lines for the buttons.
    const float line = panel.height / 8;
    float top = panel.maxY();
    const auto addBox = [&](const char* placeholder, const std::string& text, float height, int maxLength) {
        auto box = HMQCommon::CMEditBox::create({0.95f * panel.width, height}, "editbox_bg.png",
                                                std::floor(line / 2), placeholder, colors::kGray, text);
        box->setMaxLength(maxLength);
        // Moves down by the gap and the box, so the boxes must be added from top to bottom.
        top -= line / 5 + height;
        add(box).at(panel.center().x, top + height / 2);
        return box;
    };
    recipient_ = addBox("Tên người nhận", recipient, line, 20);
    title_ = addBox("Tiêu đề", title, line, 30);
    body_ = addBox("Nội dung", body, 3.5f * line, 200);
    body_->setInputMode(EditBox::InputMode::MultiLine);
    recipient_->setReturnCallback([this] { title_->focus(); });
    title_->setReturnCallback([this] { body_->focus(); });

    const auto addAnswer = [&](const char* caption, float offset, Callback onPress) {
        auto button = addButton(caption, offset, std::move(onPress));
        // Overrides the height that addButton() chose, measuring from the panel's lower edge
        // instead.
        button->setPositionY(panel.y + 0.7f * button->getHeight());
    };
    addAnswer("Gửi", -0.7f, [this] { sendCallback(); });
    addAnswer("Thôi", 0.7f, [this] { cancelCallback(); });
}

void ComposeMailDialog::sendCallback() {
    const auto complain = [this](const char* text) { toast_->setText(text, 1, 5); };
    // Checked from top to bottom; the first empty box gives the complaint and nothing is sent.
    if (recipient_->getText().empty()) return complain("Chưa nhập tên người nhận!");
    if (title_->getText().empty()) return complain("Chưa nhập tiêu đề!");
    if (body_->getText().empty()) return complain("Chưa nhập nội dung!");

    // Taken now, because the dialog has no parent any more if it is removed below.
    Node* parent = getParent();
    // The current screen hears the answer, wherever on it the composer stands.
    if (auto* screen = dynamic_cast<BaseScene*>(Director::getInstance().getRunningScene())) {
        screen->awaitMailAnswer(*this, [this](const std::string& why) { toast_->setText(why, 1, 5); });
    } else {
        removeFromParent();
    }
    BusyIndicator::getInstance().show(parent);
    send<SendMailCommand>(title_->getText(), body_->getText(), recipient_->getText());
}

}  // namespace pelvaro

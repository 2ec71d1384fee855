/*
 * Shows a prompt, a text box and two buttons, and hands the typed password to the view together
 * with the table id given in setView. The return key and the accept button end in the same
 * okCallback, while cancelling is left to the base dialog and tells the view nothing.
 */
#include "lobby/rooms/PasswordToJoinTableDialog.h"

#include "ui/Layout.h"
#include "ui/kit/CMEditBox.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {

PasswordToJoinTableDialog::PasswordToJoinTableDialog()
    : BaseDialog(kStandardPanel, ui::height(0.8f), ui::height(0.4f)) {
    const Rect panel = getPanel();
    const Rect prompt = ui::paragraph(*this, "Mật khẩu:", ui::height(0.048f), 0.8f * panel.width, Align::Left)
                            .anchor(0, 1)
                            .at(panel.x + ui::height(0.04f), panel.maxY() - ui::height(0.024f))
                            ->getBoundingBox();

    const Size box{0.9f * panel.width, ui::height(0.08f)};
    password_ = add(HMQCommon::CMEditBox::create(box, "editbox_bg.png", ui::height(0.04f)))
                    .at(prompt.x + box.width / 2, prompt.y - box.height);
    // Centres the box one box height below the prompt's lower edge and lines up their left sides.
    // With a height of 40 and the prompt ending at 300, the box spans 240 to 280.
    password_->setMaxLength(20);
    password_->setReturnCallback([this] { okCallback(); });

    for (CommonButton* button : {addButton("Đồng ý", -0.7f, [this] { okCallback(); }).get(),
                                 addButton("Thôi", 0.7f, [this] { cancelCallback(); }).get()})
        button->setPositionY(panel.y + 0.7f * button->getHeight());
}

void PasswordToJoinTableDialog::setView(Weak<IPasswordToJoinTableView> view, std::int8_t tableId) {
    view_ = std::move(view);
    tableId_ = tableId;
}

void PasswordToJoinTableDialog::okCallback() {
    removeFromParent();
    // The text goes on as typed, even when empty; this dialog does not judge it.
    if (view_) view_->onEnteredPassword(tableId_, password_->getText());
}

}  // namespace pelvaro

/*
 * Opens the password recovery prompt over a parent and hands the typed name to a view that it
 * holds weakly.
 */
#include "lobby/login/ForgotPasswordDialog.h"

#include "engine/EditBox.h"
#include "lobby/login/OpenDialog.h"
#include "ui/Layout.h"

namespace pelvaro {

ForgotPasswordDialog::ForgotPasswordDialog()
    : NamePrompt("Quên mật khẩu? \nNhập tên đăng nhập:", {ui::height(0.85f), ui::height(0.5f)}) {}

ForgotPasswordDialog* ForgotPasswordDialog::getInstance() {
    return OpenDialog<ForgotPasswordDialog>::get();
}

// Without a parent nothing opens. If no view is given and the parent is not one, the cast yields
// null and `okCallback` does nothing.
void ForgotPasswordDialog::showDialog(Node* parent, const std::string& name, IForgotPasswordView* view) {
    if (!parent) return;
    ForgotPasswordDialog& dialog = OpenDialog<ForgotPasswordDialog>::on(*parent);
    dialog.getNameBox().setText(name);
    dialog.view_ = view ? view : dynamic_cast<IForgotPasswordView*>(parent);
}

void ForgotPasswordDialog::okCallback() {
    if (view_) view_->forgotPassword(getNameBox().getText());
}

}  // namespace pelvaro

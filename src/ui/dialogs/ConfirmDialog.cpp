/*
 * Asks a question with two answers and passes the choice on to a view with its tag, to callbacks,
 * or to both. Creation measures the message, then builds the panel and its buttons around it.
 */
#include "ui/dialogs/ConfirmDialog.h"

#include "ui/widgets/CommonButton.h"

namespace pelvaro {

Ref<ConfirmDialog> ConfirmDialog::createWithText(const std::string& text) {
    auto dialog = make<ConfirmDialog>();
    dialog->initWithText(text);
    return dialog;
}

ConfirmDialog& ConfirmDialog::ask(Node& parent, const std::string& text, Callback onOk, Callback onCancel) {
    ConfirmDialog& dialog = *parent.add(createWithText(text));
    dialog.onOk_ = std::move(onOk);
    dialog.onCancel_ = std::move(onCancel);
    return dialog;
}

void ConfirmDialog::initWithSize(float width, float height) {
    initWithBackground(kStandardPanel, width, height);
    // The centres lie 0.8 of a button's width to either side of the middle, which keeps a gap
    // between the buttons.
    okButton_ = addButton("Đồng ý", -0.8f, [this] { okCallback(); });
    cancelButton_ = addButton("Thôi", 0.8f, [this] { cancelCallback(); });
}

void ConfirmDialog::initWithText(const std::string& text) {
    const Size size = panelSizeFor(addMessage(text));
    initWithSize(size.width, size.height);
}

void ConfirmDialog::setView(const Weak<IConfirmDialogView>& view, int tag) {
    view_ = view;
    viewTag_ = tag;
    // The view also becomes the dialog's listener, replacing an earlier one, so on a cancel it
    // hears cancelCallback(tag), then onCancel, and onClosed when the dialog leaves.
    setDialogEventListener(view.get());
}

void ConfirmDialog::okCallback() {
    if (view_) view_->okCallback(viewTag_);
    if (onOk_) onOk_();
    // With autoClose_ off, the dialog stays up and closing it is left to others.
    if (autoClose_) removeFromParent();
}

void ConfirmDialog::cancelCallback() {
    if (view_) view_->cancelCallback(viewTag_);
    if (onCancel_) onCancel_();
    BaseDialog::cancelCallback();
}

void ConfirmDialog::onExitTransitionDidStart() {
    // Stops an answer from being pressed while the screen is on its way out.
    for (const auto& button : {okButton_, cancelButton_})
        if (button) button->setEnabled(false);
}

}  // namespace pelvaro

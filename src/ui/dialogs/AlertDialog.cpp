#include "ui/dialogs/AlertDialog.h"

#include "ui/widgets/CommonButton.h"

namespace pelvaro {

AlertDialog::AlertDialog(const std::string& text) {
    const Size size = panelSizeFor(addMessage(text, 0.6f));
    initWithBackground(kStandardPanel, size.width, size.height);
    addButton("Đồng ý", 0, [this] { cancelCallback(); });
}

void AlertDialog::showAlertDialog(Node* parent, const std::string& text, int tag, IConfirmDialogView* view) {
    if (!parent) return;
    const auto alert = createWithText(text);
    alert->setView(view ? view : dynamic_cast<IConfirmDialogView*>(parent), tag);
    parent->addChild(alert);
}

void AlertDialog::setView(Weak<IConfirmDialogView> view, int tag) {
    view_ = std::move(view);
    viewTag_ = tag;
}

void AlertDialog::cancelCallback() {
    if (view_) view_->cancelCallback(viewTag_);
    BaseDialog::cancelCallback();
}

}  // namespace pelvaro

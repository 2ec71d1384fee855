#include "ui/kit/CMDialog.h"

#include <utility>

#include "ui/Layout.h"
#include "ui/kit/CMDatePicker.h"

namespace pelvaro::HMQCommon {
namespace {

/// Ties a controller's life to that of its dialog.
struct Keeper : Node {
    explicit Keeper(Ref<CMDialog> kept) : controller(std::move(kept)) {}
    Ref<CMDialog> controller;
};

}  // namespace

CMDialog::CMDialog(CMDialogType type, Ref<ConfirmDialog> dialog)
    : type_(type), dialog_(dialog), unshown_(std::move(dialog)) {
    dialog_->setAutoClose(false);
    dialog_->setView(this, static_cast<int>(type));
}

Ref<CMDialog> CMDialog::drive(CMDialogType type, Ref<ConfirmDialog> dialog,
                              Weak<CMDialogEventListener> listener, Params params) {
    auto controller = make<CMDialog>(type, std::move(dialog));
    controller->setEventListener(std::move(listener));
    controller->setCallbackParams(std::move(params));
    return controller;
}

Ref<CMDialog> CMDialog::createConfirmDialog(const std::string& text, Weak<CMDialogEventListener> listener,
                                            Params params) {
    return drive(CMDialogType::Confirm, ConfirmDialog::createWithText(text), std::move(listener),
                 std::move(params));
}

Ref<CMDialog> CMDialog::createDatePicker(const std::string& date, Weak<CMDialogEventListener> listener,
                                         Params params) {
    auto dialog = CMDatePickerDialog::createWithSize(ui::width(2.0f / 3), ui::height(2.0f / 3));
    dialog->setDate(date);
    return drive(CMDialogType::DatePicker, std::move(dialog), std::move(listener), std::move(params));
}

void CMDialog::showDialog(Node* parent, int zOrder, int tag) {
    if (!parent || !unshown_) return;
    const auto& siblings = parent->getChildren();
    if (zOrder == -1) zOrder = siblings.empty() ? 0 : siblings.back()->getZOrder() + 1;
    unshown_->addChild(make<Keeper>(shared_from_this()));
    parent->addChild(std::exchange(unshown_, nullptr), zOrder, tag);
}

void CMDialog::closeDialog() {
    if (dialog_) dialog_->removeFromParent();
    if (const auto listener = std::exchange(listener_, {})) listener->onDialogClose(*this);
}

void CMDialog::okCallback(int) {
    result_ = true;
    if (const auto* picker = dynamic_cast<CMDatePickerDialog*>(dialog_.get()))
        params_.emplace_back(picker->getDate());
    closeDialog();
}

void CMDialog::cancelCallback(int) {
    result_ = false;
    closeDialog();
}

}  // namespace pelvaro::HMQCommon

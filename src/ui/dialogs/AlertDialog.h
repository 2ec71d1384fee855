#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// A message with one button. However it is closed, its view hears `cancelCallback(tag)`.
class AlertDialog : public BaseDialog {
public:
    explicit AlertDialog(const std::string& text);
    static Ref<AlertDialog> createWithText(const std::string& text) { return make<AlertDialog>(text); }
    /// Opens an alert on `parent`. Without a `view`, a parent that is one hears the answer.
    static void showAlertDialog(Node* parent, const std::string& text, int tag = 0,
                                IConfirmDialogView* view = nullptr);

    void setView(Weak<IConfirmDialogView> view, int tag);
    void cancelCallback() override;

private:
    Weak<IConfirmDialogView> view_;
    int viewTag_ = 0;
};

}  // namespace pelvaro

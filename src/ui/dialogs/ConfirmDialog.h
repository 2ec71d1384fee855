#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// A question with the buttons "Đồng ý" and "Thôi".
class ConfirmDialog : public BaseDialog {
public:
    /// For a derived dialog, which goes on with `initWithSize` or `initWithText`.
    ConfirmDialog() = default;
    static Ref<ConfirmDialog> createWithText(const std::string& text);
    /// The short way: opens the question on `parent`, which the callbacks may capture.
    static ConfirmDialog& ask(Node& parent, const std::string& text, Callback onOk, Callback onCancel = {});

    virtual void initWithSize(float width, float height);
    void initWithText(const std::string& text);

    /// The view also becomes the dialog's listener.
    void setView(const Weak<IConfirmDialogView>& view, int tag);
    /// Whether "Đồng ý" closes the dialog; it does at first.
    void setAutoClose(bool autoClose) { autoClose_ = autoClose; }
    virtual void okCallback();
    void cancelCallback() override;

protected:
    CommonButton& getOkButton() const { return *okButton_; }
    CommonButton& getCancelButton() const { return *cancelButton_; }
    void onExitTransitionDidStart() override;

private:
    Weak<IConfirmDialogView> view_;
    int viewTag_ = 0;
    bool autoClose_ = true;
    Callback onOk_;
    Callback onCancel_;
    Ref<CommonButton> okButton_;
    Ref<CommonButton> cancelButton_;
};

}  // namespace pelvaro

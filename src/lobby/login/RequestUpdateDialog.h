#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// Says that a newer client exists, and offers the store or the web. Its view hears only of a refusal.
class RequestUpdateDialog : public BaseDialog {
public:
    explicit RequestUpdateDialog(const std::string& text);
    static Ref<RequestUpdateDialog> createWithText(const std::string& text) {
        return make<RequestUpdateDialog>(text);
    }

    void setView(Weak<IConfirmDialogView> view, int code);
    void cancelCallback() override;

private:
    void appstoreCallback();
    void webCallback();

    Weak<IConfirmDialogView> view_;
    int code_ = 0;
};

}  // namespace pelvaro

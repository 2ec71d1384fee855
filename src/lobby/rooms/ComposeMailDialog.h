#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class BitmapToast;
class EditBox;

/// Writes an in-game mail and sends it. The current screen hears the answer.
class ComposeMailDialog : public BaseDialog {
public:
    ComposeMailDialog(const std::string& recipient, const std::string& title, const std::string& body);
    static Ref<ComposeMailDialog> create(const std::string& recipient, const std::string& title = {},
                                         const std::string& body = {}) {
        return make<ComposeMailDialog>(recipient, title, body);
    }

    void sendCallback();

private:
    Ref<BitmapToast> toast_;
    Ref<EditBox> recipient_;
    Ref<EditBox> title_;
    Ref<EditBox> body_;
};

}  // namespace pelvaro

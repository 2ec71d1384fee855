#pragma once

#include "social/mail/DefaultMail.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// One opened mail, with a reply (received) or a forward (sent), and a delete.
class DetailMailDialog : public BaseDialog {
public:
    DetailMailDialog(DefaultMail mail, bool received);

    /// Without a view the dialog's buttons only close it.
    void setView(Weak<IMailboxView> view) { view_ = std::move(view); }

private:
    DefaultMail mail_;
    Weak<IMailboxView> view_;
};

}  // namespace pelvaro

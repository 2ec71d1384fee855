/*
 * Declares the password prompt for one table, which reports through a weakly held view.
 */
#pragma once

#include "lobby/rooms/LobbyViews.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class EditBox;

/// Asks for the password of a locked table.
class PasswordToJoinTableDialog : public BaseDialog {
public:
    PasswordToJoinTableDialog();
    static Ref<PasswordToJoinTableDialog> create() { return make<PasswordToJoinTableDialog>(); }

    // Call this before the dialog is answered: without a view, accepting only closes it.
    void setView(Weak<IPasswordToJoinTableView> view, std::int8_t tableId);
    void okCallback();

private:
    Weak<IPasswordToJoinTableView> view_;
    std::int8_t tableId_ = 0;
    Ref<EditBox> password_;
};

}  // namespace pelvaro

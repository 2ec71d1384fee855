#pragma once

#include "lobby/login/AccountInfoTableCell.h"
#include "lobby/login/ILoginView.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class TableView;

/// The accounts saved on this device: a tap logs in with one, and a button makes another.
class QuickPlayDialog : public BaseDialog, public IRemoveAccountView {
public:
    QuickPlayDialog();
    /// The open dialog; null when there is none.
    static QuickPlayDialog* getInstance();
    /// `parent` is the `ILoginView`.
    static void showDialog(Node* parent);

    void removeAccount(const std::string& name) override;

private:
    void addButtons();
    void reload();
    void logIn(int row);
    void createAccount();

    Weak<ILoginView> view_;
    std::vector<AccountInfo> accounts_;
    TableView* table_ = nullptr;
    Label* emptyNote_ = nullptr;
};

}  // namespace pelvaro

#pragma once

#include "lobby/login/UserConfigDialog.h"

namespace pelvaro {

class TableView;

/// The main screen's settings. It also carries the account dialog's requests to the server and back.
class ConfigListView : public Layer, public UserConfigEventListener {
public:
    ConfigListView();

    /// Shows the switches as they now stand.
    void updateLayer();
    /// The server's answer to one of the three requests below.
    void onUserConfigCompleted(bool success, const std::string& message = {});

    void onUserRename(const std::string& name) override;
    void onFacebookLink(const std::string& name, const std::string& password) override;
    void onChangePassword(const std::string& oldPassword, const std::string& newPassword) override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    void onRowTouched(int row);
    void openAccountDialog();
    void showBusy();

    Ref<TableView> list_;
    Weak<UserConfigDialog> accountDialog_;
};

}  // namespace pelvaro

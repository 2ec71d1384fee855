#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class BitmapToast;
class EditBox;
namespace HMQCommon {
class CMTabView;
}

/// Sends what the player asked for in a `UserConfigDialog`.
class UserConfigEventListener : public virtual Tracked {
public:
    virtual void onFacebookLink(const std::string& /*name*/, const std::string& /*password*/) {}
    virtual void onRegistFacebookAccount() {}
    virtual void onUserRename(const std::string& /*name*/) {}
    virtual void onChangePassword(const std::string& /*oldPassword*/, const std::string& /*newPassword*/) {}
};

/// Three tabs about the account: its name, its link to the social network and its password. The blocking form
/// is for a social login that has no account yet: the player links one or has one made.
class UserConfigDialog : public BaseDialog {
public:
    UserConfigDialog(const std::string& name, bool blocking);
    static Ref<UserConfigDialog> create(const std::string& name, bool blocking) {
        return make<UserConfigDialog>(name, blocking);
    }

    /// One that is a `BaseDialogEventLisener` as well also hears of the dialog's closing.
    void setDialogEventListener(const Weak<UserConfigEventListener>& listener);
    UserConfigEventListener* getDialogEventListener() const { return configListener_.get(); }
    /// The server's answer to the last action. A success updates the player's credentials and closes the
    /// dialog; a failure shows `text`.
    void processResultAndClose(bool success, const std::string& text = {});

private:
    enum Tab { kRename, kLink, kPassword };
    /// What becomes true once the server agrees; an empty text stays as it is.
    struct Credentials {
        std::string name;
        std::string password;
    };

    bool addTab(Tab tab, const std::string& caption, bool enabled);
    void buildRenameTab();
    void buildLinkTab(const std::string& name);
    void buildPasswordTab();
    Label& addText(Tab tab, const std::string& text, float y, Align align = Align::Left);
    EditBox* addField(Tab tab, const std::string& caption, float y, float width, bool masked);
    void addButtons(Tab tab, const std::string& ok, const std::string& cancel, float y, Callback onOk);

    void editBoxReturn(const EditBox* box);
    void rename();
    void link();
    void changePassword();
    void decline();
    /// False, with the problem shown, unless the request may go out.
    bool accept(const std::string& problem, Credentials credentials);
    void adoptCredentials() const;

    bool blocking_;
    Credentials asked_;
    Weak<UserConfigEventListener> configListener_;
    BitmapToast* toast_ = nullptr;
    HMQCommon::CMTabView* tabs_ = nullptr;
    EditBox* renameBox_ = nullptr;
    EditBox* linkNameBox_ = nullptr;
    EditBox* linkPasswordBox_ = nullptr;
    /// Null while the account has no password.
    EditBox* oldPasswordBox_ = nullptr;
    EditBox* newPasswordBox_ = nullptr;
    EditBox* retypeBox_ = nullptr;
};

}  // namespace pelvaro

#pragma once

#include "lobby/login/NamePrompt.h"

namespace pelvaro {

class IForgotPasswordView : public virtual Tracked {
public:
    virtual void forgotPassword(const std::string& name) = 0;
};

/// Asks whose password is to be recovered. It stays open until its view closes it or the player gives up.
class ForgotPasswordDialog : public NamePrompt {
public:
    ForgotPasswordDialog();
    /// The open dialog; null when there is none.
    static ForgotPasswordDialog* getInstance();
    /// Without a `view`, a parent that is one hears the name.
    static void showDialog(Node* parent, const std::string& name, IForgotPasswordView* view = nullptr);

    void okCallback() override;

private:
    Weak<IForgotPasswordView> view_;
};

}  // namespace pelvaro

#pragma once

#include "lobby/rooms/LobbyViews.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class MenuItemToggle;

/// Asks whether to accept an invitation to a table, and offers to refuse all further ones.
class InviteToPlayDialog : public BaseDialog {
public:
    explicit InviteToPlayDialog(Invitation invitation);
    static Ref<InviteToPlayDialog> create(Invitation invitation) {
        return make<InviteToPlayDialog>(std::move(invitation));
    }

    static bool isShowing();
    /// Whether the player refuses invitations, which holds until the login screen is next shown.
    static bool ignoreInvitation();
    static void stopIgnoringInvitations();

    void setView(Weak<IInvitationToPlayView> view) { view_ = std::move(view); }
    void okCallback();
    void cancelCallback() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addIgnoreBox();
    void checkIgnoreInvitationCallback();
    void toggleIgnoreInvitationCallback();

    Invitation invitation_;
    Weak<IInvitationToPlayView> view_;
    Ref<MenuItemToggle> ignoreBox_;
};

}  // namespace pelvaro

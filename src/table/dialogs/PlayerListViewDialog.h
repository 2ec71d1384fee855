#pragma once

#include "table/dialogs/Invitee.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class BitmapToast;
class InvitedPlayerInfoSprite;
namespace HMQCommon {
class CMCheckBox;
class CMTabView;
}  // namespace HMQCommon

/// Invites the ticked players of the waiting room, or of one's friends, to the table. There is one at a time.
class PlayerListViewDialog : public BaseDialog {
public:
    PlayerListViewDialog();
    /// The open dialog, or else a new one.
    static Ref<PlayerListViewDialog> getInstance();
    /// Opens the dialog on `node`, or refills the open one. A `text` stays above it until replaced.
    static void showDialog(Node* node, const std::vector<PlayerInfo>& players, InviteTab tab,
                           const std::string& text = {});

private:
    void addTabs(float y, float height);
    void addButtons(float height);
    void updatePlayers(const std::vector<PlayerInfo>& players, InviteTab tab);
    void onTabSelected();
    void inviteTicked();

    Rect listArea_;
    Ref<HMQCommon::CMTabView> tabs_;
    Ref<HMQCommon::CMCheckBox> selectAll_;
    Ref<Label> emptyNote_;
    Ref<BitmapToast> toast_;
    std::vector<Ref<InvitedPlayerInfoSprite>> rows_;
};

}  // namespace pelvaro

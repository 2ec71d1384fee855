#pragma once

#include "table/dialogs/Invitee.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// The invitation list of the board games: a tap on a player invites him at once.
class CoPlayerListViewDialog : public BaseDialog, public IBetButtonClick {
public:
    CoPlayerListViewDialog(const std::vector<PlayerInfo>& players, InviteTab tab);
    static Ref<CoPlayerListViewDialog> create(const std::vector<PlayerInfo>& players, InviteTab tab);

    void buttonClick(bool pressed, int index) override;

private:
    void addRow(const PlayerInfo& player);

    std::vector<std::string> names_;
};

}  // namespace pelvaro

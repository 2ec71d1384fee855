#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// What can be done about another player: see the profile, write, befriend or unfriend.
class PlayerMenuDialog : public BaseDialog {
public:
    /// Any negative friendship state hides the friend action.
    static constexpr int kNoFriendAction = -1;
    static constexpr int kStranger = 0;
    static constexpr int kFriend = 1;

    PlayerMenuDialog(std::string playerName, int friendship);
    static Ref<PlayerMenuDialog> create(std::string playerName, int friendship) {
        return make<PlayerMenuDialog>(std::move(playerName), friendship);
    }

    void inforCallback();
    void mailCallback();
    void friendCallback();

private:
    /// Closes the dialog and gives what it was shown over.
    Node* close();

    std::string playerName_;
    int friendship_;
};

}  // namespace pelvaro

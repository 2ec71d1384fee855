/*
 * Offers the profile, a letter and, where the friendship state allows it, a friend action for one
 * player. Each choice closes the menu before acting, and whatever has to appear next goes onto the
 * node the menu was shown over.
 */
#include "lobby/rooms/PlayerMenuDialog.h"

#include "core/net/requests/SocialRequests.h"
#include "core/session/SwitchScene.h"
#include "lobby/rooms/ComposeMailDialog.h"
#include "ui/Ui.h"

namespace pelvaro {

// Without the friend action the panel is lower, so the offsets change to keep the spacing: three
// buttons stand 0.3 of 0.4 apart, or 0.12, and two stand 0.4 of 0.28 apart, or 0.112.
PlayerMenuDialog::PlayerMenuDialog(std::string playerName, int friendship)
    : BaseDialog(kStandardPanel, ui::height(0.6f), ui::height(friendship < 0 ? 0.28f : 0.4f)),
      playerName_(std::move(playerName)),
      friendship_(friendship) {
    const auto addAction = [this](const char* caption, float rise, Callback onPress) {
        add(CommonButton::create(caption, std::move(onPress)))
            .at(ui::center() + Vec2{0, rise * getPanel().height});
    };
    const bool offersFriendAction = friendship >= 0;
    addAction("Xem chi tiết", offersFriendAction ? 0.3f : 0.2f, [this] { inforCallback(); });
    addAction("Gửi thư", offersFriendAction ? 0 : -0.2f, [this] { mailCallback(); });
    if (offersFriendAction)
        addAction(friendship == kFriend ? "Xóa bạn" : "Kết bạn", -0.3f, [this] { friendCallback(); });
}

// Closing comes first, so that the dimming layer passes to whatever opens next.
Node* PlayerMenuDialog::close() {
    // Taken before the removal, after which the dialog no longer has a parent.
    Node* parent = getParent();
    removeFromParent();
    return parent;
}

void PlayerMenuDialog::inforCallback() {
    close();
    SwitchScene::switchToProfileScreen(playerName_);
}

void PlayerMenuDialog::mailCallback() {
    if (Node* parent = close()) parent->addChild(ComposeMailDialog::create(playerName_));
}

void PlayerMenuDialog::friendCallback() {
    Node* parent = close();
    // Any state but kFriend leads to a request, matching the caption. Only unfriending puts up the
    // busy indicator.
    if (friendship_ != kFriend) return send<FriendRequestCommand>(playerName_);
    BusyIndicator::getInstance().show(parent);
    send<RemoveFriendCommand>(playerName_);
}

}  // namespace pelvaro

/*
 * Asks the player to accept or reject an invitation, with a box to refuse further ones. Two facts
 * are kept outside the dialog in one shared service: a weak handle to the latest dialog and the
 * ignore flag, which static methods read without needing a dialog. Both answers are logged first,
 * then take the dialog off the screen, and only then reach the view, if there is one.
 */
#include "lobby/rooms/InviteToPlayDialog.h"

#include <fmt/format.h>

#include "core/platform/FacebookLog.h"
#include "core/platform/FacebookService.h"
#include "engine/Service.h"
#include "ui/Layout.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

constexpr int kTicked = 1;

struct InvitationState {
    // Weak, so it keeps no closed dialog alive and needs no reset when one goes away. A newer
    // dialog simply replaces the older one here.
    Weak<InviteToPlayDialog> open;
    bool ignored = false;
};

InvitationState& state() {
    return service<InvitationState>();
}

void logAction(const char* action) {
    FacebookLog::logEvent("systeminvite", "action", action);
}

}  // namespace

InviteToPlayDialog::InviteToPlayDialog(Invitation invitation)
    : BaseDialog(kStandardPanel, ui::height(1.1f), ui::height(0.55f)), invitation_(std::move(invitation)) {
    const Rect panel = getPanel();
    // Reads the member, because the parameter has already been moved from.
    const auto message = fmt::format("{} mời bạn chơi {} {}$.\nBạn có đồng ý không?", invitation_.inviter,
                                     getGameName(invitation_.game), invitation_.stake);
    ui::paragraph(*this, message, ui::height(0.05f), 0.9f * panel.width, Align::Left)
        .at(panel.center() + Vec2{0, 0.3f * panel.height});
    addIgnoreBox();
    addButton("Đồng ý", -0.8f, [this] { okCallback(); });
    addButton("Thôi", 0.8f, [this] { cancelCallback(); });
    state().open = this;
}

bool InviteToPlayDialog::isShowing() {
    return static_cast<bool>(state().open);
}

bool InviteToPlayDialog::ignoreInvitation() {
    return state().ignored;
}

void InviteToPlayDialog::stopIgnoringInvitations() {
    state().ignored = false;
}

void InviteToPlayDialog::addIgnoreBox() {
    const float side = 0.08f * getPanel().width;
    const Vec2 place = ui::center() - Vec2{2 * side, 0};
    ignoreBox_ = add(MenuItemToggle::create({"checkbox_2.png", "checkbox_1.png"},
                                            [this] { checkIgnoreInvitationCallback(); }))
                     .fitHeight(side)
                     .at(place);
    auto caption = add(MenuItemLabel::create(Label::create("Từ chối lời mời", ui::height(0.05f)),
                                             [this] { toggleIgnoreInvitationCallback(); }));
    // Sets the caption's left edge against the box's right edge. With a side of 40 and a caption
    // 200 wide, its centre lies 120 to the right, so it starts 20 from the box's centre.
    caption.at(place + Vec2{(side + caption->getContentSize().width) / 2, 0});
}

void InviteToPlayDialog::checkIgnoreInvitationCallback() {
    // Works both ways, so unticking lets invitations in again. The flag changes at once, whichever
    // button is pressed afterwards.
    state().ignored = ignoreBox_->getSelectedIndex() == kTicked;
}

void InviteToPlayDialog::toggleIgnoreInvitationCallback() {
    logAction("ignore");
    // Goes through the box itself, so that its picture and the stored flag change together.
    ignoreBox_->activate();
}

void InviteToPlayDialog::okCallback() {
    logAction("accept");
    removeFromParent();
    // The invitation goes back whole, since the view needs its two table bytes unchanged to answer
    // the server.
    if (view_) view_->onAgreeOffer(invitation_);
}

void InviteToPlayDialog::cancelCallback() {
    logAction("reject");
    BaseDialog::cancelCallback();
    if (view_) view_->onDeclineOffer();
}

void InviteToPlayDialog::onEnter() {
    BaseDialog::onEnter();
    FacebookService::showFacebookAds(0, 50, 80);
}

void InviteToPlayDialog::onExit() {
    FacebookService::hideFacebookAds();
    BaseDialog::onExit();
}

}  // namespace pelvaro

/*
 * Hands the typed text, even an empty one, to the view if there is one, as confirming closes the
 * dialog.
 */
#include "lobby/login/RecommendFriendDialog.h"

#include "engine/EditBox.h"
#include "ui/Layout.h"

namespace pelvaro {

RecommendFriendDialog::RecommendFriendDialog()
    : NamePrompt("Nhập nick giới thiệu", {ui::width(0.6f), ui::height(0.6f)}) {}

void RecommendFriendDialog::okCallback() {
    removeFromParent();
    if (view_) view_->sendRecommendFriend(getNameBox().getText());
}

}  // namespace pelvaro

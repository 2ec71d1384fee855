/*
 * Builds one row of the friends table in its constructor: picture, name, money and a title worked
 * out from the money at the left, and at the right either two answer buttons or the player's
 * whereabouts, depending on prospect. The button callbacks show the screen's busy indicator and
 * send a request with the player's name. The cell does not change itself afterwards; the screen
 * replaces or removes it when the answer arrives.
 */
#include "social/friends/FriendTableCell.h"

#include "core/net/requests/LobbyRequests.h"
#include "core/net/requests/SocialRequests.h"
#include "core/session/model/Format.h"
#include "core/session/model/PlayerClassifier.h"
#include "core/session/model/ShoppingItem.h"
#include "lobby/Rows.h"
#include "ui/Ui.h"

namespace pelvaro {
namespace {

constexpr Color kOnline{120, 230, 120};

float rowHeight() {
    return ui::height() / 6;
}
float fontSize() {
    return 0.25f * rowHeight();
}

}  // namespace

Size FriendTableCell::size() {
    return {ui::width(), rowHeight()};
}

// The screen holds its rows, so the cell refers back to it weakly; a strong reference would keep
// both alive.
FriendTableCell::FriendTableCell(BaseScene& screen, const FriendInfo& player)
    : screen_(&screen), playerName_(player.getName()) {
    const float r = rowHeight();
    // Sizes follow the row height. For a row 100 high the picture is 80 wide and centred at x =
    // 56, and the texts start at x = 120.
    const float avatar = 0.8f * r;
    setContentSize(size());
    ui::picture(*this, avatarPicture(player.avatarItem)).fitWidth(avatar).at(0.7f * avatar, r / 2);
    const auto addText = [this](std::string text, float x, float y) {
        return ui::label(*this, std::move(text), fontSize()).anchor(0, 0.5f).at(x, y);
    };
    addText(player.getName(), 1.5f * avatar, 0.78f * r);
    addText(formatMoney(player.money), 1.5f * avatar, 0.5f * r).color(colors::kYellow);
    addText(PlayerClassifier::getDisplayName(player.money), 1.5f * avatar, 0.22f * r).opacity(200);

    if (player.prospect == Prospect::AsksToBeFriend)
        addRequestButtons();
    else
        addStatus(player);
    lobby::addSeparator(*this, ui::width());
}

void FriendTableCell::addRequestButtons() {
    const float r = rowHeight();
    auto reject = add(CommonButton::create("Từ chối", [this] { rejectCallback(); }));
    reject.anchor(1, 0.5f).at(ui::width(0.95f), 0.6f * r);
    // Placed from right to left, each from the measured size of its neighbour. With a mark 50
    // wide, its centre is 30 left of the reject button and the accept button ends 60 left of it,
    // which leaves 5 on each side of the mark.
    const float rejectLeft = reject->getBoundingBox().x;
    auto mark = ui::picture(*this, "friend_request_received.png").fitHeight(0.5f * r);
    const float markWidth = mark->getScaledSize().width;
    mark.at(rejectLeft - 0.6f * markWidth, 0.6f * r);
    add(CommonButton::create("Kết bạn", [this] { acceptCallback(); }))
        .anchor(1, 0.5f)
        .at(rejectLeft - 1.2f * markWidth, 0.6f * r);
}

void FriendTableCell::addStatus(const FriendInfo& player) {
    const float r = rowHeight();
    const float right = ui::width(0.95f);
    if (!player.isOnline()) {
        ui::label(*this, "Đang ẩn", fontSize()).color(colors::kGray).anchor(1, 0.5f).at(right, 0.5f * r);
        return;
    }
    // A negative game id means online but in no game, so there is no table to join and no button.
    if (toInt(player.getGameId()) < 0) {
        ui::label(*this, "Đang online", fontSize()).color(kOnline).anchor(1, 0.5f).at(right, 0.5f * r);
        return;
    }
    auto play = add(CommonButton::create("Chơi cùng", [this] { playWithCallback(); }));
    play.anchor(1, 0.5f).at(right, 0.38f * r);
    ui::label(*this, "Đang chơi " + getGameName(player.getGameId()), 0.8f * fontSize())
        .color(kOnline)
        .anchor(1, 0.5f)
        .at(right, 0.82f * r);
}

void FriendTableCell::acceptCallback() {
    if (screen_) screen_->showBusy();
    send<FriendRequestAcceptCommand>(playerName_);
}

void FriendTableCell::rejectCallback() {
    if (screen_) screen_->showBusy();
    send<FriendRequestRejectCommand>(playerName_);
}

void FriendTableCell::playWithCallback() {
    if (screen_) screen_->showBusy();
    send<JoinFriendTableCommand>(playerName_);
}

}  // namespace pelvaro

/*
 * Lists waiting players, those free to play first, each in a row with picture, name, money and
 * rank. A free player's row has a button that asks the server for a seat with them; touching a row
 * opens a menu about that player. Rows and players_ share one order, which is how a touched row
 * number finds its player.
 */
#include "lobby/rooms/PlayerListLayer.h"

#include <algorithm>

#include "core/net/requests/LobbyRequests.h"
#include "core/session/model/Format.h"
#include "core/session/model/PlayerClassifier.h"
#include "core/session/model/ShoppingItem.h"
#include "lobby/Rows.h"
#include "lobby/rooms/PlayerMenuDialog.h"
#include "ui/Ui.h"

namespace pelvaro {

PlayerTableCell::PlayerTableCell(Weak<BaseScene> screen, const WaitingPlayerInfor& player)
    : screen_(std::move(screen)), playerName_(player.name) {
    const auto [width, height] = size();
    const float avatar = 0.8f * height;
    const auto addText = [this, fontSize = 0.25f * height](std::string text) {
        return ui::label(*this, std::move(text), fontSize).anchor(0, 0.5f);
    };
    ui::picture(*this, avatarPicture(player.avatarItem)).fitWidth(avatar).at(0.8f * avatar, height / 2);
    // Texts start clear of the picture: in a row 100 high the picture is 80 wide and ends at 104,
    // and the text begins at 128.
    addText(player.name).at(1.6f * avatar, avatar);
    addText(formatMoney(player.money)).color(colors::kYellow).at(1.6f * avatar, height / 2);
    addText(PlayerClassifier::getDisplayName(player.money)).at(1.6f * avatar, 0.2f * height);
    if (player.isFree()) {
        auto button = add(CommonButton::create("Chơi cùng", [this] { playWithCallback(); }));
        button.anchor(1, 0.5f).at(0.95f * width, 0.6f * button->getHeight());
    } else {
        addText("Đang bận").anchor(1, 0.5f).at(0.95f * width, avatar);
    }
    lobby::addSeparator(*this, width);
}

Size PlayerTableCell::size() {
    return {ui::width(), ui::height() / 6};
}

void PlayerTableCell::playWithCallback() {
    // The screen may be gone or never set; the request is sent all the same, just without the
    // indicator.
    if (screen_) screen_->showBusy();
    send<JoinFriendTableCommand>(playerName_);
}

PlayerListLayer::PlayerListLayer() {
    constexpr Color kShade{10, 20, 44};
    const Size area{ui::width(), ui::height(0.75f)};
    add(LayerColor::create(kShade, area));
    list_ = add(TableView::create(area));
    list_->setCellTouchedCallback([this](int row) {
        const auto& player = players_[static_cast<std::size_t>(row)];
        addChild(PlayerMenuDialog::create(player.name, player.friendship));
    });
}

// Needs setView first, because each row takes its own copy of screen_ as it is built.
void PlayerListLayer::initTableCell(std::vector<WaitingPlayerInfor> players) {
    players_ = std::move(players);
    const auto firstBusy =
        std::stable_partition(players_.begin(), players_.end(), std::mem_fn(&WaitingPlayerInfor::isFree));
    // Free players keep the order they came in and busy ones are turned round. With A and C free
    // and B and D busy, the input A, B, C, D becomes A, C, D, B.
    std::reverse(firstBusy, players_.end());

    std::vector<Ref<Node>> rows;
    for (const auto& player : players_) rows.push_back(make<PlayerTableCell>(screen_, player));
    list_->setCells(std::move(rows), PlayerTableCell::size());
}

}  // namespace pelvaro

/*
 * Offers the free avatars together with those the server says the player owns, and sends the one
 * tapped to the session. The owned list is requested once the enter transition is over, and its
 * reply fills the grid. A confirmed selection leaves through backCallback, the same way as the
 * back button, and the flag given at construction decides where that leads.
 */
#include "shop/ChooseDefaultAvatarScene.h"

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "shop/ItemGrid.h"
#include "ui/Layout.h"
#include "ui/screen/HeaderBar.h"

namespace pelvaro {
namespace {

constexpr std::int8_t kAvatarItems = 0;
/// A new account with no more than this was refused the registration bonus.
constexpr int kMoneyWithoutBonus = 1000;

std::vector<ShoppingItem> freeAvatars() {
    std::vector<ShoppingItem> avatars;
    for (const ShoppingItem& item : ShoppingItemManager::getInstance().items()) {
        if (item.type == ItemType::Avatar && item.price == 0) avatars.push_back(item);
    }
    return avatars;
}

// Both fields have to be read even though one is dropped, or the next entry of the list would
// start in the middle of this one.
std::int8_t readOwnedIndex(BufferReader& in) {
    const std::int8_t index = in.readByte();
    in.readInt64();  // the time left; an expired avatar is listed too
    return index;
}

}  // namespace

ChooseDefaultAvatarScene::ChooseDefaultAvatarScene(bool afterRegistration, bool showBonusNews,
                                                   std::int8_t bonusType)
    : afterRegistration_(afterRegistration), showBonusNews_(showBonusNews), bonusType_(bonusType) {
    ui::backdrop(*this);
    addHeader("Hình đại diện");
    grid_ = add(make<ItemGrid>(Size{ui::width(), ui::height() - HeaderBar::height()},
                               [](std::int8_t item) { SessionManager::getInstance().selectAvatar(item); }));
}

Ref<Scene> ChooseDefaultAvatarScene::scene(bool afterRegistration, bool showBonusNews,
                                           std::int8_t bonusType) {
    return make<ChooseDefaultAvatarScene>(afterRegistration, showBonusNews, bonusType);
}

void ChooseDefaultAvatarScene::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    // Stays up until onPlayerItemsReturn closes it. The grid is empty until then, since the free
    // avatars are also added there.
    showBusy();
    SessionManager& session = SessionManager::getInstance();
    session.getPlayerItems(session.getPlayer().name, kAvatarItems);
}

int ChooseDefaultAvatarScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::PlayerItems: onPlayerItemsReturn(in); break;
        case Event::AvatarSelected: backCallback(); break;
        default: break;
    }
    return 1;
}

void ChooseDefaultAvatarScene::onPlayerItemsReturn(BufferReader& in) {
    closeBusy();
    in.readByte();  // the kind of items
    const ShoppingItemManager& catalogue = ShoppingItemManager::getInstance();
    std::vector<ShoppingItem> avatars = freeAvatars();
    for (const std::int8_t index : readList(in, readOwnedIndex)) {
        // An owned index that the local catalogue does not know is skipped, as there would be no
        // item to show for it.
        if (catalogue.hasItem(index)) avatars.push_back(catalogue.getShoppingItem(index));
    }
    grid_->setItems(avatars);

    // The limit is inclusive: a new account with exactly 1000 gets the notice, one with 1001 does
    // not. Outside registration the balance is not looked at.
    if (afterRegistration_ && SessionManager::getInstance().getPlayer().money <= kMoneyWithoutBonus) {
        showAlertDialog(
            "Bạn đăng kí nhiều hơn 1 tài khoản trên cùng 1 điện thoại. Các tài khoản đăng kí sau sẽ không "
            "được áp dụng bất cứ loại điểm thưởng nào");
    }
}

void ChooseDefaultAvatarScene::backCallback() {
    stopReceivingEvents();
    if (afterRegistration_)
        SwitchScene::switchToMainScreen(showBonusNews_, bonusType_);
    else
        SwitchScene::switchToPreviousScreen();
}

}  // namespace pelvaro

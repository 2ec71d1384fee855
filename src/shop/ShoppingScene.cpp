/*
 * Shows the items for sale in one category, with a footer of three buttons to change it. The
 * constructor builds the grid and the footer and then loads the avatars; a footer button runs the
 * same reload, which refills the grid and moves the mark. A tapped item is only asked about here,
 * by sending its catalogue index to the server.
 */
#include "shop/ShoppingScene.h"

#include "core/net/requests/ShopRequests.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SwitchScene.h"
#include "shop/ItemGrid.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr ItemType AVATAR_CATEGORY = ItemType::Avatar;
constexpr ItemType ASSET_CATEGORY = ItemType::Object;
constexpr ItemType WAND_CATEGORY = ItemType::Power;

struct FooterButton {
    ItemType category;
    const char* caption;
    const char* picture;
    const char* pressedPicture;
};

constexpr FooterButton kFooter[] = {
    {AVATAR_CATEGORY, "Hình ảnh", "footer_left_bg.png", "footer_left_bg_pressed.png"},
    {ASSET_CATEGORY, "Vật phẩm", "footer_center_bg.png", "footer_center_bg_pressed.png"},
    {WAND_CATEGORY, "Bảo bối", "footer_right_bg.png", "footer_right_bg_pressed.png"},
};

Size footerButtonSize() {
    return {ui::width() / 3, ui::height() / 8};
}

Vec2 footerPoint(ItemType category) {
    const Size button = footerButtonSize();
    // The category's numeric value is its column, so the enum's values set the order of the
    // buttons. On a width of 900 a button is 300 wide, and value 2 is centred at 150 + 600 = 750.
    return button.center() + Vec2{button.width * static_cast<float>(category), 0};
}

}  // namespace

ShoppingScene::ShoppingScene() {
    ui::backdrop(*this);
    addHeader("Cửa hàng");
    grid_ = add(make<ItemGrid>(Size{ui::width(), ui::height(0.75f)}, [this](std::int8_t item) {
                askForOffer(item);
            })).at(0, footerButtonSize().height);
    // Has to come before reload, which moves the mark that initFooter creates.
    initFooter();
    reload(AVATAR_CATEGORY);
    FacebookLog::logEvent("switchscreen", "screenName", "shopping");
}

void ShoppingScene::initFooter() {
    const Size size = footerButtonSize();
    for (const FooterButton& button : kFooter) {
        const Vec2 middle = footerPoint(button.category);
        // The callback keeps a reference to the entry, which holds because kFooter lives as long
        // as the program.
        ui::button(*this, button.picture, button.pressedPicture, [this, &button] { reload(button.category); })
            .stretch(size.width, size.height)
            .at(middle);
        ui::label(*this, button.caption, 0.4f * size.height).at(middle);
        // A divider stands on the left edge of each button but the first.
        if (&button != kFooter)
            ui::bar(*this, {1, size.height}, colors::kBlack).at(middle.x - size.width / 2, middle.y);
    }
    // Its x of 0 is provisional; reload puts it under the chosen category.
    categoryMark_ =
        ui::bar(*this, {0.5f * size.width, 0.05f * size.height}, {246, 196, 69}).at(0, 0.16f * size.height);
}

void ShoppingScene::reload(ItemType category) {
    std::vector<ShoppingItem> forSale;
    for (const ShoppingItem& item : ShoppingItemManager::getInstance().items()) {
        // Items with a price of 0 are left out, so the free avatars do not appear here.
        if (item.type == category && !item.isSpecialItem() && item.price > 0) forSale.push_back(item);
    }
    grid_->setItems(forSale);
    categoryMark_->setPositionX(footerPoint(category).x);
}

void ShoppingScene::askForOffer(std::int8_t item) {
    showBusy();
    send<GetShoppingItemCommand>(item);
}

void ShoppingScene::backCallback() {
    stopReceivingEvents();
    SwitchScene::switchBackToMainScreen(SwitchScene::kGamesPanel);
}

}  // namespace pelvaro

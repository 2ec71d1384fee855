/*
 * Shows what a player owns as a grid of pictures, one kind at a time, chosen in the footer.
 * showKind records the kind and sends the request; the reply reaches ProfileScene, which hands the
 * items to reload. Cells and items_ share their order, so a touched index leads straight to the
 * item for the dialog.
 */
#include "social/profile/TaisanLayer.h"

#include "core/session/SessionManager.h"
#include "core/session/model/Text.h"
#include "ui/Ui.h"
#include "ui/popups/ShoppingItemDialog.h"
#include "ui/screen/BaseScene.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

struct FooterButton {
    ItemType kind;
    const char* caption;
    const char* picture;
    const char* pressedPicture;
};

// The place of a button follows from its kind through footerX, not from its row here, so the left,
// centre and right pictures have to match the kinds.
constexpr FooterButton kFooter[] = {
    {ItemType::Avatar, "Hình ảnh", "footer_left_bg.png", "footer_left_bg_pressed.png"},
    {ItemType::Object, "Vật phẩm", "footer_center_bg.png", "footer_center_bg_pressed.png"},
    {ItemType::Power, "Bảo bối", "footer_right_bg.png", "footer_right_bg_pressed.png"},
};

// Four cells fill the width. The grid is 0.75 of the screen high and a cell 0.3, so two and a half
// rows are visible at once.
Size cellSize() {
    return {ui::width() / 4, ui::height(0.3f)};
}

// Centre of the button for a kind, as the middle of its third of the width. At a width of 960 the
// values 0, 1 and 2 give 160, 480 and 800. It depends on the numeric values of ItemType.
float footerX(ItemType kind) {
    return ui::width() / 6 * (1 + 2 * static_cast<float>(kind));
}

std::string emptyText(ItemType kind, bool ownProfile) {
    const char* what = kind == ItemType::Avatar   ? "Không sở hữu hình ảnh có giá trị nào."
                       : kind == ItemType::Object ? "Không sở hữu vật phẩm nào."
                                                  : "Không sở hữu bảo bối nào.";
    return ownProfile ? std::string(what) + "\nVui lòng đến Cửa hàng để mua." : what;
}

}  // namespace

TaisanLayer::TaisanLayer(std::string playerName) : playerName_(std::move(playerName)) {
    addFooter();
    grid_ = add(GXMultiColumnTableView::create({ui::width(), ui::height(0.75f)})).at(0, ui::height() / 8);
    grid_->setCellTouchedCallback([this](int index) {
        if (index >= 0 && index < std::ssize(items_))
            addChild(ShoppingItemDialog::createOwned(items_[static_cast<std::size_t>(index)]),
                     zorder::kDialog);
    });
    emptyLabel_ = ui::label(*this, {}, ui::height() / 24).at(ui::center()).hidden();
    emptyLabel_->setAlignment(Align::Center);
}

// The first request waits for this point because showKind looks for the parent screen, which the
// layer does not have in its constructor. asked_ keeps a later entry from asking again.
void TaisanLayer::onEnter() {
    Layer::onEnter();
    if (asked_) return;
    asked_ = true;
    showKind(kind_);
}

void TaisanLayer::addFooter() {
    const Size size{ui::width() / 3, ui::height() / 8};
    for (const FooterButton& button : kFooter) {
        const Vec2 middle{footerX(button.kind), ui::height() / 16};
        ui::button(*this, button.picture, button.pressedPicture,
                   [this, kind = button.kind] { showKind(kind); })
            .stretch(size.width, size.height)
            .at(middle);
        ui::label(*this, button.caption, ui::height() / 24).at(middle);
        if (button.kind != ItemType::Avatar)
            ui::bar(*this, {2, size.height}, colors::kBlack).at(middle.x - size.width / 2, middle.y);
    }
    // Starts at x 0 and gets its real place from the first showKind.
    kindMark_ =
        ui::bar(*this, {0.5f * size.width, 0.05f * size.height}, {246, 196, 69}).at(0, 0.16f * size.height);
}

void TaisanLayer::showKind(ItemType kind) {
    // Remembered until the reply comes, since reload picks the wording for an empty list by it.
    kind_ = kind;
    kindMark_->setPositionX(footerX(kind));
    // Under a parent that is not a BaseScene the busy sign is left out, but the request is still
    // sent.
    if (auto* screen = dynamic_cast<BaseScene*>(getParent())) screen->showBusy();
    SessionManager::getInstance().getPlayerItems(playerName_, static_cast<std::int8_t>(kind));
}

// Replaces the whole grid with the new items. An empty list hides the grid and shows a text in its
// place; a later list with items turns both round again.
void TaisanLayer::reload(std::vector<PlayerShoppingItem> items) {
    items_ = std::move(items);
    std::vector<Ref<Node>> cells;
    for (const PlayerShoppingItem& item : items_) cells.push_back(makeCell(item));
    grid_->setCells(std::move(cells), cellSize());

    const bool empty = items_.empty();
    grid_->setVisible(!empty);
    emptyLabel_->setVisible(empty);
    if (empty) {
        // The hint to visit the shop is added only on the player's own profile. Names are compared
        // without regard to case, so a different spelling of one's own name still counts.
        const bool ownProfile =
            areEqualIgnoreCase(playerName_, SessionManager::getInstance().getPlayer().getName());
        emptyLabel_->setString(emptyText(kind_, ownProfile));
    }
}

Ref<Node> TaisanLayer::makeCell(const PlayerShoppingItem& item) const {
    auto cell = Node::create();
    const Size size = cellSize();
    ui::picture(*cell, item.getPictureName()).fitHeight(0.8f * size.height).at(size.center());
    return cell;
}

}  // namespace pelvaro

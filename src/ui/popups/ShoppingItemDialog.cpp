/*
 * Shows one item with its picture, name and term, and offers the buttons that suit it. Whether
 * `remainingMillis` has a value decides between an owned item and one on offer, and both factories
 * lead to the same constructor. Of the item itself just the index is kept, which is what buying
 * and choosing pass on.
 */
#include "ui/popups/ShoppingItemDialog.h"

#include <fmt/format.h>

#include "core/net/requests/ShopRequests.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "ui/Layout.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

/// A span of time that is still to come, so without the "ago".
std::string timeLeft(std::int64_t millis) {
    constexpr std::string_view kAgo = " trước";
    std::string text = getRemainingDateString(millis);
    // "3 ngày trước" becomes "3 ngày"; a text with another ending stays as it is. Sizes count
    // bytes, which fits because the whole suffix is cut.
    if (text.ends_with(kAgo)) text.resize(text.size() - kAgo.size());
    return text;
}

}  // namespace

ShoppingItemDialog::ShoppingItemDialog(const ShoppingItem& item, std::optional<std::int64_t> remainingMillis)
    : BaseDialog(kStandardPanel, ui::height(1.2f), ui::height(item.type == ItemType::Power ? 0.6f : 0.48f)),
      index_(item.index) {
    addDetails(item, remainingMillis);
    addButtons(item.type, remainingMillis.has_value());
}

Ref<ShoppingItemDialog> ShoppingItemDialog::create(const ShoppingItem& offer) {
    return make<ShoppingItemDialog>(offer, std::nullopt);
}

Ref<ShoppingItemDialog> ShoppingItemDialog::createOwned(const PlayerShoppingItem& item) {
    return make<ShoppingItemDialog>(item, item.remainingMillis);
}

void ShoppingItemDialog::addDetails(const ShoppingItem& item, std::optional<std::int64_t> remainingMillis) {
    const Rect panel = getPanel();
    const float textSize = ui::height(0.048f);
    const float pictureWidth = 0.2f * panel.width;
    const float margin = 0.08f * pictureWidth;
    const Rect picture = ui::picture(*this, item.getPictureName())
                             .fitWidth(pictureWidth)
                             .anchor(0, 1)
                             .at(panel.x + 2 * margin, panel.maxY() - 2 * margin)
                             ->getBoundingBox();

    Vec2 pen{picture.maxX() + margin, picture.maxY()};
    const auto write = [&](Placed<Label> line) {
        const Rect box = line.anchor(0, 1).at(pen)->getBoundingBox();
        pen.y = box.y - margin;
        return box;
    };
    write(ui::paragraph(*this, item.displayName, textSize, 0.65f * panel.width, Align::Left)
              .color(colors::kYellow));
    if (!remainingMillis)
        write(ui::label(*this, fmt::format("{}$", item.price), textSize).color(colors::kYellow));
    const Rect caption = write(ui::label(*this, "Hiệu lực:", textSize));
    // Stands beside the caption, aligned with its top, and so does not go through `write`, which
    // would put it on a line of its own.
    ui::label(*this, remainingMillis ? timeLeft(*remainingMillis) : fmt::format("{} ngày", item.days),
              textSize)
        .anchor(0, 1)
        .at(caption.maxX() + margin, caption.maxY());

    // The constructor makes the panel higher for this type alone, which gives the description its
    // room below the picture.
    if (item.type != ItemType::Power) return;
    ui::paragraph(*this, item.description, textSize, 0.9f * panel.width, Align::Left)
        .anchor(0, 1)
        .at(picture.x, picture.y - 2 * margin);
}

void ShoppingItemDialog::addButtons(ItemType type, bool owned) {
    // Two buttons stand at 0.7 and -0.7, a single one at 0. An offer has close and buy, an owned
    // avatar close and choose, another owned item just close.
    const bool choosable = owned && type == ItemType::Avatar;
    addButton("Thôi", !owned || choosable ? 0.7f : 0, [this] { cancelCallback(); });
    if (!owned) addButton("Mua", -0.7f, [this] { buy(); });
    if (choosable) addButton("Chọn", -0.7f, [this] { choose(); });
}

void ShoppingItemDialog::buy() {
    removeFromParent();
    send<BuyItemCommand>(index_);
}

void ShoppingItemDialog::choose() {
    SessionManager::getInstance().selectAvatar(index_);
    removeFromParent();
}

}  // namespace pelvaro

#pragma once

#include <optional>

#include "core/session/model/ShoppingItem.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// One item of the shop: on offer, to be bought, or owned, with its time left.
class ShoppingItemDialog : public BaseDialog {
public:
    /// `remainingMillis` is given for an item that the player owns.
    ShoppingItemDialog(const ShoppingItem& item, std::optional<std::int64_t> remainingMillis);
    static Ref<ShoppingItemDialog> create(const ShoppingItem& offer);
    static Ref<ShoppingItemDialog> createOwned(const PlayerShoppingItem& item);

private:
    void addDetails(const ShoppingItem& item, std::optional<std::int64_t> remainingMillis);
    void addButtons(ItemType type, bool owned);
    void buy();
    void choose();

    std::int8_t index_;
};

}  // namespace pelvaro

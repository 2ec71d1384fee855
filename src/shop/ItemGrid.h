#pragma once

#include "core/session/model/ShoppingItem.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {

/// Pictures of catalogue items, four to a row.
class ItemGrid : public GXMultiColumnTableView {
public:
    /// `onPick` is given the catalogue index of a tapped item.
    ItemGrid(Size viewSize, std::function<void(std::int8_t)> onPick);

    /// Shows these, from the first row.
    void setItems(const std::vector<ShoppingItem>& items);
};

}  // namespace pelvaro

/*
 * Shows items as picture cells, each tagged with its catalogue index, which a tap hands to the
 * callback given at construction.
 */
#include "shop/ItemGrid.h"

#include "ui/Layout.h"

namespace pelvaro {

ItemGrid::ItemGrid(Size viewSize, std::function<void(std::int8_t)> onPick)
    : GXMultiColumnTableView(viewSize) {
    setCellTouchedCallback([this, onPick = std::move(onPick)](int cell) {
        // The touch reports a cell position, so the index is read back from the tag that setItems
        // put there.
        onPick(static_cast<std::int8_t>(cellAtIndex(cell)->getTag()));
    });
}

void ItemGrid::setItems(const std::vector<ShoppingItem>& items) {
    const Size size{ui::width() / 4, ui::height(0.3f)};
    std::vector<Ref<Node>> cells;
    for (const ShoppingItem& item : items) {
        Node& cell = *cells.emplace_back(place(Node::create()).tag(item.index));
        ui::picture(cell, item.getPictureName()).fitHeight(0.8f * size.height).at(size.center());
    }
    setCells(std::move(cells), size);
}

}  // namespace pelvaro

/*
 * Lays out the cells a source describes and tells which of them a tap falls on. Each reload drops
 * the old nodes, measures the cells the source reports, places them from the top, then turns the
 * places over into bottom-left coordinates. The lanes, contentBreadth and laneStart hooks let a
 * subclass form a grid without touching that loop.
 */
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>

namespace pelvaro {

Ref<TableView> TableView::create(Size viewSize, Direction direction) {
    return make<TableView>(viewSize, direction);
}

float TableView::evenCellLength(float room, float nominal) {
    // Room 500 with nominal 120 rounds 4.17 to 4 cells of 125 each. Room 100 with nominal 300
    // would round to no cells, so the floor of one gives 100.
    if (nominal <= 0) return room;
    return room / std::max(1.0f, std::round(room / nominal));
}

void TableView::setCells(std::vector<Ref<Node>> cells, Size cellSize) {
    const auto count = static_cast<int>(cells.size());
    setSource({[count] { return count; }, [cellSize](int) { return cellSize; },
               [cells = std::move(cells)](int index) { return cells[index]; }});
    reloadData();
}

void TableView::reloadData() {
    for (const Cell& cell : std::exchange(cells_, {})) getContainer().removeChild(cell.node.get());
    const bool vertical = getDirection() != Direction::Horizontal;
    const int count = source_.count ? source_.count() : 0;
    const auto across = [vertical](Size size) { return vertical ? size.width : size.height; };

    std::vector<Size> sizes;
    float room = 0;
    for (int index = 0; index < count; ++index) {
        const Size size = sizes.emplace_back(source_.cellSize(index));
        // The breadth must be final before a cell is placed, since laneStart may depend on it.
        room = std::max(room, contentBreadth(std::max(1, lanes(size)), across(size)));
    }
    if (count == 0) room = contentBreadth(1, 0);

    // Places are first measured down from the top, since the height is known only at the end.
    float along = 0;
    float end = 0;
    for (int index = 0; index < count; ++index) {
        const Size size = sizes[static_cast<std::size_t>(index)];
        const int laneCount = std::max(1, lanes(size));
        const int lane = index % laneCount;
        // A new row begins below the tallest cell so far: with three lanes of heights 10, 30 and
        // 20, the fourth cell starts at 30.
        if (lane == 0) along = end;
        end = std::max(end, along + (vertical ? size.height : size.width));
        const float start = laneStart(lane, laneCount, across(size), room);
        const Vec2 corner = vertical ? Vec2{start, along} : Vec2{along, start};
        cells_.push_back({source_.cellAt(index), {corner.x, corner.y, size.width, size.height}});
    }

    const Size content = vertical ? Size{room, end} : Size{end, room};
    for (Cell& cell : cells_) {
        // In content 300 high, a cell 100 high at the top moves from y 0 to y 200.
        cell.place.y = content.height - cell.place.maxY();
        if (cell.node) getContainer().add(cell.node).at(cell.place.x, cell.place.y);
    }
    setContainerSize(content);
}

void TableView::reloadDataInPlace() {
    // Taken before the reload, because the smallest offset changes with the content's height.
    const Vec2 fromStart = getContentOffset() - Vec2{0, minContainerOffset().y};
    reloadData();
    setContentOffset(getContentOffset() + fromStart);
}

float TableView::contentBreadth(int /*lanes*/, float /*breadth*/) const {
    return getDirection() == Direction::Horizontal ? getViewSize().height : getViewSize().width;
}

Node* TableView::cellAtIndex(int index) const {
    return index >= 0 && index < getCellCount() ? cells_[index].node.get() : nullptr;
}

void TableView::onTap(Vec2 point) {
    const auto cell =
        std::ranges::find_if(cells_, [point](const Cell& each) { return each.place.contains(point); });
    const auto touched = touched_;  // it may replace itself
    if (cell != cells_.end() && touched) touched(static_cast<int>(cell - cells_.begin()));
}

}  // namespace pelvaro

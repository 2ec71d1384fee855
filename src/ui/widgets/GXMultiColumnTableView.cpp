/*
 * Supplies the table view with the geometry of a grid: how many lanes there are, how broad the
 * content is and where each lane starts. The count comes from the view's size when it scrolls one
 * way, and from `setColCount` when it scrolls both ways. Touches go to the table view first and
 * are then measured for the swipe callback.
 */
#include "ui/widgets/GXMultiColumnTableView.h"

#include <algorithm>

namespace pelvaro {
namespace {

constexpr float kDesignPixelsPerInch = 160;
constexpr float kLongestTapInches = 0.04375f;

// The result is at least 1, also for a cell larger than the room or one without a size, so that
// dividing by the lanes stays possible.
int cellsThatFit(float room, float cell) {
    // A view sized as a whole number of cells must not lose one to rounding.
    return cell > 0 ? std::max(static_cast<int>(room / cell + 0.001f), 1) : 1;
}

}  // namespace

Ref<GXMultiColumnTableView> GXMultiColumnTableView::create(Size viewSize, Direction direction) {
    return make<GXMultiColumnTableView>(viewSize, direction);
}

Ref<GXMultiColumnTableView> GXMultiColumnTableView::create(Source source, Size viewSize,
                                                           Direction direction) {
    auto view = create(viewSize, direction);
    view->setSource(std::move(source));
    view->reloadData();
    return view;
}

void GXMultiColumnTableView::setColCount(int count) {
    columnCount_ = std::max(count, 1);
    // In the other directions `lanes` does not read the count, so nothing needs laying out again.
    if (getDirection() == Direction::Both) reloadDataInPlace();
}

float GXMultiColumnTableView::getTouchDistanceByInch() const {
    return touchDistance_.length() / kDesignPixelsPerInch;
}

void GXMultiColumnTableView::onTouchEnded(const Touch& touch) {
    if (!isVisible()) return;
    TableView::onTouchEnded(touch);
    touchDistance_ = touch.location - touch.startLocation;
    // The limit comes to 7 units, as 0.04375 times 160. The distance is stored before the call so
    // that the callback can read it, and cleared after.
    if (swiped_ && getTouchDistanceByInch() > kLongestTapInches) swiped_();
    touchDistance_ = {};
}

int GXMultiColumnTableView::lanes(Size cellSize) const {
    switch (getDirection()) {
        case Direction::Vertical: return cellsThatFit(getViewSize().width, cellSize.width);
        case Direction::Horizontal: return cellsThatFit(getViewSize().height, cellSize.height);
        case Direction::Both: break;
    }
    return columnCount_;
}

float GXMultiColumnTableView::contentBreadth(int lanes, float breadth) const {
    const float lined = static_cast<float>(lanes) * breadth;
    return getDirection() == Direction::Horizontal ? lined : std::max(getViewSize().width, lined);
}

float GXMultiColumnTableView::laneStart(int lane, int lanes, float breadth, float room) const {
    const float share = room / static_cast<float>(lanes);
    // Three lanes in a room of 300 get 100 each, so cells 80 broad start at 10, 110 and 210. For
    // rows the last line turns these round to 210, 110 and 10.
    const float start = static_cast<float>(lane) * share + (share - breadth) / 2;
    // Measured from the top, as the table view places its cells.
    return getDirection() == Direction::Horizontal ? room - start - breadth : start;
}

}  // namespace pelvaro

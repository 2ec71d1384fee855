#pragma once

#include "engine/TableView.h"

namespace pelvaro {

/// A list laid out as a grid, with as many cells side by side as fit (at least one). It also tells a swipe
/// from a tap.
class GXMultiColumnTableView : public TableView {
public:
    using TableView::TableView;
    /// Empty until `setCells`, or `setSource` and `reloadData`.
    static Ref<GXMultiColumnTableView> create(Size viewSize, Direction direction = Direction::Vertical);
    static Ref<GXMultiColumnTableView> create(Source source, Size viewSize,
                                              Direction direction = Direction::Vertical);

    /// For a grid that scrolls both ways; the others take the count from their size.
    void setColCount(int count);
    /// Called when a touch ends that moved further than a tap does.
    void setSwipeCallback(Callback callback) { swiped_ = std::move(callback); }
    /// The drag being reported to the swipe callback; zero outside it.
    Vec2 getTouchDistance() const { return touchDistance_; }
    float getTouchDistanceByInch() const;

    void onTouchEnded(const Touch& touch) override;

protected:
    int lanes(Size cellSize) const override;
    /// Columns share at least the view's width; rows are exactly as high as their cells.
    float contentBreadth(int lanes, float breadth) const override;
    /// The lanes share the content evenly, with each cell in the middle of its own. Rows fill upwards, the
    /// first at the bottom.
    float laneStart(int lane, int lanes, float breadth, float room) const override;

private:
    int columnCount_ = 1;
    Vec2 touchDistance_;
    Callback swiped_;
};

}  // namespace pelvaro

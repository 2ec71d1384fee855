#pragma once

#include "engine/ScrollView.h"

namespace pelvaro {

/// A scrolling list of cells, top down or left to right. A cell is any node; its position is set to the
/// bottom-left corner of its place. Cells are never recycled, so the caller may build and keep them.
class TableView : public ScrollView {
public:
    struct Source {
        std::function<int()> count;
        std::function<Size(int index)> cellSize;
        /// Asked once for each cell at every `reloadData`; null leaves the place empty.
        std::function<Ref<Node>(int index)> cellAt;
    };

    using ScrollView::ScrollView;
    static Ref<TableView> create(Size viewSize, Direction direction = Direction::Vertical);
    /// As near to `nominal` as lets a whole number of cells fill `room`: with cells of that length and
    /// `settleOnCells`, a list at rest cuts no cell in two.
    static float evenCellLength(float room, float nominal);

    /// Comes to rest on a whole number of cells of this length from the start.
    void settleOnCells(float cellLength) { setSettleStep(cellLength); }

    /// Takes effect at the next `reloadData`.
    void setSource(Source source) { source_ = std::move(source); }
    /// The short way: shows these cells, all of one size, from the start of the list.
    void setCells(std::vector<Ref<Node>> cells, Size cellSize);
    void setCellTouchedCallback(std::function<void(int index)> callback) { touched_ = std::move(callback); }

    /// Lays the cells out anew and shows the start of the list.
    void reloadData();
    /// The same, staying as far from the start as before.
    void reloadDataInPlace();
    int getCellCount() const { return static_cast<int>(cells_.size()); }
    /// Null outside the list.
    Node* cellAtIndex(int index) const;

protected:
    /// How many cells stand side by side across the scrolling direction; a grid has more than one.
    virtual int lanes(Size /*cellSize*/) const { return 1; }
    /// How far the content reaches across the scrolling direction, for cells `breadth` across.
    virtual float contentBreadth(int lanes, float breadth) const;
    /// How far from the left (or top) edge a cell `breadth` across begins in that lane, in content `room`
    /// across.
    virtual float laneStart(int lane, int /*lanes*/, float breadth, float /*room*/) const {
        return lane * breadth;
    }
    void onTap(Vec2 point) override;

private:
    struct Cell {
        Ref<Node> node;
        Rect place;
    };

    Source source_;
    std::vector<Cell> cells_;
    std::function<void(int)> touched_;
};

}  // namespace pelvaro

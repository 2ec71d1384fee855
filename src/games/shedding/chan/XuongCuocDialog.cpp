/*
 * Builds the panel once, in its constructor: a translucent background with a list of one text row
 * per combination id. A tap on a row is passed to the view through xuongCuocCallback, and the
 * panel itself keeps no counts.
 */
#include "games/shedding/chan/XuongCuocDialog.h"

#include "engine/Label.h"
#include "engine/TableView.h"
#include "games/shedding/chan/rules/ChanCardSuite.h"
#include "ui/Layout.h"

namespace pelvaro {

XuongCuocDialog::XuongCuocDialog(IXuongCuocDialogView* view) : view_(view) {
    const float w = ui::width();
    const float h = ui::height();
    const Size cell{0.3f * w, 0.05f * w};
    add(Sprite::create("xuong_cuoc.png")).stretch(kWidth * w, h).at(0.5f * kWidth * w, 0.5f * h).opacity(190);

    std::vector<Ref<Node>> cells;
    for (int id = 0; id < cuoc::kCount; ++id) {
        auto row = Node::create();
        row->setContentSize(cell);
        // Rows are added in id order from 0, so a row's tag equals its place in the list.
        row->setTag(id);
        row->add(Label::create(ChanCardSuite::getCuocNameText(id),
                               {.size = 0.6f * cell.height, .face = faceNamed("ChalkboardSE-Bold")}))
            .color(colors::kBlack)
            .at(0.45f * cell.width, 0.5f * cell.height);
        cells.push_back(std::move(row));
    }
    auto list = TableView::create({0.3f * w, 0.7f * h});
    list->setCells(std::move(cells), cell);
    // The view is held weakly, so it is tested at each tap.
    list->setCellTouchedCallback([this](int id) {
        if (view_) view_->xuongCuocCallback(id);
    });
    add(list).at(0, 0.15f * h);
    list->reloadData();
}

}  // namespace pelvaro

/*
 * Prints a heading and one line per result in three columns, and passes a cancel on to a view if
 * that still exists.
 */
#include "table/dialogs/GameResultDialog.h"

#include <cmath>

#include "ui/Layout.h"

namespace pelvaro {

GameResultDialog::GameResultDialog(std::span<const GameResultItem> rows)
    : BaseDialog(kStandardPanel, ui::height(1.2f), ui::height(0.6f)) {
    const float height = getPanel().height;
    // In a window 1000 high the heading stands at 752 and the rows at 662, 590, 518 and so on;
    // rounding down keeps each on a whole number.
    float y = std::floor(ui::height(0.5f) + 0.42f * height);
    addRow({"Người chơi", "Kết quả", "Tiền"}, y, colors::kYellow);
    y = std::floor(y - 0.15f * height);
    for (const GameResultItem& row : rows) {
        addRow(row, y, colors::kWhite);
        y = std::floor(y - 0.12f * height);
    }
}

void GameResultDialog::addRow(const GameResultItem& row, float y, Color color) {
    const auto addCell = [&](const std::string& text, float offset) {
        // Offsets are in window heights from the middle, the same for heading and rows, so the
        // columns line up.
        ui::label(*this, text, ui::height(0.03f)).color(color).at(ui::width(0.5f) + ui::height(offset), y);
    };
    addCell(row.name, -0.36f);
    addCell(row.result, 0.12f);
    addCell(row.money, 0.36f);
}

void GameResultDialog::setView(Weak<IConfirmDialogView> view, int tag) {
    view_ = std::move(view);
    viewTag_ = tag;
}

void GameResultDialog::cancelCallback() {
    BaseDialog::cancelCallback();
    if (view_) view_->cancelCallback(viewTag_);
}

}  // namespace pelvaro

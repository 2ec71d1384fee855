/*
 * Shows one list row per setting and rebuilds the whole list after each touch, so the rows hold no
 * state of their own. The constructor creates the list and calls `reload`, which reads the flags
 * from SharedPreferences. A touch flips one setting and calls `reload` again.
 */
#include "table/dialogs/GameSettingDialog.h"

#include "core/platform/Device.h"
#include "core/session/SharedPreferences.h"
#include "core/session/SoundMode.h"
#include "engine/TableView.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

// The values index the four arrays below and are also compared with the touched row's number, so
// they must follow the order in which `reload` pushes the rows.
enum Row { kSoundRow, kVibrationRow };

// A row's icon shows the state that it is in, and its text offers the other.
constexpr const char* SETTING_CELLS_ICON[] = {"help_sound_icon.png", "help_vibration_icon.png"};
constexpr const char* SETTING_CELLS_TEXT[] = {"Tắt âm thanh", "Tắt rung"};
constexpr const char* SETTING_CELLS_ICON_OFF[] = {"help_sound_off_icon.png", "help_vibration_off_icon.png"};
constexpr const char* SETTING_CELLS_TEXT_OFF[] = {"Bật âm thanh", "Bật rung"};

Ref<Node> makeRow(Row row, bool on, Size size) {
    const float iconWidth = 0.8f * size.height;
    auto cell = Node::create();
    ui::picture(*cell, (on ? SETTING_CELLS_ICON : SETTING_CELLS_ICON_OFF)[row])
        .fitWidth(iconWidth)
        .at(iconWidth, size.height / 2);
    ui::label(*cell, (on ? SETTING_CELLS_TEXT : SETTING_CELLS_TEXT_OFF)[row], 0.35f * size.height)
        .anchor(0, 0)
        .at(2 * iconWidth, 0.3f * size.height);
    ui::bar(*cell, {0.92f * size.width, 1}).at(size.width / 2, 0.5f).opacity(70);
    return cell;
}

}  // namespace

GameSettingDialog::GameSettingDialog()
    : BaseDialog(kStandardPanel, ui::height(1.7f * 0.5f), ui::height(0.5f)) {
    const Rect panel = getPanel();
    ui::label(*this, "Cấu hình", ui::height(0.06f)).at(panelPoint(0, 0.35f));
    list_ = add(TableView::create({panel.width, 0.7f * panel.height})).at(panel.x, panel.y);
    list_->setBounceable(false);
    list_->setCellTouchedCallback([this](int row) { onRowTouched(row); });
    reload();
}

void GameSettingDialog::reload() {
    const Size size{getPanel().width, ui::height(0.125f)};
    std::vector rows{makeRow(kSoundRow, SharedPreferences::isSoundMode(), size)};
    // An iPad gets no vibration row. That row is the last one, so leaving it out does not shift
    // the number of the sound row.
    if (!AppStoreNavigator::isIpad())
        rows.push_back(makeRow(kVibrationRow, SharedPreferences::isVibrationMode(), size));
    list_->setCells(std::move(rows), size);
}

void GameSettingDialog::onRowTouched(int row) {
    // Whatever is not the sound row counts as vibration, so a third row would need a branch of its
    // own here.
    if (row == kSoundRow)
        toggleSoundMode();
    else
        SharedPreferences::turnVibrationMode(!SharedPreferences::isVibrationMode());
    // A row's icon and text are chosen when it is made, so the new state shows only once the rows
    // are made again.
    reload();
}

}  // namespace pelvaro

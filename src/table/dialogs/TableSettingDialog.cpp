/*
 * Edits a table's password and player count and reports both together on confirmation. The radios
 * write into `playerCount_`, which starts as the count passed in, so that count is reported
 * unchanged if no radio is touched.
 */
#include "table/dialogs/TableSettingDialog.h"

#include "core/session/model/Format.h"
#include "engine/EditBox.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kFewestPlayers = 2;
constexpr float kFiveRadioColumns[] = {-0.42f, -0.23f, -0.04f, 0.15f, 0.34f};

}  // namespace

TableSettingDialog::TableSettingDialog(int seatCount, int playerCount, const std::string& password)
    : ChoiceDialog({ui::height(0.8f), ui::height(0.4f)}), playerCount_(playerCount) {
    // Not masked: it is a join code to pass on, and a new owner can read it nowhere else.
    password_ = addTitledBox("Mật khẩu", 0.27f, password);

    using Columns = std::span<const float>;
    int count = kFewestPlayers;
    // `seatCount` only picks the set of columns; the counts run on from 2, so the five columns
    // offer 2 to 6. As spans, both arrays have one type that the loop can walk, whatever their
    // lengths.
    for (const float x : seatCount > 4 ? Columns(kFiveRadioColumns) : Columns(kRadioColumns)) {
        // `count` is copied, because the variable goes on rising and is gone by the time a radio
        // is pressed.
        addRadio(IntegerToString(count), panelPoint(x, 0), ui::height(0.05f),
                 [this, count] { playerCount_ = count; });
        ++count;
    }
}

Ref<TableSettingDialog> TableSettingDialog::createWithDefaultSetting(int seatCount, int playerCount,
                                                                     const std::string& password) {
    return make<TableSettingDialog>(seatCount, playerCount, password);
}

void TableSettingDialog::okCallback() {
    if (view_) view_->settingTableCallBack(playerCount_, password_->getText());
}

}  // namespace pelvaro

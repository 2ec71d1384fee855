/*
 * Lets the player type a stake or fill it in from a preset. The text box is the only place that
 * holds the amount: a radio just writes its number there, and `okCallback` parses what the box
 * contains at that moment.
 */
#include "table/dialogs/SetMoneyDialog.h"

#include <charconv>

#include "core/session/model/Format.h"
#include "engine/EditBox.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr float kRadioRows[] = {0.15f, 0, -0.15f};
// Three rows of three columns. The cap keeps `i / 3` inside `kRadioRows`, and further presets are
// left out.
constexpr std::size_t kPresetCount = 9;

/// A number that does not fit is no amount either: it must not turn into another stake.
int readAmount(const std::string& text) {
    int amount = 0;
    // Empty text and a number too large for an int, such as 99999999999, both set an error code
    // and so end as 0.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), amount);
    return result.ec == std::errc() ? amount : 0;
}

}  // namespace

SetMoneyDialog::SetMoneyDialog(int current, std::span<const int> presets)
    : ChoiceDialog({ui::height(0.8f), ui::height(0.6f)}) {
    amount_ = addTitledBox("Tiền cược", 0.35f, IntegerToString(current));
    amount_->setInputMode(EditBox::InputMode::Numeric);

    for (std::size_t i = 0; i < std::min(presets.size(), kPresetCount); ++i) {
        // Fills row by row: preset 5 goes to column 2 of row 1. The amount is copied into the
        // callback, since the span does not own the presets.
        addRadio(formatNumber(presets[i]), panelPoint(kRadioColumns[i % 3], kRadioRows[i / 3]),
                 ui::height(0.05f),
                 [this, amount = presets[i]] { amount_->setText(IntegerToString(amount)); });
    }
}

Ref<SetMoneyDialog> SetMoneyDialog::createWithDefaultMoney(int current, std::span<const int> presets) {
    return make<SetMoneyDialog>(current, presets);
}

void SetMoneyDialog::okCallback() {
    if (view_) view_->setMoneyCallBack(readAmount(amount_->getText()));
}

}  // namespace pelvaro

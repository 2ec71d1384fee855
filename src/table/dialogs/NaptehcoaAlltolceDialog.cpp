/*
 * Collects a carrier, a card code and a serial number, and hands them to the view on confirmation.
 * The radios write their choice into `carrier_` at once, while the two texts are read from their
 * boxes only in `okCallback`. The texts go out as typed, so an empty box arrives as an empty
 * string.
 */
#include "table/dialogs/NaptehcoaAlltolceDialog.h"

#include <algorithm>

#include "core/session/model/Carrier.h"
#include "engine/EditBox.h"
#include "ui/Layout.h"
#include "ui/TopUpWords.h"

namespace pelvaro {
namespace {

// The position here is also the radio's index and its column in `kRadioColumns`, so this list must
// not grow longer than that one.
constexpr std::int8_t kCarriersLeftToRight[] = {carrier::kVt, carrier::kVina, carrier::kMobi};

}  // namespace

NaptehcoaAlltolceDialog::NaptehcoaAlltolceDialog()
    : ChoiceDialog({ui::fitFrame(ui::height(1.6f * 0.7f)), ui::height(0.7f)}),
      carrier_(kCarriersLeftToRight[0]) {
    const float h = ui::height();
    const Label& title =
        *ui::paragraph(*this, "Nhập thông tin " + topUpWords::scratchCard(), 0.05f * h, getPanel().width)
             .at(panelPoint(0, 0.42f));

    const float radioY = title.getPositionY() - 1.5f * title.getContentSize().height;
    for (std::size_t i = 0; i < std::size(kCarriersLeftToRight); ++i) {
        const std::int8_t code = kCarriersLeftToRight[i];
        addRadio(topUpWords::carrierName(code), {panelPoint(kRadioColumns[i], 0).x, radioY}, 0.06f * h,
                 [this, code] { carrier_ = code; });
    }
    // Agrees with the `carrier_` set in the initializer list, so what is shown and what is sent
    // match even if no radio is touched.
    turnOnRadio(0);

    code_ = addField("Mã số", radioY - 0.12f * h);
    serial_ = addField("Số seri", radioY - 0.27f * h);
}

Ref<EditBox> NaptehcoaAlltolceDialog::addField(const std::string& caption, float y) {
    const float h = ui::height();
    ui::label(*this, caption, 0.05f * h).at(panelPoint(-0.38f, 0).x, y);
    // Right of the caption; in a frame narrower than the panel's own width it keeps the panel's margin.
    const Rect panel = getPanel();
    const float left = panelPoint(-0.26f, 0).x;
    // The room up to the margin is 0.72 of the panel's width (0.26 + 0.5 - 0.04). A panel at least
    // `h` wide thus gives the full 0.72 h, and one of 0.9 h gives 0.648 h.
    const float width = std::min(0.72f * h, panel.maxX() - 0.04f * panel.width - left);
    const Ref<EditBox> box = addTextBox({width, 0.12f * h}, 0.06f * h).at(left + width / 2, y);
    box->setInputMode(EditBox::InputMode::Numeric);
    return box;
}

void NaptehcoaAlltolceDialog::okCallback() {
    if (view_) view_->napteh(carrier_, code_->getText(), serial_->getText());
}

}  // namespace pelvaro

#include "shop/topup/ScratchCardPanel.h"

#include "core/session/model/Carrier.h"
#include "core/session/model/Format.h"
#include "ui/Layout.h"
#include "ui/TopUpWords.h"
#include "ui/kit/CMEditBox.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

constexpr int kMaxFieldLength = 20;

std::string column(const carrier::CardAmounts& amounts, const char* before, const char* after) {
    std::string lines;
    for (const int amount : amounts) lines += before + formatNumber(amount) + after + "\n";
    return lines;
}

}  // namespace

tehcoaLayer::tehcoaLayer(INaptehcoaView& owner) {
    addCarrier(carrier::kVt, -0.4f);
    addCarrier(carrier::kMobi, 0);
    addCarrier(carrier::kVina, 0.4f);
    addRateTable();

    addPlate(0.68f, 0.5f).at(point(0.32f, 0.315f));
    code_ = addField("Số thẻ:", 0.46f);
    serial_ = addField("Số seri:", 0.32f);
    add(CommonButton::create("Nạp", [this, owner = Weak(&owner)] {
        if (owner) owner->napteh(carrier_, code_->getText(), serial_->getText());
    })).at(point(0.45f, 0.15f));

    chooseCarrier(carrier::kVt);
}

void tehcoaLayer::addCarrier(std::int8_t code, float x) {
    toggles_[code] =
        add(MenuItemToggle::create({"vt.png", "vt_2.png"}, [this, code] { chooseCarrier(code); }))
            .fitHeight(ui::height(0.2f))
            .at(point(x, 0.7f));
    ui::label(*this, topUpWords::carrierName(code), ui::height(0.05f), Face::Bold).at(point(x, 0.665f));
}

void tehcoaLayer::addRateTable() {
    const float h = ui::height();
    constexpr float kMiddle = -0.36f;
    addPlate(0.6f, 0.5f).at(point(kMiddle, 0.315f));
    ui::label(*this, "Tỷ giá quy đổi khi " + topUpWords::cardTopUp(), 0.04f * h, Face::Bold)
        .at(point(kMiddle, 0.505f));
    ui::bar(*this, {0.52f * h, 1}).at(point(kMiddle, 0.46f)).opacity(90);
    ui::bar(*this, {1, 0.34f * h}).at(point(kMiddle, 0.275f)).opacity(90);

    constexpr float kTop = 0.425f;
    ui::label(*this, column(carrier::kCardValues, "Thẻ ", ""), 0.042f * h)
        .anchor(0, 1)
        .at(point(kMiddle - 0.26f, kTop));
    payouts_ = add(Label::create({}, {.size = 0.042f * h, .align = Align::Right}))
                   .color(colors::kYellow)
                   .anchor(1, 1)
                   .at(point(kMiddle + 0.265f, kTop));
}

Ref<EditBox> tehcoaLayer::addField(const std::string& caption, float y) {
    const float h = ui::height();
    ui::label(*this, caption, 0.04f * h).anchor(0, 0.5f).at(point(0.015f, y));
    const Ref<EditBox> box =
        add(HMQCommon::CMEditBox::create({0.46f * h, 0.1f * h}, "editbox_bg.png", 0.045f * h))
            .at(point(0.395f, y));
    box->setMaxLength(kMaxFieldLength);
    return box;
}

void tehcoaLayer::chooseCarrier(std::int8_t code) {
    carrier_ = code;
    for (const auto& [toggleCode, toggle] : toggles_) toggle->setSelectedIndex(toggleCode == code ? 1 : 0);
    payouts_->setString(column(carrier::cardPayouts(code), "", " xu"));
}

}  // namespace pelvaro

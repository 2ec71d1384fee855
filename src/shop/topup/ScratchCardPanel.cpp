/*
 * Builds the scratch-card form: three carrier toggles, a table of what the cards pay, and two
 * fields whose text goes to the owner's napteh together with the chosen carrier's code. One static
 * table describes the carriers, and chooseCarrier applies an entry to the code, the toggles and
 * the payout column at once, which keeps the three in agreement.
 */
#include "shop/topup/ScratchCardPanel.h"

#include "core/session/model/Carrier.h"
#include "ui/Layout.h"
#include "ui/TopUpWords.h"
#include "ui/kit/CMEditBox.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {

/// What each carrier's cards give, in the order of the card values; the stand-in pays the same.
struct CarrierToggle {
    std::int8_t code;
    void (tehcoaLayer::*onPress)();
    float x;
    // One payout per line, matched with kCardValues by position alone: for kVt the fifth line,
    // 800.000 xu, belongs to the 200.000 card.
    const char* payouts;
};

namespace {

constexpr int kMaxFieldLength = 20;

constexpr char kCardValues[] = "Thẻ 10.000\nThẻ 20.000\nThẻ 50.000\nThẻ 100.000\nThẻ 200.000\nThẻ 500.000\n";

// The carrier callbacks pick entries by position, so reordering the rows breaks them. A position
// is not a carrier code: kMobi has code 0 but stands at index 1.
constexpr CarrierToggle kToggles[] = {
    {carrier::kVt, &tehcoaLayer::vtCallback, -0.4f,
     "25.000 xu\n50.000 xu\n125.000 xu\n300.000 xu\n800.000 xu\n2.500.000 xu\n"},
    {carrier::kMobi, &tehcoaLayer::mobiCallback, 0,
     "30.000 xu\n60.000 xu\n150.000 xu\n350.000 xu\n900.000 xu\n2.750.000 xu\n"},
    {carrier::kVina, &tehcoaLayer::vinaCallback, 0.4f,
     "30.000 xu\n60.000 xu\n150.000 xu\n350.000 xu\n900.000 xu\n2.750.000 xu\n"},
};

}  // namespace

tehcoaLayer::tehcoaLayer(INaptehcoaView& owner) {
    for (const CarrierToggle& toggle : kToggles) addCarrier(toggle);
    addRateTable();

    addPlate(0.68f, 0.5f).at(point(0.32f, 0.315f));
    code_ = addField("Số thẻ:", 0.46f);
    serial_ = addField("Số seri:", 0.32f);
    serial_->setSensitive(true);
    // The owner is held weakly and tested on each press, so a press after it has gone does
    // nothing.
    add(CommonButton::create("Nạp", [this, owner = Weak(&owner)] {
        if (owner) owner->napteh(carrier_, code_->getText(), serial_->getText());
    })).at(point(0.45f, 0.15f));

    // Has to follow addCarrier and addRateTable, as it walks toggles_ and writes to payouts_. It
    // also replaces the initial carrier_ of 0, which is the code of kMobi.
    vtCallback();
}

void tehcoaLayer::addCarrier(const CarrierToggle& toggle) {
    toggles_[toggle.code] =
        add(MenuItemToggle::create({"vt.png", "vt_2.png"}, [this, &toggle] { (this->*toggle.onPress)(); }))
            .fitHeight(ui::height(0.2f))
            .at(point(toggle.x, 0.7f));
    // All the toggles use the same two pictures, so this name is what tells the carriers apart.
    ui::label(*this, topUpWords::carrierName(toggle.code), ui::height(0.05f), Face::Bold)
        .at(point(toggle.x, 0.665f));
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
    ui::label(*this, kCardValues, 0.042f * h).anchor(0, 1).at(point(kMiddle - 0.26f, kTop));
    // Shares the text size and top edge of the values column, which puts each payout beside its
    // card. The values begin at -0.36 - 0.26 = -0.62 and the payouts end at -0.36 + 0.265 =
    // -0.095.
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

void tehcoaLayer::vtCallback() {
    chooseCarrier(kToggles[0]);
}

void tehcoaLayer::mobiCallback() {
    chooseCarrier(kToggles[1]);
}

void tehcoaLayer::vinaCallback() {
    chooseCarrier(kToggles[2]);
}

void tehcoaLayer::chooseCarrier(const CarrierToggle& chosen) {
    carrier_ = chosen.code;
    // Sets every toggle, the pressed one too, so exactly one shows its second picture even when
    // the same carrier is pressed twice.
    for (const auto& [code, toggle] : toggles_) toggle->setSelectedIndex(code == chosen.code ? 1 : 0);
    payouts_->setString(chosen.payouts);
}

}  // namespace pelvaro

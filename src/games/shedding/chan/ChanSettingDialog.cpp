/*
 * Builds a dialog of two tick boxes and four rows of paired radio buttons, preset from a
 * ChanSettings, and sends the choice as one command. The toggles on screen hold the state that is
 * sent: chosenBytes reads their selected indices, and the two bool members exist to flip the tick
 * boxes. Taps on a picture or on its caption run the same callback, which sets the indices
 * outright. The constructor creates the toggles, so the callbacks and chosenBytes can rely on them
 * being there.
 */
#include "games/shedding/chan/ChanSettingDialog.h"

#include "core/net/requests/MoveRequests.h"
#include "engine/Menu.h"
#include "ui/Layout.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

// These double as picture indices: in the lists given to MenuItemToggle::create the plain picture
// comes first and the marked one second. Swapping the pictures would also invert the bytes sent.
constexpr int kOff = 0;
constexpr int kOn = 1;

}  // namespace

ChanSettingDialog::ChanSettingDialog(const ChanSettings& settings)
    : BaseDialog(kStandardPanel, ui::height(1.15f), ui::height(0.86f)) {
    initWithDefaultSetting(settings);
}

void ChanSettingDialog::initWithDefaultSetting(const ChanSettings& settings) {
    const float h = ui::height();
    advancedValue_ = settings.advanced;
    u411Value_ = settings.u411;
    ui::label(*this, "Luật chơi", 0.06f * h, Face::Bold).color({255, 233, 160}).at(panelPoint(0, 0.41f));
    advanced_ = addCheckBox("Luật nâng cao", panelPoint(-0.4f, 0.27f), advancedValue_,
                            &ChanSettingDialog::advanceModeCallback);
    u411_ = addCheckBox("Ù 4-11", panelPoint(0.12f, 0.27f), u411Value_, &ChanSettingDialog::u411Callback);
    addRadioRow(ChanSettings::kChiBachThu, "Chì, bạch thủ:", "1 gà", "2 gà", 0.14f, settings.ga[0]);
    addRadioRow(ChanSettings::kBachThuChi, "Bạch thủ chi:", "có gà", "không gà", 0.02f, settings.ga[1]);
    addRadioRow(ChanSettings::kBachDinh, "1 gà:", "bạch định", "bạch định, tôm", -0.1f, settings.ga[2]);
    addRadioRow(ChanSettings::kTamDo, "1 gà:", "tám đỏ", "tám đỏ, lèo", -0.22f, settings.ga[3]);
    for (const auto& button : {addButton("Đồng ý", -0.7f, [this] { okCallback(); }),
                               addButton("Thôi", 0.7f, [this] { cancelCallback(); })})
        button->setPositionY(getPanel().y + 0.8f * button->getHeight());
}

// The caption is a menu item of its own with the same callback, so a tap on the words ticks the
// box too. The box is returned because its callback has to reach it later.
Ref<MenuItemToggle> ChanSettingDialog::addCheckBox(const std::string& caption, Vec2 point, bool ticked,
                                                   Callback callback) {
    const float h = ui::height();
    Ref<MenuItemToggle> box = add(MenuItemToggle::create({"LoginCheckbox.png", "LoginCheckboxSelected.png"},
                                                         [this, callback] { (this->*callback)(); }))
                                  .fitHeight(0.06f * h)
                                  .at(point);
    box->setSelectedIndex(ticked ? kOn : kOff);
    add(MenuItemLabel::create(Label::create(caption, 0.045f * h), [this, callback] { (this->*callback)(); }))
        .anchor(0, 0.5f)
        .at(point.x + 0.05f * h, point.y);
    return box;
}

// The bool is flipped first and the picture is then set from it. Setting the index outright,
// rather than stepping it, gives the same result whether the box or its caption was tapped.
void ChanSettingDialog::advanceModeCallback() {
    advancedValue_ = !advancedValue_;
    advanced_->setSelectedIndex(advancedValue_ ? kOn : kOff);
}

void ChanSettingDialog::u411Callback() {
    u411Value_ = !u411Value_;
    u411_->setSelectedIndex(u411Value_ ? kOn : kOff);
}

void ChanSettingDialog::addRadioRow(std::size_t option, const std::string& title, const std::string& first,
                                    const std::string& second, float y, int value) {
    // Rows follow the option and columns the radio's place in its row, and they must match the
    // arguments that the header's callbacks pass to choose. For example, option 2 with index 1
    // gives radio6Callback, which calls choose(2, 1).
    static constexpr Callback kCallbacks[4][2] = {
        {&ChanSettingDialog::radio1Callback, &ChanSettingDialog::radio2Callback},
        {&ChanSettingDialog::radio3Callback, &ChanSettingDialog::radio4Callback},
        {&ChanSettingDialog::radio5Callback, &ChanSettingDialog::radio6Callback},
        {&ChanSettingDialog::radio7Callback, &ChanSettingDialog::radio8Callback}};
    const float h = ui::height();
    ui::label(*this, title, 0.045f * h).anchor(0, 0.5f).at(panelPoint(-0.44f, y));
    const std::array<std::string, 2> captions = {first, second};
    const float columns[] = {-0.13f, 0.15f};
    for (int index = 0; index < 2; ++index) {
        const Vec2 point = panelPoint(columns[index], y);
        const Callback callback = kCallbacks[option][static_cast<std::size_t>(index)];
        const auto pick = [this, callback] { (this->*callback)(); };
        radios_[option][static_cast<std::size_t>(index)] =
            add(MenuItemToggle::create({"radiobutton_2.png", "radiobutton_1.png"}, pick))
                .fitHeight(0.05f * h)
                .at(point);
        add(MenuItemLabel::create(Label::create(captions[static_cast<std::size_t>(index)], 0.045f * h), pick))
            .anchor(0, 0.5f)
            .at(point.x + 0.04f * h, point.y);
    }
    // The first shows the opposite of the option, the second the option itself.
    radios_[option][0]->setSelectedIndex(1 - value);
    // The value has to be 0 or 1, since it serves as a picture index here. With 0 the first radio
    // is marked and the second is plain; with 1 it is the other way round.
    radios_[option][1]->setSelectedIndex(value);
}

// Sets both radios of the row, so exactly one stays marked even when the marked one is tapped
// again. The index must be 0 or 1, as 1 - index finds the partner.
void ChanSettingDialog::choose(std::size_t option, int index) {
    radios_[option][static_cast<std::size_t>(index)]->setSelectedIndex(kOn);
    radios_[option][static_cast<std::size_t>(1 - index)]->setSelectedIndex(kOff);
}

// Both boxes ticked and the second radio chosen in the first row alone gives {1, 0, 1, 0, 0, 0}.
// The order matters, because okCallback passes the bytes on by position.
std::array<std::int8_t, 6> ChanSettingDialog::chosenBytes() const {
    std::array<std::int8_t, 6> bytes{};
    bytes[0] = static_cast<std::int8_t>(u411_->getSelectedIndex());
    // This byte is inverted: a ticked box sends 0 and an empty one sends 1.
    bytes[1] = static_cast<std::int8_t>(1 - advanced_->getSelectedIndex());
    for (std::size_t option = 0; option < radios_.size(); ++option)
        bytes[option + 2] = static_cast<std::int8_t>(radios_[option][1]->getSelectedIndex());
    return bytes;
}

void ChanSettingDialog::okCallback() {
    const auto bytes = chosenBytes();
    send<SetupChanTableCommand>(bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]);
    removeFromParent();
}

}  // namespace pelvaro

/*
 * Builds a settings panel whose rows are an icon and a caption wired to the same callback. Sound
 * and vibration taps act at once, and both icons are then redrawn from the stored preferences. The
 * two rule radios exist only when the dialog is built with the rule; a tap on one changes rule_
 * and the pictures, and nothing leaves the dialog until confirm sends stake_ and rule_ together.
 * The cancel button only removes the dialog, so switches already flipped stay flipped.
 */
#include "games/board/CoSettingDialog.h"

#include "core/net/requests/MoveRequests.h"
#include "core/platform/Device.h"
#include "core/session/SharedPreferences.h"
#include "core/session/SoundMode.h"
#include "ui/Layout.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

constexpr float kSwitchHeight = 0.065f;

Ref<Node> pictureOf(const std::string& file) {
    return Sprite::create(file);
}

}  // namespace

CoSettingDialog::CoSettingDialog(bool withRule)
    : BaseDialog(kStandardPanel, ui::height(0.85f), ui::height(0.5f)) {
    const float w = ui::width();
    const float h = ui::height();
    ui::label(*this, "Cấu hình", 0.05f * h).at(w / 2, h / 2 + 0.21f * h);
    const float left = w / 2 - 0.255f * h;
    if (withRule) {
        addRuleRow(0, "Không lật quân ăn", h / 2 + 0.15f * h);
        addRuleRow(1, "Lật quân mình ăn", h / 2 + 0.075f * h);
        sound_ = addSwitch({left, h / 2 - 0.05f * h}, "Âm thanh", [this] { toggleSound(); });
        vibration_ =
            addSwitch({w / 2 + 0.085f * h, h / 2 - 0.05f * h}, "Rung", [this] { toggleVibration(); });
        // chooseRule writes to both entries of radios_, so it can run only after both rule rows
        // have been added.
        chooseRule(0);
    } else {
        sound_ = addSwitch({left, h / 2 + 0.1f * h}, "Âm thanh", [this] { toggleSound(); });
        vibration_ = addSwitch({left, h / 2}, "Rung", [this] { toggleVibration(); });
    }
    // The parent is the row node made in addSwitch, so icon and caption vanish together.
    // vibration_ itself stays set, because showSwitches writes to it without a check.
    if (AppStoreNavigator::isIpad()) vibration_->getParent()->setVisible(false);
    // addSwitch gives each icon the radio picture, so the two mode icons need their real pictures
    // set here.
    showSwitches();

    auto cancel = add(CommonButton::create("Thôi", [this] { removeFromParent(); }));
    const float y = 0.25f * h + 0.7f * cancel->getHeight();
    if (withRule) {
        cancel.at(w / 2 + 0.8f * cancel->getWidth(), y);
        auto ok = add(CommonButton::create("Đồng ý", [this] { confirm(); }));
        ok.at(w / 2 - 0.8f * ok->getWidth(), y);
    } else {
        cancel.at(w / 2, y);
    }
}

// The rule number is at once the index into radios_ and the value later sent, so it must be 0 or
// 1.
void CoSettingDialog::addRuleRow(int rule, const std::string& caption, float y) {
    radios_[static_cast<std::size_t>(rule)] =
        addSwitch({ui::width(0.5f) - ui::height(0.255f), y}, caption,
                  [this, rule] { chooseRule(static_cast<std::int8_t>(rule)); });
}

Ref<MenuItemImage> CoSettingDialog::addSwitch(Vec2 point, const std::string& caption, Callback onTap) {
    // The picture and its caption answer as one.
    auto row = add(Node::create()).at(point);
    auto icon = row->add(MenuItemImage::create("radiobutton_2.png", "", onTap));
    icon.fitHeight(ui::height(kSwitchHeight));
    auto label = Label::create(caption, ui::height(0.04f));
    // The callback is moved only here, at its last use; the icon above needs it too.
    auto tappable = row->add(MenuItemLabel::create(label, std::move(onTap)));
    // The offset uses the scaled width, so fitHeight has to run before this line.
    tappable.anchor(0, 0.5f).at(0.75f * icon->getScaledSize().width, 0);
    return icon;
}

void CoSettingDialog::chooseRule(std::int8_t rule) {
    rule_ = rule;
    for (std::size_t each = 0; each < radios_.size(); ++each)
        radios_[each]->setNormalImage(
            pictureOf(each == static_cast<std::size_t>(rule) ? "radiobutton_1.png" : "radiobutton_2.png"));
}

// Any rule other than 1 selects 0, so a 2 ends up as 0. In a dialog built without the rule,
// radios_[0] is null and only the stake is kept.
void CoSettingDialog::setRule(int stake, std::int8_t rule) {
    stake_ = stake;
    if (radios_[0]) chooseRule(rule == 1 ? 1 : 0);
}

void CoSettingDialog::showSwitches() {
    sound_->setNormalImage(
        pictureOf(SharedPreferences::isSoundMode() ? "help_sound_icon.png" : "help_sound_off_icon.png"));
    vibration_->setNormalImage(pictureOf(
        SharedPreferences::isVibrationMode() ? "help_vibration_icon.png" : "help_vibration_off_icon.png"));
}

void CoSettingDialog::toggleSound() {
    toggleSoundMode();
    showSwitches();
}

void CoSettingDialog::toggleVibration() {
    SharedPreferences::turnVibrationMode(!SharedPreferences::isVibrationMode());
    showSwitches();
}

void CoSettingDialog::confirm() {
    // The stake is whatever setRule stored last, and 0 if it was not called.
    send<SetupCoTableCommand>(stake_, rule_);
    removeFromParent();
}

}  // namespace pelvaro

#include "sidegames/xeng/BetButton.h"

#include "engine/Audio.h"
#include "ui/kit/CMUtility.h"

namespace pelvaro {
namespace {

constexpr float kHoldTick = 0.05f;
/// From this many ticks on, every tick adds a unit.
constexpr int kRepeating = 16;

}  // namespace

BetButton::BetButton(PressCallback onPress, float width, int slot)
    : CMButton("xeng_button_normal.png", "xeng_button_clicked.png"), onPress_(std::move(onPress)) {
    setTag(slot);
    if (getContentSize().width > 0) setScale(width / getContentSize().width);
}

void BetButton::press(bool tapped) const {
    if (onPress_) onPress_(getTag(), tapped);
}

void BetButton::touch() {
    Audio::getInstance().playEffect("xeng_click.mp3");
    press(false);
}

bool BetButton::onTouchBegan(const Touch& touch) {
    if (!CMButton::onTouchBegan(touch)) return false;
    holdTicks_ = 0;
    schedule("hold", kHoldTick, [this] { holdTick(); });
    return true;
}

void BetButton::holdTick() {
    if (holdTicks_ >= kRepeating) return touch();
    ++holdTicks_;
    // The first repeats come slowly, then ever faster.
    if (holdTicks_ == 6 || holdTicks_ == 10 || holdTicks_ == 13 || holdTicks_ == 15) press(false);
}

void BetButton::onTouchEnded(const Touch& touch) {
    unschedule("hold");
    const bool tapped = !isHold();
    // Only the kit button's own test says whether the finger is still on it.
    if (HMQCommon::CMTouchableUtil::isTouchOn(*this, touch)) press(tapped);
    CMButton::onTouchEnded(touch);
}

void BetButton::onTouchCancelled(const Touch& touch) {
    unschedule("hold");
    CMButton::onTouchCancelled(touch);
}

}  // namespace pelvaro

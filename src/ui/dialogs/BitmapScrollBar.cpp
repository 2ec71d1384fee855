/*
 * Lets a player choose an amount by dragging a knob or pressing plus and minus. Both ways end in
 * setCurrentValueWithoutChangeSlider, which clamps the value to the range and writes the label.
 * Dragging places the knob under the finger, while setCurrentValue places it from the value.
 * Confirming reports the amount to the view and closes.
 */
#include "ui/dialogs/BitmapScrollBar.h"

#include <algorithm>
#include <cmath>

#include "core/session/model/Format.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

// The track, in fractions of the panel picture.
constexpr float kTrackStart = 0.335f;
// The track runs from 0.335 to 0.665 of the width, so it is centred on the panel.
constexpr float kTrackLength = 0.33f;
constexpr float kTrackY = 0.25f;
constexpr float kValueY = 0.65f;

}  // namespace

BitmapScrollBar::BitmapScrollBar()
    : BaseDialog("scroll_screen.png", ui::height(0.6f) * 609 / 297, ui::height(0.6f)) {
    Sprite& panel = getBackground();
    knob_ = ui::picture(panel, "slider.png").atFraction(kTrackStart, kTrackY);
    valueLabel_ = ui::label(panel, "0", knob_->getContentSize().height, Face::Bold).atFraction(0.5f, kValueY);
    ui::button(panel, "btnOk.png", "btnOk_pressed.png", [this] { confirm(); }).atFraction(0.2f, kValueY);
    // Closes without cancelCallback, so a dialog listener hears onClosed but not onCancel.
    ui::button(panel, "btnCancel.png", "btnCancel_pressed.png", [this] {
        removeFromParent();
    }).atFraction(0.8f, kValueY);
    ui::button(panel, "btn_plus.png", "btn_plus_pressed.png", [this] {
        stepBy(1);
    }).atFraction(0.86f, kTrackY);
    ui::button(panel, "btn_minus.png", "btn_minus_pressed.png", [this] {
        stepBy(-1);
    }).atFraction(0.14f, kTrackY);
}

void BitmapScrollBar::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    setCurrentValue(min);
}

void BitmapScrollBar::setStep(int step) {
    // onSliderMove divides by the step, so it must not be zero.
    step_ = std::max(step, 1);
}

void BitmapScrollBar::setCurrentValue(std::int64_t value) {
    setCurrentValueWithoutChangeSlider(value);
    // Uses the value after clamping. In a range of 100 to 500, 200 gives a share of 0.25 and puts
    // the knob at 0.4175 of the width. An empty or reversed range keeps it at the start.
    const double share = min_ < max_ ? (double(value_) - min_) / (double(max_) - min_) : 0;
    knob_->setPositionX((kTrackStart + kTrackLength * share) * getBackground().getContentSize().width);
}

void BitmapScrollBar::setCurrentValueWithoutChangeSlider(std::int64_t value) {
    // A player too poor for the minimum gets a range that is the wrong way round; the minimum then holds.
    value_ = static_cast<int>(std::clamp<std::int64_t>(value, min_, std::max(min_, max_)));
    valueLabel_->setString(formatMoney(value_));
    // The scale is reset first, so that narrowing for a long amount does not carry over to a
    // shorter one.
    place(valueLabel_).scale(1).maxWidth(0.38f * getBackground().getContentSize().width);
}

void BitmapScrollBar::onSliderMove(float x) {
    const float width = getBackground().getContentSize().width;
    const double share = std::clamp((x / width - kTrackStart) / kTrackLength, 0.0f, 1.0f);
    knob_->setPositionX((kTrackStart + kTrackLength * share) * width);
    const auto raw = static_cast<std::int64_t>(min_ + share * (double(max_) - min_));
    // Rounds to the nearest multiple of the step, counted from zero and not from the minimum, with
    // an exact half going down: for a step of 10, 25 gives 20 and 26 gives 30. A result below the
    // minimum is clamped back up.
    const bool roundsUp = step_ / 2 < raw % step_;
    setCurrentValueWithoutChangeSlider((raw / step_ + roundsUp) * step_);
}

bool BitmapScrollBar::onTouchBegan(const Touch& touch) {
    dragging_ = knob_->containsPoint(touch.location);
    return true;
}

void BitmapScrollBar::onTouchMoved(const Touch& touch) {
    if (dragging_) onSliderMove(getBackground().convertToNodeSpace(touch.location).x);
}

void BitmapScrollBar::onTouchEnded(const Touch& touch) {
    // A drag may end outside the panel, and must not close the dialog as an outside touch would.
    if (!dragging_) BaseDialog::onTouchEnded(touch);
}

void BitmapScrollBar::stepBy(int steps) {
    // Widened to 64 bits so that a step near the limits of int cannot overflow before the clamp.
    if (min_ < max_) setCurrentValue(value_ + std::int64_t{steps} * step_);
}

void BitmapScrollBar::confirm() {
    if (view_) view_->returnValue(value_);
    removeFromParent();
}

}  // namespace pelvaro

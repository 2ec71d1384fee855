/*
 * Joins two end pictures, a stretched middle and a label into one strip. `setText` measures the
 * label first, since that width sizes the middle and places both ends, and then shows the strip
 * and starts the timer. Hiding goes through `unshow`, whether the timer or a caller asks for it,
 * so the listener hears of both.
 */
#include "ui/widgets/BitmapToast.h"

#include <algorithm>

#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr std::string_view kHideTimer = "hide";

}  // namespace

BitmapToast::BitmapToast(Color textColor, Color background) {
    // A coloured background tints the light strip; a clear one keeps the dark strip as drawn.
    const auto addPart = [&](const char* plain, const char* tinted) -> Ref<Sprite> {
        if (background.a == 0) return ui::picture(*this, plain);
        return ui::picture(*this, tinted).color(background);
    };
    left_ = addPart("toast_left_bg.png", "toast_left_bg_hb.png");
    right_ = addPart("toast_right_bg.png", "toast_right_bg_hb.png");
    center_ = addPart("toast_center_bg.png", "toast_center_bg_hb.png");
    // At least 1, because the scale below divides by it.
    const float height = std::max(center_->getContentSize().height, 1.0f);
    text_ = add(Label::create({}, {.size = 0.8f * height, .align = Align::Center})).color(textColor);
    setScale(ui::height(0.05f) / height);
    setZOrder(zorder::kToast);
    unshow();
}

void BitmapToast::setText(const std::string& text, int lines, float seconds) {
    text_->setString(text);
    // A long message is made smaller rather than run off the window.
    const float room = ui::width(0.98f) / getScaleX() - 2 * left_->getContentSize().width;
    // The scale goes back to 1 first, so that a short text after a long one is not left small.
    const float width = place(text_).scale(1).maxWidth(room)->getScaledSize().width;
    // Counted in lines, with 0.2 of a line to spare: two lines make the strip 2.2 times as high as
    // its picture.
    const float stretch = (lines > 0 ? lines : std::max(text_->getLineCount(), 1)) + 0.2f;

    center_->setScale(width / std::max(center_->getContentSize().width, 1.0f), stretch);
    place(left_).scale(1, stretch).at(-(width + left_->getContentSize().width) / 2, 0);
    place(right_).scale(1, stretch).at((width + right_->getContentSize().width) / 2, 0);
    setVisible(true);
    if (shownListener_) shownListener_(true);

    // The timer of an earlier text would otherwise hide this one too soon.
    unschedule(kHideTimer);
    if (seconds > 0) scheduleOnce(kHideTimer, seconds, [this] { unshow(); });
}

void BitmapToast::unshow() {
    setVisible(false);
    if (shownListener_) shownListener_(false);
}

float BitmapToast::getWidth() const {
    return (left_->getContentSize().width + text_->getScaledSize().width + right_->getContentSize().width) *
           getScaleX();
}

float BitmapToast::getHeight() const {
    return center_->getScaledSize().height;
}

}  // namespace pelvaro

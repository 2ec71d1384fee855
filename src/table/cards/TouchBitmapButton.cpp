/*
 * Tells a view when a finger presses the picture and when it lifts, with touching_ pairing the two
 * calls.
 */
#include "table/cards/TouchBitmapButton.h"

namespace pelvaro {

TouchBitmapButton::TouchBitmapButton(const std::string& file, ITouchButtonView* view)
    : Sprite(file), view_(view) {
    setTouchEnabled(true);
}

Ref<TouchBitmapButton> TouchBitmapButton::create(const std::string& file, ITouchButtonView* view) {
    return make<TouchBitmapButton>(file, view);
}

bool TouchBitmapButton::onTouchBegan(const Touch& touch) {
    if (touching_ || !containsTouchLocation(touch)) return false;
    touching_ = true;
    if (view_) view_->touchBegan(*this);
    return true;
}

void TouchBitmapButton::onTouchEnded(const Touch&) {
    // Clearing the flag first lets a new press begin while the view is still being told.
    if (std::exchange(touching_, false) && view_) view_->touchEnded(*this);
}

}  // namespace pelvaro

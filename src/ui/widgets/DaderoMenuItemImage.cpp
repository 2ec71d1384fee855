/*
 * Each tap hands the listener the tag held at that moment, and does nothing without a listener.
 */
#include "ui/widgets/DaderoMenuItemImage.h"

namespace pelvaro {

DaderoMenuItemImage::DaderoMenuItemImage() : MenuItemImage("black.jpg", "black.jpg", "black.jpg") {
    setOpacity(0);
    setCallback([this] {
        if (listener_) listener_->buttonClick(true, getTag());
    });
}

}  // namespace pelvaro

/*
 * Turns 30 degrees every 0.05 seconds while visible, which makes a full turn in twelve steps.
 */
#include "ui/widgets/Spinner.h"

#include <cmath>

namespace pelvaro {

Spinner::Spinner() : TiledSprite("busy_indicator.png", 1, 1) {
    schedule("turn", 0.05f, [this] {
        if (isVisible()) setRotation(std::fmod(getRotation() + 30, 360.0f));
    });
}

}  // namespace pelvaro

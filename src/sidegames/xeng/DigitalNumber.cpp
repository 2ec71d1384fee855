/*
 * Draws a number as a row of sprites, one for each digit, cut from a sheet of 2 by 5 tiles.
 */
#include "sidegames/xeng/DigitalNumber.h"

#include "ui/Layout.h"
#include "ui/widgets/TiledSprite.h"

namespace pelvaro {

DigitalNumber::DigitalNumber(int digits, float digitSize) : digits_(digits) {
    setContentSize({digits * digitSize, digitSize});
    for (int i = 0; i < digits; ++i) {
        add(TiledSprite::createWithFile("digital_number.png", 2, 5))
            .fitHeight(digitSize)
            .at(static_cast<float>(i) * digitSize, digitSize / 2)
            .tag(digits - 1 - i);
    }
    setValue(0);
}

// A negative value shows as zeros and digits beyond the row are dropped, though value_ keeps the
// number as given. A 7 picks tile (1, 2).
void DigitalNumber::setValue(int value) {
    value_ = value;
    int rest = value < 0 ? 0 : value;
    for (int tag = 0; tag < digits_; ++tag) {
        const int digit = rest % 10;
        getChildByTag<TiledSprite>(tag)->setCurrentTiled(digit / 5, digit % 5);
        rest /= 10;
    }
}

}  // namespace pelvaro

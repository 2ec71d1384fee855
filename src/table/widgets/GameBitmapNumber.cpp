#include "table/widgets/GameBitmapNumber.h"

#include <cstdint>
#include <cstdlib>

#include "ui/Layout.h"
#include "ui/widgets/TiledSprite.h"

namespace pelvaro {
namespace {

struct NumberPictures {
    const char* digits;
    const char* dot;
    const char* sign;
};

constexpr NumberPictures kLoss = {"thua_number.png", "thua_numberdot.png", "thua_numbersign.png"};
constexpr NumberPictures kGain = {"thang_number.png", "thang_numberdot.png", "thang_numbersign.png"};

/// How far apart two digits stand, in digit heights.
constexpr float kAdvance = 0.76f;

}  // namespace

GameBitmapNumber::GameBitmapNumber(int value, int minDigits, float digitHeight, bool showSign) {
    const NumberPictures& set = value < 0 ? kLoss : kGain;
    // The glyphs stand a little narrower than their tiles, so that the digits of a number read as one.
    const auto prepend = [&](Ref<Sprite> glyph) {
        add(std::move(glyph)).fitHeight(digitHeight).at(-width_ - 0.5f * kAdvance * digitHeight, 0);
        width_ += kAdvance * digitHeight;
    };

    std::int64_t rest = std::abs(std::int64_t{value});
    for (int drawn = 0; drawn == 0 || rest > 0 || drawn < minDigits; ++drawn, rest /= 10) {
        if (drawn > 0 && drawn % 3 == 0 && rest > 0) {
            ui::picture(*this, set.dot)
                .fitHeight(0.8f * digitHeight)
                .at(-width_ - 0.18f * digitHeight, -0.2f * digitHeight);
            width_ += 0.25f * digitHeight;
        }
        const auto digit = TiledSprite::createWithFile(set.digits, 1, 10);
        digit->setCurrentTiled(0, static_cast<int>(rest % 10));
        prepend(digit);
    }
    if (showSign) prepend(Sprite::create(set.sign));
}

}  // namespace pelvaro

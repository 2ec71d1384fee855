/*
 * Builds the amount from right to left, so each picture goes to the left of those before it and
 * the sign comes last.
 */
#include "ui/widgets/BitmapCash.h"

#include <fmt/format.h>

#include <cstdlib>

#include "ui/Layout.h"

namespace pelvaro {

BitmapCash::BitmapCash(std::int64_t amount) {
    setCascade(true);
    const bool negative = amount < 0;
    // The remainder keeps the sign of the amount, hence `abs` on each digit: -120 gives 0, 2 and
    // 1, and then the minus.
    for (auto rest = amount; rest != 0; rest /= 10)
        prepend(getNumberFileName(std::abs(static_cast<int>(rest % 10)), negative));
    prepend(negative ? "char_minus.png" : "char_plus.png");
}

std::string BitmapCash::getNumberFileName(int digit, bool negative) {
    return fmt::format("char_{}{}.png", digit, negative ? "_2" : "");
}

void BitmapCash::prepend(const std::string& picture) {
    width_ += ui::picture(*this, picture).fitHeight(ui::height(0.05f)).at(-width_, 0)->getScaledSize().width;
}

}  // namespace pelvaro

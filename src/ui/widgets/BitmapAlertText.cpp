#include "ui/widgets/BitmapAlertText.h"

#include <algorithm>
#include <cmath>

#include "ui/Layout.h"

namespace pelvaro {

BitmapAlertText::BitmapAlertText(const std::string& text) {
    setCascade(true);
    ui::label(*this, text, ui::height(0.06f), faceNamed("Optima-ExtraBlack"))
        .color(colors::kYellow)
        ->enableOutline(colors::kBlack, std::max(3.0f, std::floor(ui::height(0.008f))));
}

}  // namespace pelvaro

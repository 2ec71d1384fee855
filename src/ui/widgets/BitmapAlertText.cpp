#include "ui/widgets/BitmapAlertText.h"

#include <algorithm>
#include <cmath>

#include "ui/Layout.h"

namespace pelvaro {

BitmapAlertText::BitmapAlertText(const std::string& text) {
    setCascade(true);
    const TextStyle style{.size = ui::height(0.06f),
                          .face = faceNamed("Optima-ExtraBlack"),
                          .align = Align::Center,
                          .outlineWidth = std::max(3.0f, std::floor(ui::height(0.008f)))};
    textSize_ = add(Label::create(text, style)).color(colors::kYellow)->getContentSize();
}

}  // namespace pelvaro

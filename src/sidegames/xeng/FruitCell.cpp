/*
 * Shows a fruit picture and a two-frame lamp, scaled alike but lit separately.
 */
#include "sidegames/xeng/FruitCell.h"

#include "ui/Layout.h"
#include "ui/widgets/TiledSprite.h"

namespace pelvaro {
namespace {

constexpr Color kDimmed{110, 110, 110};
constexpr float kTurned = -90;

}  // namespace

FruitCell::FruitCell(int fruit, int size) : size_(size) {
    fruit_ = Sprite::create(getFruitFileName(fruit));
    const float scale = fruit_->getContentSize().width > 0 ? size / fruit_->getContentSize().width : 1;
    place(fruit_).scale(scale).rotate(kTurned);
    addChild(fruit_);
    light_ = TiledSprite::createWithFile("led.png", 1, 2);
    place(light_).scale(scale).rotate(kTurned);
    selectLight(false);
}

std::string FruitCell::getFruitFileName(int fruit) {
    return "fruit" + std::to_string(fruit) + ".png";
}

void FruitCell::selectCell(bool lit) {
    selected_ = lit;
    fruit_->setColor(lit ? colors::kWhite : kDimmed);
}

void FruitCell::selectLight(bool on) {
    light_->setCurrentTiled(0, on ? 1 : 0);
}

// The lamp is not a child of the cell, so its place is worked out from the cell's own position:
// place the cell first, then call this. With size 90, code 3 puts the lamp 45 to the left of the
// centre. A code outside 0 to 7 leaves it where it was.
void FruitCell::setLightPosition(int code) {
    const int half = size_ / 2;
    const auto h = static_cast<float>(half);
    constexpr Vec2 kPlaces[] = {{1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}};
    if (code < 0 || code >= 8) return;
    light_->setPosition(getPosition() + Vec2{kPlaces[code].x * h, kPlaces[code].y * h});
}

}  // namespace pelvaro

#include "ui/widgets/BitmapPot.h"

#include <algorithm>
#include <limits>

#include "core/session/model/Format.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kChipKinds = 15;
/// Each kind of chip is worth this many of the one before; the first is worth `kSmallestChip`.
constexpr int kChipRatio = 4;
constexpr int kSmallestChip = 10;
/// The lowest chip of each column, in chip widths and heights.
constexpr std::array<Vec2, 3> kColumnBases{{{-0.5f, 0}, {-1.45f, -0.2f}, {-0.9f, -0.9f}}};
constexpr float kChipRise = 0.1f;
/// The widest amount that a pot writes at full size; a longer one, as a rich player's all in, is written
/// smaller in the same width, so that the pot keeps to the room that its neighbours leave it.
constexpr int kWidestFullAmount = 999'999;

}  // namespace

BitmapPot::BitmapPot() {
    for (int column = 0; column < kColumns; ++column) {
        for (int level = 0; level < kChipsPerColumn; ++level) {
            auto chip = add(TiledSprite::createWithFile("coin.png", 1, kChipKinds));
            const Size size = chip->getContentSize();
            const Vec2 base = kColumnBases[column];
            chips_[column][level] = chip.at(base.x * size.width, (base.y + kChipRise * level) * size.height);
        }
    }
    left_ = ui::picture(*this, "pot_left_bg.png");
    center_ = ui::picture(*this, "pot_center_bg.png");
    right_ = ui::picture(*this, "pot_right_bg.png");
    label_ =
        ui::label(*this, formatNumber(kWidestFullAmount), 0.8f * right_->getContentSize().height, Face::Bold);
    widestLabel_ = label_->getContentSize().width;
    setScale(ui::height(0.04f) / std::max(left_->getContentSize().height, 1.0f));
    setMoney(0);
    unshowPot();
}

void BitmapPot::setMoney(int amount) {
    amount_ = amount;
    label_->setString(formatNumber(amount));
    const float cap = left_->getContentSize().width;
    const float written = label_->getContentSize().width;
    label_->setScale(written > widestLabel_ ? widestLabel_ / written : 1);
    const float width = std::min(written, widestLabel_);
    left_->setPositionX(cap / 2);
    place(center_).stretch(width, center_->getContentSize().height).at(cap + width / 2, 0);
    right_->setPositionX(cap + width + right_->getContentSize().width / 2);
    label_->setPositionX(center_->getPositionX());
    stackChips();
}

float BitmapPot::getAmountWidth() const {
    const float cap = left_->getContentSize().width;
    return (2 * cap + std::min(label_->getContentSize().width, widestLabel_)) * getScale();
}

float BitmapPot::getAmountHeight() const {
    return left_->getContentSize().height * getScale();
}

float BitmapPot::getChipsWidth() const {
    const float chip = chips_[0][0]->getContentSize().width;
    return -(kColumnBases[1].x - 0.5f) * chip * getScale();
}

void BitmapPot::increaseMoney(int amount) {
    using Limits = std::numeric_limits<int>;
    setMoney(static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{amount_} + amount, Limits::min(), Limits::max())));
}

void BitmapPot::moveTo(float seconds, Vec2 point, Callback done) {
    runAction(act::sequence({act::moveTo(seconds, point), act::call([this, done = std::move(done)] {
                                 unshowPot();
                                 setMoney(0);
                                 if (done) done();
                             })}));
}

void BitmapPot::stackChips() {
    int rest = std::max(amount_ / kSmallestChip, 0);
    for (const auto& column : chips_) {
        int kind = 0;
        int worth = 1;
        for (; rest / worth > kChipsPerColumn; worth *= kChipRatio) ++kind;
        for (int level = 0; level < kChipsPerColumn; ++level) {
            column[level]->setCurrentTiled(0, kind);
            column[level]->setVisible(level < rest / worth);
        }
        rest %= worth;
    }
}

}  // namespace pelvaro

/*
 * Draws a picture, or part of one, as a node: plainly, stretched in nine pieces, or as a sector of
 * a clock face. Choosing a texture resets the rectangle shown, and that sets the content size, so
 * a size of one's own has to be set afterwards. Source rectangles run down from the picture's
 * top-left corner, while targets run up from the node's bottom-left. The sector is a picture in
 * its own right, replaced by a new one whenever its angle or direction changes.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/Canvas.h"
#include "engine/Texture.h"

namespace pelvaro {
namespace {

/// Where a side of `length` is cut so that its ends get `first` and `last`, times `shrink`.
std::array<float, 4> cuts(float length, float first, float last, float shrink) {
    // A length of 30 with ends of 10 gives 0, 10, 20, 30.
    return {0, first * shrink, length - last * shrink, length};
}

}  // namespace

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(const std::string& file) : Sprite() {
    setTexture(file);
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture> texture) {
    auto sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::getInstance().addImage(file));
}

void Sprite::setTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    // A null texture leaves an empty rectangle and a content size of zero.
    const Size size = texture_ ? texture_->getContentSize() : Size{};
    setTextureRect({0, 0, size.width, size.height});
}

std::string Sprite::getTextureName() const {
    return texture_ ? texture_->getName() : std::string();
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size());
}

void Sprite::draw(Canvas& canvas) const {
    if (texture_) canvas.draw(texture_, rect_, {0, 0, getContentSize().width, getContentSize().height});
}

Ref<Scale9Sprite> Scale9Sprite::create(const std::string& file, Size size) {
    auto sprite = create(file);
    // Comes after the picture is loaded, as loading sets the content size to the picture's.
    sprite->setContentSize(size);
    return sprite;
}

void Scale9Sprite::draw(Canvas& canvas) const {
    if (!getTexture()) return;
    const Size picture = getTexture()->getContentSize();
    const Size size = getContentSize();
    const Rect middle =
        middle_.isEmpty() ? Rect{picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3}
                          : middle_;
    const float right = picture.width - middle.maxX();
    const float bottom = picture.height - middle.maxY();
    // One factor for both directions keeps the corners in proportion. Ends of 10 and 10 in a width
    // of 12 give 0.6, so each becomes 6 wide and the middle vanishes.
    const float shrink = std::min({1.0f, size.width / (middle.x + right), size.height / (middle.y + bottom)});
    const auto fromX = cuts(picture.width, middle.x, right, 1);
    const auto fromY = cuts(picture.height, middle.y, bottom, 1);
    const auto toX = cuts(size.width, middle.x, right, shrink);
    const auto toY = cuts(size.height, middle.y, bottom, shrink);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row 0 is the picture's top, so it goes to the upper end of the target: with a height
            // of 100 and a top of 10 it starts at y = 90.
            canvas.draw(
                getTexture(),
                {fromX[column], fromY[row], fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]},
                {toX[column], size.height - toY[row + 1], toX[column + 1] - toX[column],
                 toY[row + 1] - toY[row]});
        }
    }
}

// The texture's pixels with everything outside the sector cleared. Angle and direction are fixed
// at construction, because a picture must not change once its pixels may have been kept.
class ProgressTimer::Sector : public Picture {
public:
    Sector(Ref<Texture> texture, int degrees, bool reverse)
        : texture_(std::move(texture)), degrees_(degrees), reverse_(reverse) {}

    bool shows(int degrees, bool reverse) const { return degrees == degrees_ && reverse == reverse_; }

    Bitmap render(const Rect& region, int width, int height) const override {
        Bitmap bitmap = texture_->render(region, width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Pixel centres are measured from the middle of the output in half pixels, which
                // keeps them whole: a width of 4 gives -3, -1, 1, 3. Pixels that are already clear
                // skip the costlier angle test.
                if (bitmap.at(x, y) != 0 && !covers(2 * x + 1 - width, height - 2 * y - 1))
                    bitmap.at(x, y) = 0;
            }
        }
        return bitmap;
    }

private:
    bool covers(int right, int up) const {
        // Passing right before up makes the angle start at twelve o'clock and grow clockwise:
        // straight right is 90, straight left is -90 and becomes 270. Negating `right` mirrors the
        // sweep.
        const double angle = std::atan2(reverse_ ? -right : right, up) * 180 / std::numbers::pi;
        // The strict comparison lets 0 degrees cover nothing, while 360 covers everything.
        return (angle < 0 ? angle + 360 : angle) < degrees_;
    }

    Ref<Texture> texture_;
    int degrees_;
    bool reverse_;
};

// The sprite must not be null. It is not added as a child; it only supplies the texture, rectangle
// and tint.
ProgressTimer::ProgressTimer(Ref<Sprite> sprite) : sprite_(std::move(sprite)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that NaN becomes 0 as well.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
    // Whole degrees, so a slow clock leaves most frames as they were.
    const auto degrees = static_cast<int>(std::lround(percentage_ * 3.6f));
    // 50 and 50.1 percent both round to 180 degrees, so the sector is kept, and with it any pixels
    // the display holds for it.
    if (!sprite_->getTexture() || (sector_ && sector_->shows(degrees, reverse_))) return;
    sector_ = make<Sector>(sprite_->getTexture(), degrees, reverse_);
}

void ProgressTimer::setReverseDirection(bool reverse) {
    reverse_ = reverse;
    // Setting the same percentage again rebuilds the sector for the new direction.
    setPercentage(percentage_);
}

void ProgressTimer::runFromTo(float seconds, float fromPercentage, float toPercentage) {
    // Shows the starting value at once, without waiting for the tween's first step.
    setPercentage(fromPercentage);
    runAction(act::tween(seconds,
                         [=, this](float t) { setPercentage(std::lerp(fromPercentage, toPercentage, t)); }));
}

void ProgressTimer::draw(Canvas& canvas) const {
    const Size size = getContentSize();
    // There is no sector until a percentage has been set while the sprite had a texture. The tint
    // is read at each draw, so changing it needs no new sector.
    if (sector_)
        canvas.draw(sector_, sprite_->getTextureRect(), {0, 0, size.width, size.height}, sprite_->getColor());
}

}  // namespace pelvaro

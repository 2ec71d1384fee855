#pragma once

#include "engine/Node.h"

namespace pelvaro {

class Texture;

/// A picture, or a rectangle of one; its content size is that rectangle's in pixels. A sprite whose picture
/// is missing is still made: it is empty, and the name is logged and noted (`files::missing`).
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& file);
    static Ref<Sprite> create() { return make<Sprite>(); }
    static Ref<Sprite> create(const std::string& file) { return make<Sprite>(file); }
    static Ref<Sprite> createWithTexture(Ref<Texture> texture);

    /// Shows the whole of another picture and takes its size; the scale stays.
    void setTexture(const std::string& file);
    void setTexture(Ref<Texture> texture);
    const Ref<Texture>& getTexture() const { return texture_; }
    /// The name of the picture shown; empty without one.
    std::string getTextureName() const;
    /// Measured from the picture's top-left corner.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return rect_; }

protected:
    void draw(Canvas& canvas) const override;

private:
    Ref<Texture> texture_;
    Rect rect_;
};

/// A picture that fills its content size by stretching its middle and keeping its corners. The corners are
/// a third of the picture each way, and shrink together when the content is too small for them.
class Scale9Sprite : public Sprite {
public:
    using Sprite::Sprite;
    static Ref<Scale9Sprite> create(const std::string& file) { return make<Scale9Sprite>(file); }
    static Ref<Scale9Sprite> create(const std::string& file, Size size);

    /// The part that stretches, measured from the picture's top-left corner.
    void setCapInsets(const Rect& middle) { middle_ = middle; }

protected:
    void draw(Canvas& canvas) const override;

private:
    Rect middle_;
};

/// Shows a sector of a sprite's picture, in that sprite's tint, swept from twelve o'clock.
class ProgressTimer : public Node {
public:
    explicit ProgressTimer(Ref<Sprite> sprite);
    static Ref<ProgressTimer> create(Ref<Sprite> sprite) { return make<ProgressTimer>(std::move(sprite)); }

    Sprite& getSprite() const { return *sprite_; }
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);
    /// Sweeps anticlockwise, so that a falling percentage empties the ring clockwise.
    void setReverseDirection(bool reverse);
    void runFromTo(float seconds, float fromPercentage, float toPercentage);

protected:
    void draw(Canvas& canvas) const override;

private:
    class Sector;

    Ref<Sprite> sprite_;
    Ref<const Sector> sector_;
    float percentage_ = 0;
    bool reverse_ = false;
};

}  // namespace pelvaro

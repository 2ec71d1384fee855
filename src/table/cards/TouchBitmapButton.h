#pragma once

#include "engine/Sprite.h"

namespace pelvaro {

/// Hears a `TouchBitmapButton` being pressed and let go.
class ITouchButtonView : public virtual Tracked {
public:
    virtual void touchBegan(Sprite& /*button*/) {}
    /// Wherever the finger lifted.
    virtual void touchEnded(Sprite& /*button*/) {}
};

/// A picture that reports press and release apart, for what shows only while it is held.
class TouchBitmapButton : public Sprite {
public:
    explicit TouchBitmapButton(const std::string& file, ITouchButtonView* view = nullptr);
    static Ref<TouchBitmapButton> create(const std::string& file, ITouchButtonView* view = nullptr);

    void setView(ITouchButtonView* view) { view_ = view; }
    float getWidth() const { return getScaledSize().width; }
    float getHeight() const { return getScaledSize().height; }

    bool containsTouchLocation(const Touch& touch) const { return containsPoint(touch.location); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { touching_ = false; }

private:
    Weak<ITouchButtonView> view_;
    bool touching_ = false;
};

}  // namespace pelvaro

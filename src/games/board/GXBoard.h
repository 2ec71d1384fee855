#pragma once

#include "engine/Sprite.h"

namespace pelvaro {

/// Hears the taps on the board.
class IGXBoardView : public virtual Tracked {
public:
    /// Where the touch ended, in scene coordinates.
    virtual void onTouchUp(float /*x*/, float /*y*/) {}
};

/// The board's picture, which takes every touch that begins on it.
class GXBoard : public Sprite {
public:
    GXBoard(float width, float height);
    static Ref<GXBoard> create(float width, float height) { return make<GXBoard>(width, height); }

    void setView(Weak<IGXBoardView> view) { view_ = std::move(view); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { touchStarted_ = false; }

private:
    float width_;
    float height_;
    bool touchStarted_ = false;
    Weak<IGXBoardView> view_;
};

}  // namespace pelvaro

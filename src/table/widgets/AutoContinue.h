#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace pelvaro {

/// The banner that counts down to the next hand.
class AutoContinue : public Layer {
public:
    explicit AutoContinue(Callback timeUp);

    /// Starts anew. The banner appears with the first tick, showing `seconds` - 1.
    void start(int seconds);
    void cancel();
    /// The number moves with the banner.
    void setBannerY(float y);
    /// For a table where no hand starts by itself when the count ends: it counts without a banner, since
    /// "the next hand begins in" would not be true there.
    void setBannerShown(bool shown) { bannerShown_ = shown; }
    /// What stands in the banner's place and would peep out from under it.
    void hideWhileShown(Weak<Node> node) { covered_ = std::move(node); }
    /// For a table that moves the banner and keeps that in its place.
    void setCoveredY(float y);

private:
    void autoContinueTask();
    void showBanner(bool shown);

    Callback timeUp_;
    int continueTimeCount_ = 0;
    bool bannerShown_ = true;
    Ref<Sprite> banner_;
    Ref<Node> number_;
    Weak<Node> covered_;
};

}  // namespace pelvaro

#pragma once

#include "ui/kit/CMButton.h"

namespace pelvaro {

/// A bet slot's button, which goes on adding while it is held.
class BetButton : public HMQCommon::CMButton {
public:
    /// `onPress` hears each unit asked for; `tapped` is true only for the release of a plain tap.
    using PressCallback = std::function<void(int slot, bool tapped)>;

    BetButton(PressCallback onPress, float width, int slot);
    static Ref<BetButton> create(PressCallback onPress, float width, int slot) {
        return make<BetButton>(std::move(onPress), width, slot);
    }

    /// The click, and a press.
    void touch();
    bool isHold() const { return holdTicks_ > 6; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void holdTick();
    void press(bool tapped) const;

    PressCallback onPress_;
    int holdTicks_ = 0;
};

}  // namespace pelvaro

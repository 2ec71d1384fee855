#pragma once

#include "engine/Label.h"
#include "ui/kit/CMController.h"

namespace pelvaro::HMQCommon {

/// A label that reports the touches that begin on it, wherever they end: a link.
class CMLabelTTF : public Label {
public:
    CMLabelTTF(std::string text, const TextStyle& style);
    /// An empty `font` is the system's.
    static Ref<CMLabelTTF> create(std::string text, std::string_view font, float size, Size dimensions = {},
                                  Align align = Align::Center, VAlign valign = VAlign::Top);

    void setEventListener(Weak<CMTouchEventListener> listener) { listener_ = std::move(listener); }
    /// The short way to hear a tap.
    void setCallback(Callback onTap) { onTap_ = std::move(onTap); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Weak<CMTouchEventListener> listener_;
    Callback onTap_;
};

}  // namespace pelvaro::HMQCommon

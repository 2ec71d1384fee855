#pragma once

#include "engine/Node.h"

namespace pelvaro::HMQCommon {

/// Hears the kit's touchable widgets.
class CMTouchEventListener : public virtual Tracked {
public:
    /// False refuses a touch that begins on the widget.
    virtual bool beforeTouch(Node* /*node*/, const Touch&) { return true; }
    virtual void onTouch(Node* /*node*/, const Touch&) {}
    /// A touch that began on the widget ended outside it.
    virtual void onTouchCancelled(Node* /*node*/, const Touch&) {}
};

/// The base of the kit's widgets: placed by its centre, it takes the touches that begin on it and reports
/// them to a listener, a callback or both.
class CMController : public Node {
public:
    CMController();

    void setEventListener(Weak<CMTouchEventListener> listener) { listener_ = std::move(listener); }
    /// The short way to hear a tap.
    void setCallback(Callback onTap) { onTap_ = std::move(onTap); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    float getWidth() const { return getContentSize().width * getScaleX(); }
    float getHeight() const { return getContentSize().height * getScaleY(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Whether a touch begins on this widget while it is enabled.
    bool isPressedBy(const Touch& touch) const;

private:
    Weak<CMTouchEventListener> listener_;
    Callback onTap_;
    bool enabled_ = true;
};

}  // namespace pelvaro::HMQCommon

#pragma once

#include "engine/Layer.h"

namespace pelvaro {

enum class Direction { Horizontal, Vertical, Both };

/// A clipped window, positioned by its bottom-left corner, onto a larger container that follows the finger
/// and the wheel. Put the content in `getContainer()`. A drag cancels the press of any button inside.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize, Direction direction = Direction::Vertical);
    static Ref<ScrollView> create(Size viewSize, Direction direction = Direction::Vertical);

    Size getViewSize() const { return getContentSize(); }
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Node& getContainer() const { return *container_; }
    /// Sets how far the content reaches, and shows its top-left corner.
    void setContainerSize(Size size);

    /// The container's position in the view. Content smaller than the view rests at its top left.
    Vec2 getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(Vec2 offset);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    /// The offsets that show the content's top-right and bottom-left corners.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    /// Whether a drag may pull the content past its end, to spring back. On at first.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    /// Content that comes to rest lines up on this step from its start (a cell's length), so that a list of
    /// even cells whose view holds a whole number of them shows no cell cut in two. 0, the default, rests
    /// anywhere.
    void setSettleStep(float step) { settleStep_ = step; }
    bool isDragging() const { return dragging_; }
    /// Called after every change of the offset.
    void setScrollCallback(Callback callback) { scrolled_ = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 location, Vec2 notches) override;

protected:
    /// A touch ended that was no drag and that nothing inside took; `point` is in the container.
    virtual void onTap(Vec2 /*point*/) {}
    Vec2 clamped(Vec2 offset) const;

private:
    Vec2 alongAxes(Vec2 offset) const;
    /// The resting place nearest to `offset`.
    Vec2 settled(Vec2 offset) const;
    void moveContainer(Vec2 offset);
    void coast();

    Ref<Node> container_;
    Direction direction_;
    Callback scrolled_;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    bool dragging_ = false;
    bool bounceable_ = true;
    float settleStep_ = 0;
};

}  // namespace pelvaro

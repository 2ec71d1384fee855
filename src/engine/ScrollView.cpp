/*
 * Moves a container node inside a clipped view in answer to drags, the wheel and direct calls.
 * Dragging, coasting, tweens and jumps all end in `moveContainer`, the one place that sets the
 * position after construction and reports it. A drag samples its speed each frame under the name
 * `kMotion`; releasing it schedules `coast` under that same name, and `coast` hands over to a
 * tween to spring back or line up. A new motion therefore has to stop both the scheduled step and
 * the container's actions, or two would steer at once.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Input.h"

namespace pelvaro {
namespace {

// A touch that stays closer than this to where it began still counts as a tap.
constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 70;
/// Past its end the content follows the finger only this much.
constexpr float kOverscrollGrip = 0.4f;
/// The share of its speed that coasting content still has after a second.
constexpr float kSpeedKept = 0.04f;
constexpr float kRestingSpeed = 15;
constexpr float kSpringSeconds = 0.2f;
constexpr float kSettleSeconds = 0.15f;
constexpr std::string_view kMotion = "scroll motion";

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction)
    : container_(add(Node::create())), direction_(direction) {
    // View and container start equally large, so both offset limits are zero until
    // `setContainerSize` is called.
    setContentSize(viewSize);
    container_->setContentSize(viewSize);
    setClipping(true);
    setTouchEnabled(true);
    watchChildTouches();
}

Ref<ScrollView> ScrollView::create(Size viewSize, Direction direction) {
    return make<ScrollView>(viewSize, direction);
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
    setContentOffset({0, minContainerOffset().y});
}

// y grows upwards, so the lowest offset shows the content's top: a view 100 high over content 300
// high gives -200. For content only 60 high it gives 40, and the maximum is then 40 too, which
// pins short content to the top.
Vec2 ScrollView::minContainerOffset() const {
    const Size view = getViewSize();
    const Size content = container_->getScaledSize();
    return {std::min(0.0f, view.width - content.width), view.height - content.height};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, std::max(0.0f, minContainerOffset().y)};
}

// `std::clamp` needs low <= high; the two limits ensure it, as x is at most 0 against 0 and the
// upper y is never below the lower.
Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

Vec2 ScrollView::alongAxes(Vec2 offset) const {
    return {direction_ == Direction::Vertical ? 0 : offset.x,
            direction_ == Direction::Horizontal ? 0 : offset.y};
}

Vec2 ScrollView::settled(Vec2 offset) const {
    if (settleStep_ <= 0) return clamped(offset);
    // Steps are counted from the offset that shows the content's start: its left edge, or its top.
    const Vec2 start{maxContainerOffset().x, minContainerOffset().y};
    // With a step of 50 and a start of -200, an offset of -130 is 1.4 steps along, rounds to 1 and
    // becomes -150.
    const auto snap = [this](float along, float from) {
        return from + std::round((along - from) / settleStep_) * settleStep_;
    };
    const Vec2 snapped{snap(offset.x, start.x), snap(offset.y, start.y)};
    const Vec2 moved = alongAxes(snapped - offset);
    // Clamped again, since content that is no whole number of steps long could be rounded past its
    // end.
    return clamped(offset + moved);
}

void ScrollView::moveContainer(Vec2 offset) {
    // An unchanged offset returns early, so the callback runs only for real movement.
    if (offset == getContentOffset()) return;
    container_->setPosition(offset);
    if (scrolled_) scrolled_();
}

void ScrollView::setContentOffset(Vec2 offset) {
    // During a drag `kMotion` is the speed sampling, which must go on; otherwise it is coasting
    // that would carry the content away from the new offset.
    if (!dragging_) unschedule(kMotion);
    container_->stopAllActions();
    moveContainer(clamped(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    unschedule(kMotion);
    container_->stopAllActions();
    container_->runAction(
        act::tween(seconds, [this, from = getContentOffset(), to = clamped(offset)](float t) {
            // Slows towards the target: at t = 0.5 a quarter of the distance is left.
            moveContainer(to + (from - to) * ((1 - t) * (1 - t)));
        }));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!containsPoint(touch.location)) return false;
    velocity_ = draggedThisFrame_ = {};
    // Touching coasting content catches it at once, before the touch has become a drag.
    unschedule(kMotion);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Vec2 from = touch.previousLocation;
    if (!dragging_) {
        if ((touch.location - touch.startLocation).length() < kDragThreshold) return;
        dragging_ = true;
        // The first step counts from where the finger went down, so the distance spent reaching
        // the threshold is not lost.
        from = touch.startLocation;
        container_->stopAllActions();
        Input::getInstance().cancelPresses();
        schedule(kMotion, 0, [this] {
            const float seconds = std::max(Director::getInstance().getDeltaTime(), 1e-3f);
            // Averages the old speed with this frame's. Without movement it halves each frame, 800
            // to 100 in three, so a finger that rests before lifting does not fling the content.
            velocity_ = (velocity_ + std::exchange(draggedThisFrame_, {}) * (1 / seconds)) * 0.5f;
        });
    }
    // Both points are converted before subtracting, so the step is in the view's own units even
    // when the view is scaled.
    const Vec2 step = alongAxes(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    const Vec2 wanted = getContentOffset() + step;
    draggedThisFrame_ = draggedThisFrame_ + step;
    const bool pastEnd = clamped(wanted) != wanted;
    moveContainer(!bounceable_ ? clamped(wanted)
                  : pastEnd    ? getContentOffset() + step * kOverscrollGrip
                               : wanted);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    // Must be read before `onTouchCancelled`, which clears `dragging_`.
    const bool tapped = !dragging_ && !touch.swallowedByChild;
    onTouchCancelled(touch);
    if (tapped) onTap(container_->convertToNodeSpace(touch.location));
}

void ScrollView::onTouchCancelled(const Touch&) {
    if (std::exchange(dragging_, false)) schedule(kMotion, 0, [this] { coast(); });
}

void ScrollView::coast() {
    const float seconds = Director::getInstance().getDeltaTime();
    const Vec2 offset = getContentOffset();
    if (clamped(offset) != offset) return setContentOffsetInDuration(settled(offset), kSpringSeconds);
    // The power makes the slowing independent of the frame rate: half a second leaves 0.2 of the
    // speed, however many frames it took.
    velocity_ = velocity_ * std::pow(kSpeedKept, seconds);
    const Vec2 next = clamped(offset + velocity_ * seconds);
    // An unchanged offset means that the content has reached its end, however fast it still was.
    if (velocity_.length() < kRestingSpeed || next == offset) {
        unschedule(kMotion);
        if (settled(next) != next) return setContentOffsetInDuration(settled(next), kSettleSeconds);
    }
    moveContainer(next);
}

bool ScrollView::onWheel(Vec2 location, Vec2 notches) {
    if (!containsPoint(location)) return false;
    // Most mice have one wheel, so it also serves a list that runs sideways.
    if (direction_ == Direction::Horizontal) notches.x -= notches.y;
    const float step = settleStep_ > 0 ? settleStep_ : kWheelStep;
    // A positive y notch lowers the container and so shows content nearer the top.
    setContentOffset(settled(getContentOffset() - alongAxes(notches) * step));
    return true;
}

}  // namespace pelvaro

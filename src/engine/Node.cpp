/*
 * Keeps the scene tree: ordered children, their transforms, and the passes that bring a subtree on
 * and off the stage. Entering and leaving take two steps each, tracked by `running_` and
 * `entered_`, and adding or removing a child runs whichever steps its parent's state calls for.
 * Timers and actions are handed to a `Timeline` made on first use. Hooks may change the tree in
 * the middle of a pass, so the code checks parents and flags again after calling them.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Timeline.h"

namespace pelvaro {
namespace {

/// Cosine and sine, exact for quarter turns so that turned screens keep their pixels in line.
Vec2 direction(float degrees) {
    if (degrees == 0) return {1, 0};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // In floats the cosine of 90 degrees comes out as a tiny non-zero number; rounding makes it
    // exactly 0.
    const Vec2 unit{std::cos(radians), std::sin(radians)};
    return std::fmod(degrees, 90.0f) == 0 ? Vec2{std::round(unit.x), std::round(unit.y)} : unit;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child held by another `Ref` outlives this node and must not keep a dangling parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Ref<Node> child) {
    if (!child) return;
    // Leaves the old parent first, exit hooks included, so a node is never in two lists.
    child->removeFromParent();
    child->parent_ = this;
    Node& added = *child;
    insertInOrder(std::move(child));
    if (running_) added.enterStage();
    // While this node has not finished entering, the child waits: `finishEntering` reaches it
    // later with the other children.
    if (entered_) added.finishEntering();
}

void Node::addChild(Ref<Node> child, int z) {
    // Set before the insertion, which sorts by it.
    if (child) child->setZOrder(z);
    addChild(std::move(child));
}

void Node::addChild(Ref<Node> child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(std::move(child), z);
}

// `upper_bound` finds the place after equal z: a new 0 among -1, 0, 0, 2 goes just before the 2.
// This relies on `children_` staying sorted, so a change of `z_` has to go through `setZOrder`.
void Node::insertInOrder(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    const Ref<Node> kept = child->shared_from_this();
    // Hooks and callbacks further up the call stack may still be using the child, so it outlives
    // this call.
    Director::getInstance().keepUntilFrameEnds(kept);
    child->startLeaving();
    child->leaveStage();
    if (child->parent_ != this) return;  // one of its exit hooks has moved it
    child->parent_ = nullptr;
    std::erase(children_, kept);
}

void Node::removeChildByTag(int tag) {
    removeChild(findChild(tag));
}

void Node::removeAllChildren() {
    // Walks a copy, since `removeChild` erases from `children_`.
    for (const auto& child : std::vector(children_)) removeChild(child.get());
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    // Untagged nodes all carry `kNoTag`, so searching for it finds nothing rather than the first
    // of them.
    return tag == kNoTag || found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    bringToFront();
}

void Node::bringToFront() {
    if (!parent_) return;
    // Keeps the node alive between the erase and the insertion. Unlike removing and adding, this
    // runs no stage hooks.
    Ref<Node> self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_->insertInOrder(std::move(self));
}

Size Node::getScaledSize() const {
    return {size_.width * std::abs(scale_.x), size_.height * std::abs(scale_.y)};
}

// Places the pivot at the position. A 100 by 50 node with a centre anchor, scale 2 and position
// (200, 100) has its pivot at (50, 25), which scales to (100, 50), so its corner lands at (100,
// 50). The pivot is transformed before `tx` and `ty` are set. The angle is negated because
// rotation counts clockwise.
Transform Node::getNodeToParentTransform() const {
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    const Vec2 turn = direction(-rotation_);
    Transform transform{turn.x * scale_.x, turn.y * scale_.x, -turn.y * scale_.y, turn.x * scale_.y};
    const Vec2 origin = (ignoreAnchor_ ? position_ + pivot : position_) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform()
                   : getNodeToParentTransform();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{0, 0, size_.width, size_.height});
}

Rect Node::getWorldBox() const {
    return getNodeToWorldTransform().apply(Rect{0, 0, size_.width, size_.height});
}

bool Node::containsPoint(Vec2 world) const {
    // Taking the point into the node's own space tests the turned shape itself, not the larger box
    // around it.
    return Rect{0, 0, size_.width, size_.height}.contains(convertToNodeSpace(world));
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

Timeline& Node::timeline() {
    if (!timeline_) timeline_ = std::make_unique<Timeline>();
    return *timeline_;
}

void Node::runAction(const Action& action, int tag) {
    timeline().run(action, tag);
}

void Node::stopAllActions() {
    timeline().stopActions();
}

void Node::stopActionByTag(int tag) {
    timeline().stopAction(tag);
}

bool Node::hasRunningActions() const {
    // Tests the pointer so that asking does not create a timeline.
    return timeline_ && timeline_->hasActions();
}

void Node::schedule(std::string_view name, float interval, Callback tick) {
    schedule(name, interval, interval, std::move(tick));
}

void Node::schedule(std::string_view name, float interval, float firstDelay, Callback tick) {
    timeline().schedule({std::string(name), interval, firstDelay, false, std::move(tick)});
}

void Node::scheduleOnce(std::string_view name, float delay, Callback tick) {
    timeline().schedule({std::string(name), 0, delay, true, std::move(tick)});
}

void Node::unschedule(std::string_view name) {
    timeline().unschedule(name);
}

void Node::unscheduleAll() {
    timeline().unscheduleAll();
}

bool Node::isScheduled(std::string_view name) const {
    return timeline_ && timeline_->isScheduled(name);
}

void Node::setTouchEnabled(bool enabled, bool swallow) {
    touchEnabled_ = enabled;
    swallowsTouches_ = swallow;
}

bool Node::onBackKey() {
    if (!closedByBackKey_) return false;
    const Callback close = closedByBackKey_;  // closing may replace it, or end the node
    close();
    return true;
}

void Node::setClosedByBackKey(Callback close) {
    closedByBackKey_ = std::move(close);
    // An empty callback also turns off keys that `setKeyEnabled` had turned on.
    keyEnabled_ = static_cast<bool>(closedByBackKey_);
}

// A hook may add or remove any node, so each of the four passes walks a copy of the children and is harmless
// when it meets a node twice.

void Node::enterStage() {
    // The flag is set before the hook, so a child added inside `onEnter` enters at once and the
    // loop below passes over it.
    if (std::exchange(running_, true)) return;
    onEnter();
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this) child->enterStage();
    }
}

void Node::finishEntering() {
    if (!running_ || std::exchange(entered_, true)) return;
    onEnterTransitionDidFinish();
    for (const auto& child : std::vector(children_)) child->finishEntering();
}

void Node::startLeaving() {
    // A node that never finished entering skips this hook, which keeps the two transition hooks
    // paired.
    if (!std::exchange(entered_, false)) return;
    onExitTransitionDidStart();
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->startLeaving();
    }
}

void Node::leaveStage() {
    if (!std::exchange(running_, false)) return;
    Input::getInstance().dropTouch(*this);
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->leaveStage();
    }
    onExit();
}

}  // namespace pelvaro

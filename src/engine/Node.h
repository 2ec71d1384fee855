#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"
#include "engine/Tracked.h"

namespace pelvaro {

class Canvas;
class Timeline;
template <class T>
class Placed;

using Callback = std::function<void()>;

/// A piece of the scene. A parent owns its children, which are placed from its bottom-left corner and drawn
/// by z-order (negative ones under the parent), in the order they were added at equal z.
///
/// Make nodes with `make<T>(...)` or a `create`; a constructor may add children, run actions and schedule
/// timers. A node taken out of the tree lives until the frame ends. Its timers and actions run only while it
/// is on stage, go on if it is added again, and die with it, so their callbacks may capture `this`.
class Node : public virtual Tracked, public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    static Ref<Node> create() { return make<Node>(); }

    // The tree.

    /// Adds `child`, taking it from any other parent, and goes on to place it:
    /// `title_ = add(Sprite::create("title.png")).fitHeight(0.1f * h).at(0.5f * w, 0.9f * h).z(2);`
    template <class T>
    Placed<T> add(Ref<T> child);
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int z);
    void addChild(Ref<Node> child, int z, int tag);
    /// Does nothing for null or for another's child.
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent();
    Node* getParent() const { return parent_; }
    /// Back to front.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    /// Among the direct children; null when there is none, or when it is no `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return z_; }
    /// A change puts the node in front of the others of its new z.
    void setZOrder(int z);
    /// In front of the others of its z, as if it had just been added.
    void bringToFront();

    // Place and shape.

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    /// The point, in fractions of the content size, that stands at the position and that the node turns and
    /// scales about: (0, 0) for a plain node, the centre for sprites, labels, menu items and edit boxes.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    /// When set, as on layers, the position is that of the bottom-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    Size getContentSize() const { return size_; }
    void setContentSize(Size size) { size_ = size; }
    Size getScaledSize() const;
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    /// In the parent's coordinates.
    Rect getBoundingBox() const;
    Rect getWorldBox() const;
    /// Whether a point of the scene lies on the content, however the node is scaled or turned.
    bool containsPoint(Vec2 world) const;

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// On stage, and visible together with all its ancestors.
    bool isShown() const;
    /// The tint; its alpha is ignored.
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b}; }
    int getOpacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Whether the children take on this node's opacity and tint as well. Off at first.
    void setCascade(bool cascade) { cascade_ = cascade; }
    /// Children are neither drawn nor touched outside the content.
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool isClipping() const { return clipping_; }
    /// What is read as one whole, over whatever lies behind it: screens and dialogs carry it. The lists
    /// behind it keep still under the wheel, the tab key keeps to its fields, and its first empty field takes
    /// the keyboard when it opens.
    void setReadsUpright(bool upright) { readsUpright_ = upright; }
    bool readsUpright() const { return readsUpright_; }

    // Time.

    void runAction(const Action& action, int tag = kNoTag);
    void stopAllActions();
    void stopActionByTag(int tag);
    bool hasRunningActions() const;
    /// Calls `tick` every `interval` seconds (0 is once a frame; a short one ticks several times in a
    /// frame), first after one interval.
    /// Scheduling a name that is already running changes its interval and callback and keeps the
    /// time it has waited.
    void schedule(std::string_view name, float interval, Callback tick);
    /// The same, with the first call after `firstDelay`.
    void schedule(std::string_view name, float interval, float firstDelay, Callback tick);
    /// Scheduling a name that is still waiting starts its wait anew.
    void scheduleOnce(std::string_view name, float delay, Callback tick);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;
    /// Has `update` called once a frame.
    void scheduleUpdate() { updating_ = true; }
    void unscheduleUpdate() { updating_ = false; }
    virtual void update(float /*seconds*/) {}

    // Input. Only shown nodes are asked, frontmost first.

    /// A node that swallows keeps the touches it takes from those behind it.
    void setTouchEnabled(bool enabled, bool swallow = true);
    /// Asked for every touch, wherever it begins (test with `containsPoint`); true takes it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    /// In place of the end: a scroll view made a drag of the touch, or the node left the stage.
    virtual void onTouchCancelled(const Touch&) {}
    /// The wheel turned by `notches` (up is positive) at a point of the scene; true when used.
    virtual bool onWheel(Vec2 /*location*/, Vec2 /*notches*/) { return false; }
    void setKeyEnabled(bool enabled) { keyEnabled_ = enabled; }
    /// The back key was released; true keeps it from the nodes behind. By default it runs the node's
    /// closing, when it has one.
    virtual bool onBackKey();
    /// Makes the node a panel that the back key closes: while it is on stage and nothing in front of it
    /// takes the key, the key runs `close` and goes no further. So back closes the topmost panel before the
    /// screen behind hears it.
    void setClosedByBackKey(Callback close);

    // Life cycle. The hooks are empty here, so an override need not call them.

    bool isRunning() const { return running_; }

protected:
    /// Before the children's.
    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    /// After the children's; the node still has its parent.
    virtual void onExit() {}
    /// Draws the node's own content, in its own coordinates.
    virtual void draw(Canvas&) const {}
    /// Has this node asked even about touches that a descendant swallowed.
    void watchChildTouches() { watchesChildTouches_ = true; }

private:
    friend class Canvas;
    friend class Director;
    friend class Input;

    Node* findChild(int tag) const;
    void insertInOrder(Ref<Node> child);
    Timeline& timeline();
    void enterStage();
    void finishEntering();
    void startLeaving();
    void leaveStage();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Timeline> timeline_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    int opacity_ = 255;
    Color color_;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool cascade_ = false;
    bool clipping_ = false;
    bool readsUpright_ = false;
    bool running_ = false;
    bool entered_ = false;
    bool updating_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = false;
    bool watchesChildTouches_ = false;
    bool keyEnabled_ = false;
    Callback closedByBackKey_;
};

/// A node being laid out, one call after another. It converts to the node's `Ref`, `Weak` or plain pointer.
template <class T>
class Placed {
public:
    explicit Placed(Ref<T> node) : node_(std::move(node)) {}

    Placed& at(Vec2 position) { return node().setPosition(position), *this; }
    Placed& at(float x, float y) { return at({x, y}); }
    /// In fractions of the parent's content size.
    Placed& atFraction(float x, float y) {
        const Size parent = node().getParent()->getContentSize();
        return at(x * parent.width, y * parent.height);
    }
    Placed& centered() { return atFraction(0.5f, 0.5f); }
    Placed& anchor(float x, float y) { return node().setAnchorPoint({x, y}), *this; }
    Placed& z(int order) { return node().setZOrder(order), *this; }
    Placed& tag(int value) { return node().setTag(value), *this; }
    Placed& scale(float factor) { return scale(factor, factor); }
    Placed& scale(float x, float y) { return node().setScale(x, y), *this; }
    Placed& fitHeight(float height) { return scale(ratio(height, size().height)); }
    Placed& fitWidth(float width) { return scale(ratio(width, size().width)); }
    /// As large as fits the box, in proportion.
    Placed& fitInside(float width, float height) {
        const float x = ratio(width, size().width);
        const float y = ratio(height, size().height);
        return scale(x < y ? x : y);
    }
    /// Scaled down if it is wider, and otherwise left alone.
    Placed& maxWidth(float width) { return node().getScaledSize().width > width ? fitWidth(width) : *this; }
    Placed& stretch(float width, float height) {
        return scale(ratio(width, size().width), ratio(height, size().height));
    }
    Placed& rotate(float degrees) { return node().setRotation(degrees), *this; }
    Placed& color(Color tint) { return node().setColor(tint), *this; }
    Placed& opacity(int value) { return node().setOpacity(value), *this; }
    Placed& visible(bool shown) { return node().setVisible(shown), *this; }
    Placed& hidden() { return visible(false); }

    T* get() const { return node_.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *node_; }
    operator T*() const { return get(); }
    template <class Base>
    requires std::derived_from<T, Base>
    operator Ref<Base>() const { return node_; }
    template <class Base>
    requires std::derived_from<T, Base>
    operator Weak<Base>() const { return Weak<Base>(node_); }

private:
    static float ratio(float wanted, float actual) { return actual > 0 ? wanted / actual : 1; }
    Node& node() const { return *node_; }
    Size size() const { return node().getContentSize(); }

    Ref<T> node_;
};

template <class T>
Placed<T> Node::add(Ref<T> child) {
    addChild(child);
    return Placed<T>(std::move(child));
}

/// Lays out a node without adding it anywhere.
template <class T>
Placed<T> place(Ref<T> node) {
    return Placed<T>(std::move(node));
}

/// An owning pointer to a node that is already owned (so not from inside its constructor).
template <class T>
Ref<T> refOf(T* node) {
    return node ? Ref<T>(node->shared_from_this(), node) : nullptr;
}

}  // namespace pelvaro

/*
 * Turns presses, drags, releases, wheel notches and keys into calls on nodes, taken in the
 * front-to-back order that `collect` builds. The nodes that accept a press become `holders_`, and
 * the moves, the release and the cancels that follow go to those alone. The keyboard's field is a
 * weak reference kept beside them: `press` may take the keyboard from a field, and `release` ends
 * with `settle` and then `settleAfterTap`, either of which may give it to a field of the frontmost
 * panel.
 */
#include "engine/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/EditBox.h"

namespace pelvaro {
namespace {

// Climbs parent by parent; a node does not count as its own ancestor, and a node without a parent
// ends the climb with false.
bool isAncestor(const Node& ancestor, const Node& node) {
    return node.getParent() && (node.getParent() == &ancestor || isAncestor(ancestor, *node.getParent()));
}

/// Stands in for the system's clipboard while there is no window.
struct OwnClipboard {
    std::string text;
};

}  // namespace

// Children are walked from the last one, those with `z_` of 0 or more before the node and the rest
// after it: children at -1, 0 and 2 give 2, 0, the node, -1. The split holds only while
// `children_` is sorted by `z_`, as the first negative one ends the first loop.
void Input::collect(const Ref<Node>& node, const Vec2* point, std::vector<Ref<Node>>& nodes) {
    // Leaves out the whole subtree. The point is tested against clipping nodes alone, so other
    // nodes are listed even when it lies outside them, and `onTouchBegan` decides.
    if (!node->visible_ || (point && node->clipping_ && !node->containsPoint(*point))) return;
    auto child = node->children_.rbegin();
    for (; child != node->children_.rend() && (*child)->z_ >= 0; ++child) collect(*child, point, nodes);
    if (node->touchEnabled_ || node->keyEnabled_) nodes.push_back(node);
    for (; child != node->children_.rend(); ++child) collect(*child, point, nodes);
}

std::vector<Ref<Node>> Input::frontToBack(const Vec2* point) const {
    const Director& director = Director::getInstance();
    std::vector<Ref<Node>> nodes;
    // The overlay goes in first, so its nodes come ahead of the whole scene.
    collect(refOf(&director.getOverlay()), point, nodes);
    // A screen that is about to go has had its last say.
    if (director.getRunningScene() && !director.isSceneChangePending())
        collect(refOf(director.getRunningScene()), point, nodes);
    return nodes;
}

void Input::offer(const Ref<Node>& node) {
    if (!node->touchEnabled_ || !node->running_ || !node->onTouchBegan(touch_)) return;
    // `onTouchBegan` may itself take the node off the stage. The node is not in `holders_` yet, so
    // `dropTouch` could not have cancelled it, and the cancel is sent here instead.
    if (node->running_) {
        holders_.push_back(node);
    } else {
        node->onTouchCancelled(touch_);
    }
}

void Input::press(Vec2 point) {
    // A press that comes while another is held ends the old one first, so `holders_` starts empty.
    cancel();
    touch_ = {point, point, point};
    std::vector<EditBox*> fields;
    // Noted before any handler runs, since `onTouchBegan` may open or close a panel. It also
    // clears the field left from the tap before.
    tapped_ = {frontPanel(fields)};
    if (EditBox* box = getFocus(); box && !box->containsPoint(point)) {
        tapped_.field = static_cast<Node*>(box);
        // Copied before `unfocus`, because `setFocus` clears the flag.
        tapped_.fieldFromOpening = focusFromOpening_;
        box->unfocus();
    }

    const Node* swallower = nullptr;
    for (const auto& node : frontToBack(&point)) {
        if (swallower) {
            // Behind the node that swallowed the press, only its own ancestors that watch their
            // children's touches are still asked, such as a list around a button.
            if (node->watchesChildTouches_ && isAncestor(*node, *swallower)) offer(node);
        } else if (node->touchEnabled_ && node->running_) {
            offer(node);
            // `offer` appends, so a node that accepted is the last holder. One that left the stage
            // during its own `onTouchBegan` counts as having taken the press too, so that it does
            // not fall through to what lies behind.
            const bool took = !node->running_ || (!holders_.empty() && holders_.back() == node);
            if (took && node->swallowsTouches_) swallower = node.get();
        }
    }
}

void Input::move(Vec2 point) {
    if (point == touch_.location) return;
    touch_.previousLocation = std::exchange(touch_.location, point);
    // A handler may drop touches, so the loop runs over a copy, and a node that has lost the touch
    // meanwhile is skipped.
    for (const auto& node : std::vector(holders_)) {
        if (std::ranges::find(holders_, node) != holders_.end()) node->onTouchMoved(touch_);
    }
}

void Input::release(Vec2 point) {
    move(point);
    // Holders end front to back, and each is told whether one before it swallows touches. With a
    // swallowing button ahead of its list, the button sees false and the list true.
    touch_.swallowedByChild = false;
    while (!holders_.empty()) {
        const Ref<Node> node = holders_.front();
        // Taken out before the call, so a `dropTouch` from inside it finds nothing and no node
        // gets a cancel after its end.
        holders_.erase(holders_.begin());
        node->onTouchEnded(touch_);
        touch_.swallowedByChild = touch_.swallowedByChild || node->swallowsTouches_;
    }
    // A panel that the tap opened takes the keys that follow it at once, before the frame ends.
    settle();
    // Emptying `tapped_` leaves a second release without a press no panel to act on.
    settleAfterTap(std::exchange(tapped_, {}));
}

void Input::cancel() {
    while (!holders_.empty()) dropTouch(*holders_.front());
}

void Input::cancelPresses() {
    for (const auto& node : std::vector(holders_)) {
        if (!node->watchesChildTouches_) dropTouch(*node);
    }
}

void Input::dropTouch(Node& node) {
    const auto holder = std::ranges::find(holders_, &node, &Ref<Node>::get);
    if (holder == holders_.end()) return;
    // Keeps the node alive through `onTouchCancelled`, as `holders_` may have had the last
    // reference.
    const Ref<Node> kept = *holder;
    holders_.erase(holder);
    node.onTouchCancelled(touch_);
}

void Input::wheel(Vec2 point, Vec2 notches) {
    for (const auto& node : frontToBack(&point)) {
        // The lists behind a dialog stay still.
        if ((node->touchEnabled_ && node->onWheel(point, notches)) || node->readsUpright_) return;
    }
}

void Input::backKey() {
    // The key takes back the keyboard that the player gave a field; a panel that gave it on opening closes.
    if (EditBox* box = getFocus()) {
        const bool fromOpening = focusFromOpening_;
        box->unfocus();
        if (!fromOpening) return;
    }
    for (const auto& node : frontToBack(nullptr)) {
        if (node->keyEnabled_ && node->running_ && node->onBackKey()) return;
    }
}

void Input::text(const TextInput& input) {
    if (EditBox* box = getFocus()) box->onTextInput(input);
}

EditBox* Input::getFocus() const {
    return static_cast<EditBox*>(focus_.get());
}

void Input::setFocus(EditBox* box) {
    focus_ = static_cast<Node*>(box);
    focusFromOpening_ = false;
}

void Input::watch(EditBox& box) {
    const auto known = std::ranges::find(watched_, static_cast<Node*>(&box),
                                         [](const Watched& watched) { return watched.box.get(); });
    if (known != watched_.end()) {
        // A known field that is watched again counts as newly arrived at the next `settle`.
        known->offered = false;
    } else {
        watched_.push_back({static_cast<Node*>(&box)});
    }
}

void Input::settle() {
    // Keys never go to a field that cannot be seen.
    if (EditBox* focused = getFocus(); focused && !focused->isShown()) focused->unfocus();
    // Must come before `arrived` is filled: that holds pointers into `watched_`, which an erase or
    // an insertion would leave dangling.
    std::erase_if(watched_, [](const Watched& watched) { return !watched.box || !watched.box->running_; });
    std::vector<Watched*> arrived;
    for (Watched& watched : watched_) {
        if (!watched.box->isShown()) {
            watched.offered = false;
        } else if (!watched.offered) {
            arrived.push_back(&watched);
        }
    }
    if (arrived.empty()) return;

    const std::vector<EditBox*> fields = frontFields();
    bool arrivedInFront = false;
    for (Watched* watched : arrived) {
        // A field that came into view behind another panel, a wait for instance, waits for that panel to go.
        watched->offered = std::ranges::find(fields, watched->box.get()) != fields.end();
        arrivedInFront = arrivedInFront || watched->offered;
    }
    // With no focus the search is for null, which is never among the fields, so the code goes on
    // to pick one.
    if (!arrivedInFront || std::ranges::find(fields, getFocus()) != fields.end()) return;
    EditBox* first = firstField(fields, true);
    if (!first) first = firstField(fields, false);
    if (!first) return;
    first->focus();
    // Set after `focus`, since `setFocus` clears it, and only if the field really got the
    // keyboard.
    focusFromOpening_ = getFocus() == first;
}

void Input::settleAfterTap(const Tapped& tapped) {
    std::vector<EditBox*> fields;
    if (!tapped.panel || frontPanel(fields) != tapped.panel.get()) return;
    if (std::ranges::find(fields, getFocus()) != fields.end()) return;
    EditBox* first = firstField(fields, true);
    if (!first) return;
    if (first == static_cast<EditBox*>(tapped.field.get())) {
        // The field that the tap passed over keeps the keyboard, as it was given, and editing goes on.
        first->regainFocus();
        focusFromOpening_ = tapped.fieldFromOpening;
    } else {
        first->focus();
        focusFromOpening_ = getFocus() == first;
    }
}

EditBox* Input::firstField(const std::vector<EditBox*>& fields, bool empty) {
    // Front to back is the reverse of the order in which the panel laid its fields out.
    const auto first = std::find_if(fields.rbegin(), fields.rend(), [empty](const EditBox* field) {
        return field->isEnabled() && (!empty || field->getText().empty());
    });
    return first == fields.rend() ? nullptr : *first;
}

// A panel's children from `z_` 0 up are listed before the panel, so its fields are gathered by the
// time it is reached; a field below 0 is missed. With no panel at all, `fields` ends up with every
// field in the list.
Node* Input::frontPanel(std::vector<EditBox*>& fields) const {
    for (const auto& node : frontToBack(nullptr)) {
        if (auto* field = dynamic_cast<EditBox*>(node.get())) fields.push_back(field);
        if (node->readsUpright_) return node.get();
    }
    return nullptr;
}

std::vector<EditBox*> Input::frontFields() const {
    std::vector<EditBox*> fields;
    frontPanel(fields);
    return fields;
}

// The list is front to back, so the following field is one place earlier: in C, B, A the field
// after A is B, and after C it wraps to A.
EditBox* Input::nextField() const {
    const std::vector<EditBox*> fields = frontFields();
    const auto focused = std::ranges::find(fields, getFocus());
    if (focused == fields.end() || fields.size() < 2) return nullptr;
    return focused == fields.begin() ? fields.back() : *(focused - 1);
}

std::string clipboard::text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return service<OwnClipboard>().text;
    // SDL hands over a buffer that the caller must release with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void clipboard::setText(const std::string& text) {
    service<OwnClipboard>().text = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace pelvaro

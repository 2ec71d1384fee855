/*
 * Walks the running scene and then the overlay, and turns what each node draws into commands in
 * painting order. visit works out the transform, clip and colour on the way down and puts them in
 * state_, which the drawing methods read, so these work only from within a node's draw.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/Director.h"

namespace pelvaro {
namespace {

// 255 leaves the other factor as it is; 128 with 128 gives 64.
Color operator*(Color one, Color other) {
    const auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {mix(one.r, other.r), mix(one.g, other.g), mix(one.b, other.b), mix(one.a, other.a)};
}

/// The quarter turns clockwise that bring the transform's x axis back to pointing right.
int turnsToUpright(const Transform& toWorld) {
    // The longer component decides, so a slightly tilted scene still counts as the nearest quarter
    // turn.
    if (std::abs(toWorld.a) >= std::abs(toWorld.b)) return toWorld.a >= 0 ? 0 : 2;
    return toWorld.b > 0 ? 1 : 3;
}

}  // namespace

Frame Canvas::record() {
    const Director& director = Director::getInstance();
    const State window{.clip = {0, 0, windowSize().width, windowSize().height}};
    Canvas canvas;
    if (const Scene* scene = director.getRunningScene()) {
        // The screen decides how the frame stands; nothing that opens over it turns it.
        canvas.frame_.quarterTurns = turnsToUpright(scene->getNodeToParentTransform());
        canvas.visit(*scene, window);
    }
    canvas.visit(director.getOverlay(), window);
    return std::move(canvas.frame_);
}

void Canvas::visit(const Node& node, const State& parent) {
    if (!node.visible_) return;
    const Color opacity{.a = static_cast<std::uint8_t>(node.opacity_)};
    const State own{&node, parent.toWorld * node.getNodeToParentTransform(), parent.clip,
                    parent.color * opacity};
    State inner = own;
    // Without cascading, the children get neither this node's tint nor its opacity.
    inner.color = node.cascade_ ? own.color * node.color_ : parent.color;
    // Clips only the children, not the node's own drawing, and can only narrow the clip it was
    // given.
    if (node.clipping_)
        inner.clip =
            own.clip.intersection(own.toWorld.apply(Rect{0, 0, node.size_.width, node.size_.height}));

    // Children with a negative z go behind the node; stopping at the first other one relies on the
    // list being sorted by z.
    auto child = node.children_.begin();
    for (; child != node.children_.end() && (*child)->z_ < 0; ++child) visit(**child, inner);
    // Set only now, because visiting the children above has overwritten it.
    state_ = own;
    node.draw(*this);
    for (; child != node.children_.end(); ++child) visit(**child, inner);
}

void Canvas::drawUntinted(Ref<const Picture> picture, const Rect& region, const Rect& box) {
    if (state_.color.a == 0 || box.isEmpty() || !state_.toWorld.apply(box).intersects(state_.clip)) return;
    frame_.commands.push_back(
        {state_.node, std::move(picture), region, box, state_.toWorld, state_.clip, state_.color});
}

void Canvas::draw(Ref<const Picture> picture, const Rect& region, const Rect& box, Color tint) {
    // The tint holds for one call; without the restore, a second draw would be tinted twice.
    const Color untinted = std::exchange(state_.color, state_.color * state_.node->color_ * tint);
    drawUntinted(std::move(picture), region, box);
    state_.color = untinted;
}

void Canvas::fill(const Rect& box, Color color) {
    draw(nullptr, {}, box, color);
}

}  // namespace pelvaro

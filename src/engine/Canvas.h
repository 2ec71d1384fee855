#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Picture.h"
#include "engine/Tracked.h"

namespace pelvaro {

class Node;

/// One rectangle of a frame.
struct DrawCommand {
    const Node* node = nullptr;
    /// Null for a plain fill.
    Ref<const Picture> picture;
    Rect region;
    /// In the node's coordinates.
    Rect box;
    Transform toWorld;
    /// In scene coordinates.
    Rect clip;
    Color color;

    bool operator==(const DrawCommand&) const = default;
};

/// Everything that a frame shows, back to front.
struct Frame {
    std::vector<DrawCommand> commands;
    /// How many quarter turns clockwise the picture needs for the player to read it.
    int quarterTurns = 0;

    bool operator==(const Frame&) const = default;
};

/// What a node draws on: it records a `Frame`, with the node's transform, tint and opacity applied.
class Canvas {
public:
    /// The running scene and the overlay as they stand.
    static Frame record();

    void draw(Ref<const Picture> picture, const Rect& region, const Rect& box, Color tint = colors::kWhite);
    /// For a picture that already has the node's colour in it.
    void drawUntinted(Ref<const Picture> picture, const Rect& region, const Rect& box);
    void fill(const Rect& box, Color color = colors::kWhite);

private:
    struct State {
        const Node* node = nullptr;
        Transform toWorld;
        Rect clip;
        /// Opacity and whatever cascades down, without the node's own tint.
        Color color;
    };
    void visit(const Node& node, const State& parent);

    Frame frame_;
    State state_;
};

}  // namespace pelvaro

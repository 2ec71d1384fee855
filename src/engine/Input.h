#pragma once

#include "engine/Node.h"
#include "engine/Service.h"

namespace pelvaro {

class EditBox;

/// Hands the player's finger and keys to the nodes on stage. Points are in scene coordinates.
class Input {
public:
    static Input& getInstance() { return service<Input>(); }

    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void cancel();
    void wheel(Vec2 point, Vec2 notches);
    void backKey();
    void text(const TextInput& input);

    /// The touch has become a drag: cancels it for every node but those that watch their children's.
    void cancelPresses();
    /// Cancels the current touch for a node that is leaving the stage.
    void dropTouch(Node& node);

    EditBox* getFocus() const;
    void setFocus(EditBox* box);
    /// The shown field that follows the focused one, going round; null when there is no other.
    EditBox* nextField() const;

private:
    std::vector<Ref<Node>> frontToBack(const Vec2* point) const;
    static void collect(const Ref<Node>& node, const Vec2* point, std::vector<Ref<Node>>& nodes);
    void offer(const Ref<Node>& node);

    Touch touch_;
    std::vector<Ref<Node>> holders_;
    Weak<Node> focus_;
};

namespace clipboard {
std::string text();
void setText(const std::string& text);
}  // namespace clipboard

}  // namespace pelvaro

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
    /// A field on stage, watched so that it takes the keyboard whenever it comes into view.
    void watch(EditBox& box);
    /// Once a frame and after each tap. When a field has come into view in the frontmost panel and none of
    /// that panel's fields has the keyboard, the panel's first empty field takes it (its first field when
    /// all are filled), so that typing straight after opening a panel writes there. A field that is no
    /// longer shown gives the keyboard up.
    void settle();
    /// The shown field that follows the focused one, going round; null when there is no other.
    EditBox* nextField() const;

private:
    struct Watched {
        Weak<Node> box;
        /// It has come into view in the frontmost panel, and may have had the keyboard, since it last was out
        /// of view.
        bool offered = false;
    };

    /// What a tap began with, for the keyboard when it ends.
    struct Tapped {
        /// The frontmost panel.
        Weak<Node> panel;
        /// The field that the tap took the keyboard from, and whether its panel had given it.
        Weak<Node> field;
        bool fieldFromOpening = false;
    };

    std::vector<Ref<Node>> frontToBack(const Vec2* point) const;
    /// The frontmost panel, the first node front to back that is read as a whole; null when there is none.
    /// Its fields go into `fields`, front to back.
    Node* frontPanel(std::vector<EditBox*>& fields) const;
    std::vector<EditBox*> frontFields() const;
    /// The first of a panel's `fields` that can take the keyboard, and is `empty` when asked; null when none.
    static EditBox* firstField(const std::vector<EditBox*>& fields, bool empty);
    /// A tap that ends with the panel it began on still in front, and none of that panel's fields with the
    /// keyboard, gives the keyboard to the panel's first empty field, so that typing after tapping a choice
    /// or a button of a form still writes into it. A tap that opened another panel or closed this one gives
    /// nothing to what now lies in front.
    void settleAfterTap(const Tapped& tapped);
    static void collect(const Ref<Node>& node, const Vec2* point, std::vector<Ref<Node>>& nodes);
    void offer(const Ref<Node>& node);

    Touch touch_;
    Tapped tapped_;
    std::vector<Ref<Node>> holders_;
    Weak<Node> focus_;
    /// The focused field had the keyboard from its panel's opening, not from the player.
    bool focusFromOpening_ = false;
    std::vector<Watched> watched_;
};

namespace clipboard {
std::string text();
void setText(const std::string& text);
}  // namespace clipboard

}  // namespace pelvaro

#pragma once

#include <string>

#include "engine/Geometry.h"

namespace pelvaro {

/// The finger, in scene coordinates.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
    /// For a node that watches its children's touches: one of them has swallowed this one.
    bool swallowedByChild = false;

    Vec2 delta() const { return location - previousLocation; }
};

/// What the keyboard asks of the focused edit box.
struct TextInput {
    enum class Kind {
        Insert,
        Compose,
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
        Enter,
        Tab,
        SelectAll,
        Copy,
        Cut,
        Paste
    };
    Kind kind = Kind::Insert;
    /// What to insert, or the input method's unfinished text.
    std::string text;
    /// Shift is down: a move of the caret selects.
    bool selecting = false;
};

}  // namespace pelvaro

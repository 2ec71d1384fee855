#pragma once

#include "engine/Geometry.h"

namespace pelvaro {

/// The felt of the card tables' picture, inside the rail and its gold line: a rounded rectangle, stretched
/// with the picture over the window.
struct TableFelt {
    Rect box;
    /// The radii of its rounded corners.
    Size corner;

    /// In the table's coordinates, for the window's size.
    static TableFelt shown();

    bool contains(Vec2 point) const;
    /// How far in from the box's side the felt begins at the height `y`, where the corners round it off.
    float insetAt(float y) const;
    /// The whole box lies on it.
    bool holds(const Rect& rect) const;
};

}  // namespace pelvaro

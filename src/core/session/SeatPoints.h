#pragma once

#include "engine/Geometry.h"

namespace pelvaro {

/// The centre of a seat in the window. Position 0 is at the bottom and the rest follow anticlockwise; a
/// position that the table lacks gives the last one.
Vec2 getPlayerPointInGameFor4Players(int position);
Vec2 getPlayerPointInGameFor6Players(int position);

}  // namespace pelvaro

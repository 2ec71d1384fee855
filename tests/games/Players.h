#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Makes the player's move by taps, if there is one to make; asked several times a second during a hand.
using Move = std::function<void(TableFixture&)>;

/// How the player moves in each game, for the tests that play every game; null for a game without one, where
/// the server moves for the player when their time is up.
Move playerOf(GameId game);

}  // namespace pelvaro

#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Declines, then plays as in any climbing game.
void playSam(TableFixture& fixture);

}  // namespace pelvaro

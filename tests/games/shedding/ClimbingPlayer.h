#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Leads its lowest card or set and follows the quick choice, in any climbing game.
void playClimbingTurn(TableFixture& fixture);

}  // namespace pelvaro

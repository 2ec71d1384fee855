#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Shows the first card, then bets.
void playXito(TableFixture& fixture);

}  // namespace pelvaro

#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Calls, now and then raises by the least or folds what it would have to pay for, in any game of betting
/// rounds.
void playBettingTurn(TableFixture& fixture);

}  // namespace pelvaro

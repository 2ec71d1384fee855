#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Turns the cards up one by one, or all at once.
void playBacay(TableFixture& fixture);

}  // namespace pelvaro

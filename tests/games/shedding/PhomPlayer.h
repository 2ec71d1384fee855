#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Ù when it can, the recommended melds when it must show, takes what it can before it has shown, sends
/// what fits, and discards its highest loose card.
void playPhomTurn(TableFixture& fixture);

}  // namespace pelvaro

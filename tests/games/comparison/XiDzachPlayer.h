#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Draws below 16 points, stands on more; as the banker, shows everybody at once.
void playXiDzach(TableFixture& fixture);

}  // namespace pelvaro

#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// Sends the cards as they lie, fouled or not, once they have come to rest.
void sendArrangement(TableFixture& fixture);

}  // namespace pelvaro

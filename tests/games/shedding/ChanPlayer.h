#pragma once

#include "games/shedding/chan/ChanBitmapTable.h"
#include "tests/support/TableFixture.h"

namespace pelvaro {

/// The table, which must be a Chắn table.
ChanBitmapTable& chanTable(TableFixture& fixture);

/// Selects the card of my hand, by taps; false when the taps do not do it.
bool selectInHand(TableFixture& fixture, ChanCard wanted);

/// Plays like a careful beginner: declares every win it is offered, chíus whenever it can, takes a card that
/// pairs a lone one, and discards a lone card.
void playChanTurn(TableFixture& fixture);

}  // namespace pelvaro

/*
 * Gives the invite sprites the seat count and seat points for four players.
 */
#include "table/M4GameBitmapTable.h"

#include "core/session/SeatPoints.h"

namespace pelvaro {

void M4GameBitmapTable::initInviteSprites() {
    createInviteSprites(M4GameBitmapPlayer::kSeatCount, getPlayerPointInGameFor4Players);
}

}  // namespace pelvaro

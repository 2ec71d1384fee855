#include "table/M6GameBitmapTable.h"

#include "core/session/SeatPoints.h"

namespace pelvaro {

void M6GameBitmapTable::initInviteSprites() {
    createInviteSprites(M6GameBitmapPlayer::kSeatCount, getPlayerPointInGameFor6Players);
}

}  // namespace pelvaro

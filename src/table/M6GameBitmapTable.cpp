#include "table/M6GameBitmapTable.h"

#include "core/session/SeatPoints.h"
#include "table/widgets/AutoContinue.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

/// The middle of the next-hand banner, which fits between the rows of the side seats.
constexpr float kBannerY = 0.5f;

}  // namespace

void M6GameBitmapTable::init() {
    GameBitmapTable::init();
    getAutoContinue().setBannerY(ui::height(kBannerY));
}

void M6GameBitmapTable::initInviteSprites() {
    createInviteSprites(M6GameBitmapPlayer::kSeatCount, getPlayerPointInGameFor6Players);
}

}  // namespace pelvaro

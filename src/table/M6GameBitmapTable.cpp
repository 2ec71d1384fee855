#include "table/M6GameBitmapTable.h"

#include "core/session/SeatPoints.h"
#include "table/widgets/AutoContinue.h"
#include "table/widgets/StopWatch.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

/// The middle of the next-hand banner, which fits between the rows of the side seats.
constexpr float kBannerY = 0.5f;
/// The table's clock stands a little smaller and lower than at other tables, between the top seat's pot and
/// the table's name.
constexpr float kStopWatchY = 0.59f;
constexpr float kStopWatchScale = 0.85f;

}  // namespace

void M6GameBitmapTable::init() {
    GameBitmapTable::init();
    getAutoContinue().setBannerY(ui::height(kBannerY));
    getStopWatch().setPosition(ui::point(0.5f, kStopWatchY));
    getStopWatch().setScale(kStopWatchScale);
}

void M6GameBitmapTable::initInviteSprites() {
    createInviteSprites(M6GameBitmapPlayer::kSeatCount, getPlayerPointInGameFor6Players);
}

}  // namespace pelvaro

#include "table/seat/M4GameBitmapPlayer.h"

#include "core/session/SeatPoints.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {

M4GameBitmapPlayer::M4GameBitmapPlayer(const GamePlayer& player)
    : GameBitmapPlayer(player, SingleLineBitmapCardSuite::createWithCardTextureType(CardTexture::Whole)) {}

Vec2 M4GameBitmapPlayer::getPlayerPoint() const {
    return getPlayerPointInGameFor4Players(getTablePosition());
}

void M4GameBitmapPlayer::setTablePosition(ViewPosition position) {
    GameBitmapPlayer::setTablePosition(position);
    setPosition(getPlayerPoint());
    switch (position) {
        case kBottom: setPosition0(); break;
        case kRight: setPosition1(); break;
        case kTop: setPosition2(); break;
        case kLeft: setPosition3(); break;
    }
    // What stands in its places, the last hand's total until the deal, goes with it.
    movePlacesWithSeat();
}

void M4GameBitmapPlayer::setPosition0() {}

void M4GameBitmapPlayer::setPosition1() {}

void M4GameBitmapPlayer::setPosition2() {}

void M4GameBitmapPlayer::setPosition3() {}

float M4GameBitmapPlayer::sideOfPlaces() const {
    // Toward the middle. My seat steps to the left edge with my hand to its right, and the top seat's rows
    // begin on its left.
    return getTablePosition() == kRight ? -1 : 1;
}

void M4GameBitmapPlayer::setNormalAndBitmapHandCardSuite(const BaseCardSuite& hand) {
    GameBitmapPlayer::setNormalAndBitmapHandCardSuite(hand);
    repositionTablePosition0WhenGameInProgress();
}

void M4GameBitmapPlayer::prepareANewGame() {
    GameBitmapPlayer::prepareANewGame();
    repositionTablePosition0WhenGameNotInProgress();
}

void M4GameBitmapPlayer::repositionTablePosition0WhenGameInProgress() {
    if (getTablePosition() == kBottom) setPositionX(getWidth() / 2);
    movePlacesWithSeat();
}

void M4GameBitmapPlayer::repositionTablePosition0WhenGameNotInProgress() {
    if (getTablePosition() == kBottom) setPositionX(getPlayerPoint().x);
    movePlacesWithSeat();
}

}  // namespace pelvaro

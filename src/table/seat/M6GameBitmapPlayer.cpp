#include "table/seat/M6GameBitmapPlayer.h"

#include "core/session/SeatPoints.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/widgets/BitmapPot.h"

namespace pelvaro {
namespace {

/// Over the seats and their cards.
constexpr int kPotZ = 100;

}  // namespace

M6GameBitmapPlayer::M6GameBitmapPlayer(const GamePlayer& player)
    : GameBitmapPlayer(player, SingleLineBitmapCardSuite::createWithCardTextureType(CardTexture::Composed)),
      pot_(BitmapPot::create()) {}

Vec2 M6GameBitmapPlayer::getPlayerPoint() const {
    return getPlayerPointInGameFor6Players(getTablePosition());
}

bool M6GameBitmapPlayer::isOnTheRight() const {
    return getTablePosition() == kLowerRight || getTablePosition() == kUpperRight;
}

void M6GameBitmapPlayer::setTablePosition(ViewPosition position) {
    GameBitmapPlayer::setTablePosition(position);
    setPosition(getPlayerPoint());
    switch (position) {
        case kBottom: setPosition0(); break;
        case kLowerRight: setPosition1(); break;
        case kUpperRight: setPosition2(); break;
        case kTop: setPosition3(); break;
        case kUpperLeft: setPosition4(); break;
        case kLowerLeft: setPosition5(); break;
    }
    setPotPosition();
}

void M6GameBitmapPlayer::setPosition0() {}

void M6GameBitmapPlayer::setPosition1() {}

void M6GameBitmapPlayer::setPosition2() {}

void M6GameBitmapPlayer::setPosition3() {}

void M6GameBitmapPlayer::setPosition4() {}

void M6GameBitmapPlayer::setPosition5() {}

float M6GameBitmapPlayer::sideOfPlaces() const {
    switch (getTablePosition()) {
        // My cards lie to the right of my seat, and the top seat's to its left.
        case kBottom: return -1;
        case kTop: return 1;
        default: return isOnTheRight() ? -1 : 1;
    }
}

float M6GameBitmapPlayer::rowStart(float side) const {
    constexpr float kGap = 0.08f;
    if (side != sideOfPlaces()) return (0.5f + kGap) * getWidth();
    // The places keep a gap of their own, and their texts stay inside them.
    const Rect places = getWordPlace();
    const float x = getPositionX();
    return side > 0 ? places.maxX() - x : x - places.x;
}

void M6GameBitmapPlayer::addToTable(Node& table) {
    GameBitmapPlayer::addToTable(table);
    table.addChild(pot_, kPotZ);
}

void M6GameBitmapPlayer::removeFromTable() {
    pot_->removeFromParent();
    GameBitmapPlayer::removeFromTable();
}

void M6GameBitmapPlayer::prepareANewGame() {
    GameBitmapPlayer::prepareANewGame();
    pot_->cancelMove();
    pot_->setMoney(0);
    pot_->unshowPot();
    setPotPosition();
}

void M6GameBitmapPlayer::setPotPosition() {
    // Below my own seat the window ends: my pot stands to the seat's left, where no cards lie, beyond my
    // seat's places.
    if (getTablePosition() == kBottom) {
        pot_->setPosition(getPosition() + Vec2{-2.3f * getWidth(), -0.1f * getHeight()});
        return;
    }
    // The top seat's row of cards comes down to its left: its pot stands to the right, under its places.
    if (getTablePosition() == kTop) {
        pot_->setPosition(getPosition() + Vec2{1.1f * getWidth(), -0.7f * getHeight()});
        return;
    }
    float x = -0.15f;
    if (isOnTheRight()) x -= 0.1f;
    if (getTablePosition() == kUpperLeft || getTablePosition() == kLowerLeft) x += 0.1f;
    pot_->setPosition(getPosition() + Vec2{x * getWidth(), -0.7f * getHeight()});
}

int M6GameBitmapPlayer::getPotMoney() const {
    return pot_->hasRunningActions() ? 0 : pot_->getMoney();
}

void M6GameBitmapPlayer::showPot(int amount) {
    // A pot that is still flying to the middle would arrive and hide the new amount.
    pot_->cancelMove();
    pot_->setMoney(amount);
    setPotPosition();
    pot_->showPot();
}

}  // namespace pelvaro

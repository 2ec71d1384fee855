#include "table/seat/M6GameBitmapPlayer.h"

#include <algorithm>

#include "core/session/SeatPoints.h"
#include "table/TableFelt.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapPot.h"

namespace pelvaro {
namespace {

/// Over the seats and their cards.
constexpr int kPotZ = 100;
/// In window heights: between the rows of two seats.
constexpr float kRowGap = 0.02f;
/// In window heights: how far a pot's chips reach above and below its amount's middle.
constexpr float kPotHalfHeight = 0.04f;
/// In window heights: between a plate and a pot that stands close under it.
constexpr float kPotGap = 0.005f;
/// In window heights: how far the lower side seats' rows stand below their seats, leaving room over them
/// for their pots.
constexpr float kLowerRowDrop = 0.015f;
/// In seat heights: how far the plate's picture reaches below the seat's middle.
constexpr float kPlateReach = 0.46f;
/// A seat's pot stands smaller than the table's, so that it fits beside the seat.
constexpr float kPotScale = 0.7f;
/// In window heights, at full size: how far a pot reaches above and below its amount's middle.
constexpr float kPotAbove = 0.026f;
constexpr float kPotBelow = 0.061f;

}  // namespace

M6GameBitmapPlayer::M6GameBitmapPlayer(const GamePlayer& player)
    : GameBitmapPlayer(player, SingleLineBitmapCardSuite::createWithCardTextureType(CardTexture::Composed)),
      pot_(BitmapPot::create()) {
    pot_->setScale(kPotScale * pot_->getScale());
}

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
    // What stands in its places, the last hand's total until the deal, goes with it.
    movePlacesWithSeat();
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

Vec2 M6GameBitmapPlayer::rowCentre(float side, float away, float width, float topDrop) const {
    const Vec2 seat = getPosition();
    const float x = seat.x + side * away;
    const float card = getHandRow().getCardHeight();
    const float gap = ui::height(kRowGap);
    switch (getTablePosition()) {
        case kBottom: {
            // The side seats' rows lie level with their seats.
            const float lowerRows = lowerRowTop() - card;
            return {x, std::min(seat.y, lowerRows - gap - card / 2)};
        }
        case kTop: {
            // The upper side seats' rows begin beyond their places.
            const float sideRow = 0.5f * getWidth() + getPlacesReach() + width;
            const float left = getPlayerPointInGameFor6Players(kUpperLeft).x + sideRow;
            const float right = getPlayerPointInGameFor6Players(kUpperRight).x - sideRow;
            const bool clear = x - width / 2 >= left + gap && x + width / 2 <= right - gap;
            const float upperRows = getPlayerPointInGameFor6Players(kUpperLeft).y + card / 2;
            const float lowest = std::max(seat.y - topDrop * getHeight(), upperRows + gap + card / 2);
            return {x, clear ? seat.y - topDrop * getHeight() : std::min(seat.y, lowest)};
        }
        case kLowerLeft:
        case kLowerRight: return {x, seat.y - ui::height(kLowerRowDrop)};
        default: return {x, seat.y};
    }
}

float M6GameBitmapPlayer::lowerRowTop() const {
    return getPlayerPointInGameFor6Players(kLowerRight).y - ui::height(kLowerRowDrop) +
           getHandRow().getCardHeight() / 2;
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
    // The chips stand to the left of the amount: a pot `x` from the seat's middle is centred on it.
    const float chips = pot_->getChipsWidth();
    const float amountWidth = pot_->getAmountWidth();
    const float centred = (chips - amountWidth) / 2;
    const float gap = ui::height(kRowGap);
    const float half = kPotScale * ui::height(kPotHalfHeight);
    const float amount = pot_->getAmountHeight() / 2;
    const Vec2 seat = getPosition();
    // Below my own seat the window ends: my pot stands over my plate, clear of the points a game shows over
    // it, toward the middle, between the lower side seats' rows.
    if (getTablePosition() == kBottom) {
        pot_->setPosition(seat + Vec2{centred, 0.5f * getHeight() + 3 * gap + half});
        return;
    }
    // Above the top seat the header lies: its pot stands close under its plate, between the upper side
    // seats' rows.
    if (getTablePosition() == kTop) {
        // Clear of its own row of cards, to its left.
        const float x = std::max(centred, -0.5f * getWidth() + chips);
        pot_->setPosition(seat + Vec2{x, -0.5f * getHeight() - ui::height(kPotGap) - amount});
        return;
    }
    // A side seat's pot stands on the felt in the gap between the two seats on its side, each nearer its
    // own: an upper seat's close under its plate, from the rail inwards, and a lower seat's over its own
    // row of cards, beside its plate and clear of the owner's crown, which reaches past the plate's corner.
    const TableFelt felt = TableFelt::shown();
    const bool upper = getTablePosition() == kUpperLeft || getTablePosition() == kUpperRight;
    const float y = upper ? seat.y - kPlateReach * getHeight() - ui::height(kPotGap + kPotScale * kPotAbove)
                          : lowerRowTop() + ui::height(kPotGap + kPotScale * kPotBelow);
    const float rail = std::max(felt.insetAt(y - ui::height(kPotScale * kPotBelow)),
                                felt.insetAt(y + ui::height(kPotScale * kPotAbove))) +
                       ui::height(kPotGap);
    const float plate = upper ? -0.5f * getWidth() : 0.6f * getWidth() + ui::height(kPotGap);
    const float x = isOnTheRight() ? std::min(seat.x - plate, felt.box.maxX() - rail) - amountWidth
                                   : std::max(seat.x + plate, felt.box.x + rail) + chips;
    pot_->setPosition({x, y});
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

/*
 * Draws a seat at a board-game table: the base seat plus a clock label and a king icon that stand
 * beside the plate. Assigning a table position moves the seat and then lays both out on the
 * matching side. The remaining time is held in one field, which the setter clamps and writes to
 * the label, and the running timer goes through that same setter. The king stays hidden until a
 * colour is set and is hidden again for a new game.
 */
#include "games/board/CoBitmapPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "games/board/CotuongBimapPiece.h"
#include "games/board/rules/CoBoardGeometry.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr auto kClockTimer = "game clock";
constexpr int kLabelZ = 5;
/// In seat heights from the plate's bottom: the seat's places, then the clock, then the king.
constexpr float kPlacesHeight = 0.54f;
constexpr float kClockHeight = 0.63f;
constexpr float kKingHeight = 0.85f;

}  // namespace

// Minutes are not capped or split into hours: 3725 gives "62:05", and 6005 gives "100:05".
std::string formatChessClock(int seconds) {
    // Without the clamp, -5 would print a minus sign in the seconds, since / and % keep the sign.
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

CoBitmapPlayer::CoBitmapPlayer(const GamePlayer& player)
    : GameBitmapPlayer(player, SingleLineBitmapCardSuite::createWithCardTextureType(CardTexture::Composed)) {
    const Size size = getContentSize();
    clock_ = ui::label(*this, formatChessClock(0), size.width / 6, Face::Bold).z(kLabelZ);
    king_ = add(TiledSprite::createWithFile("ccpiece.png", 2, 8)).z(kLabelZ).hidden();
    king_->setCurrentTiled(0, CotuongBimapPiece::TYPE_BITMAP[0]);
    place(king_).fitWidth(0.3f * size.width);
}

// The upright frame is ui::height() across and shares its centre with the scene, so offsets from
// the middle are in heights. At 1280 by 720 the left seat is at 640 - 252 = 388.
float CoBitmapPlayer::getPlayerPositionX(ViewPosition position) {
    if (position == kLeft) return ui::width(0.5f) - ui::height(0.35f);
    if (position == kRight) return ui::width(0.5f) + ui::height(0.35f);
    // An observer goes to (-360, -360) at 1280 by 720, outside the frame's left edge at 280 and
    // its bottom edge at -280.
    return -ui::height(0.5f);
}

float CoBitmapPlayer::getPlayerPositionY(ViewPosition position) {
    if (position == kLeft || position == kRight)
        return ui::height(0.5f) + ui::width(0.5f) - ui::height(0.12f);
    return -ui::height(0.5f);
}

void CoBitmapPlayer::setTablePosition(ViewPosition position) {
    // The base goes first: sideOfPlaces() and isObserver() read the position through
    // getTablePosition().
    GameBitmapPlayer::setTablePosition(position);
    setPosition(getPlayerPositionX(position), getPlayerPositionY(position));
    switch (position) {
        case kLeft: setPosition0(); break;
        case kRight: setPosition1(); break;
        default: setPositionObserver(); break;
    }
}

Rect CoBitmapPlayer::placesColumn() const {
    // Beside the plate's lower part: above it stand the clock and the king, and beyond it the gold box and
    // the stake, which the column stops short of.
    const Rect column = GameBitmapPlayer::placesColumn();
    // Only the horizontal extent of the base column is kept. The bottom is the plate's own, taking
    // the seat's position as its centre.
    const float bottom = getPositionY() - getHeight() / 2;
    const float stakeRoom = CoBoardGeometry(ui::width(), ui::height()).stakeRoom();
    float left = column.x;
    float right = column.x + column.width;
    if (sideOfPlaces() > 0) right = std::min(right, ui::width(0.5f) - stakeRoom);
    if (sideOfPlaces() < 0) left = std::max(left, ui::width(0.5f) + stakeRoom);
    return {left, bottom, right - left, kPlacesHeight * getHeight()};
}

// For a seat 200 wide, 1.25 gives x = 250 and -0.25 gives x = -50, each 50 outside the plate.
void CoBitmapPlayer::layOut(float widths) {
    const Size size = getContentSize();
    clock_->setPosition(widths * size.width, kClockHeight * size.height);
    king_->setPosition(widths * size.width, kKingHeight * size.height);
}

void CoBitmapPlayer::setRemainTime(int seconds) {
    remainTime_ = std::max(seconds, 0);
    clock_->setString(formatChessClock(remainTime_));
}

void CoBitmapPlayer::setKingColor(int color) {
    king_->setCurrentTiled(color, CotuongBimapPiece::TYPE_BITMAP[0]);
    king_->setVisible(true);
}

void CoBitmapPlayer::invisibleKing() {
    king_->setVisible(false);
}

void CoBitmapPlayer::runTotalTimeClock() {
    // Cancelling first keeps a repeated call from leaving two timers that count the same clock.
    cancelTotalTimeClock();
    schedule(kClockTimer, 1, [this] {
        // At 0 the tick does nothing but stays scheduled, so a time set later counts down again
        // until the timer is cancelled.
        if (remainTime_ >= 1) setRemainTime(remainTime_ - 1);
    });
}

void CoBitmapPlayer::cancelTotalTimeClock() {
    unschedule(kClockTimer);
}

void CoBitmapPlayer::prepareANewGame() {
    GameBitmapPlayer::prepareANewGame();
    invisibleKing();
}

}  // namespace pelvaro

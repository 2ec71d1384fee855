/*
 * Prices what a seat loses from the table's bet and shifts its card row by a fifth of the seat's
 * height, after the base class has placed the seat.
 */
#include "games/shedding/sam/XamBitmapPlayer.h"

#include <algorithm>

#include "games/shedding/sam/rules/XamMoneyLogic.h"

namespace pelvaro {

int XamBitmapPlayer::getMoneyLostWhenFinish(int bet) const {
    return XamMoneyLogic::cashLostWhenFinish(bet, getHandListCard());
}

int XamBitmapPlayer::getMoneyLostWhenXam(int bet) const {
    // Unlike the loss above, this one ignores the cards still held.
    return XamMoneyLogic::cashLostWhenXamLose(bet);
}

void XamBitmapPlayer::setPosition1() {
    ClimbingBitmapPlayer::setPosition1();
    layRowOnSeat({0, -0.2f * getHeight()});
}

void XamBitmapPlayer::setPosition2() {
    ClimbingBitmapPlayer::setPosition2();
    layRowOnSeat({0.2f * getHeight(), 0});
}

void XamBitmapPlayer::setPosition3() {
    ClimbingBitmapPlayer::setPosition3();
    layRowOnSeat({0, -0.2f * getHeight()});
}

}  // namespace pelvaro

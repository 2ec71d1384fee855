#include "games/shedding/sam/XamBitmapPlayer.h"

#include <algorithm>

#include "games/shedding/sam/rules/XamMoneyLogic.h"

namespace pelvaro {

bool XamBitmapPlayer::isThoi2() const {
    const BaseCardSuite& hand = getHandListCard();
    return !hand.empty() && std::ranges::all_of(hand, [](const Card& card) { return card.number == 2; });
}

int XamBitmapPlayer::getMoneyLostWhenFinish(int bet) const {
    if (isThoi2()) return XamMoneyLogic::cashLostWhenThoi2(bet);
    const int kept = getHandListCard().count();
    return kept == XamCardSuite::kHandSize ? XamMoneyLogic::cashLostWhenColdLose(bet)
                                           : XamMoneyLogic::cashLostWhenLose(bet, kept);
}

int XamBitmapPlayer::getMoneyLostWhenXam(int bet) const {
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

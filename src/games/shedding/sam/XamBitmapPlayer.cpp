#include "games/shedding/sam/XamBitmapPlayer.h"

#include <algorithm>

#include "games/shedding/sam/rules/XamMoneyLogic.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

/// How far the middle of a side seat's kept cards stands from the seat, in seat widths.
constexpr float kKeptCardsAside = 0.85f;

}  // namespace

void XamBitmapPlayer::showKeptCards(const BaseCardSuite& cards) {
    SingleLineBitmapCardSuite& row = getHandRow();
    const bool sideways = getTablePosition() == kRight || getTablePosition() == kLeft;
    if (sideways && !cards.empty()) {
        const float step = std::min(ui::height(0.6f) / static_cast<float>(cards.count()), ui::height(0.08f));
        row.setCardStep({0, -step});
        row.setCenter(besideSeat());
    }
    row.addCards(cards, getPosition());
    row.animateArrangeCard();
}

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

Vec2 XamBitmapPlayer::besideSeat() const {
    const float toMiddle = getTablePosition() == kRight ? -1.0f : 1.0f;
    return getPosition() + Vec2{toMiddle * kKeptCardsAside * getWidth(), 0};
}

}  // namespace pelvaro

/*
 * Keeps the state of a hand of Sâm: a reset at the start, a count of the answers to the
 * declaration, and after each play the verdict whether the hand is over.
 */
#include "games/shedding/sam/XamTableLogic.h"

namespace pelvaro {

XamTableLogic::XamTableLogic() : LogicWithSeats(climbingRulesOf<XamCardSuite>()) {}

void XamTableLogic::initGameLogic() {
    ClimbingTableLogic::initGameLogic();
    declaration_ = {};
    handOver_ = false;
}

void XamTableLogic::updateStateWhenBaoXam(Seat seat, bool declares) {
    ++declaration_.declarationAnswers;
    if (!declares) return;
    declaration_.declarerSeat = seat;
    updateActivePlayerPosition(seat);
}

bool XamTableLogic::updateStateWhenDiscard(const BaseCardSuite& cards) {
    recordDiscard(cards);
    const auto* player = getActivePlayer();
    // The active seat must still be the one that played: moved on any earlier, a declarer's own
    // play would count as blocked.
    const bool blocked =
        declaration_.declarerSeat != kNoSeat && getActivePlayerPosition() != declaration_.declarerSeat;
    handOver_ = (player && player->isFinishGame()) || blocked;
    return handOver_;
}

}  // namespace pelvaro

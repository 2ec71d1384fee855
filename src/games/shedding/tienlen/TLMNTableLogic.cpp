#include "games/shedding/tienlen/TLMNTableLogic.h"

#include <utility>

namespace pelvaro {

TLMNTableLogic::TLMNTableLogic() : LogicWithSeats(climbingRulesOf<TLMNCardSuite>()) {}

void TLMNTableLogic::initGameLogic() {
    TLMNStandingsLogic::initGameLogic();
    finishedThisTurn_ = false;
}

// The three tests for "all have passed" allow for too many passes: a cold loser who had passed is counted
// both as a pass and as finished.

bool TLMNTableLogic::updateStateWhenDiscard(const BaseCardSuite& cards) {
    recordDiscard(cards);
    return !(std::exchange(finishedThisTurn_, false) && checkAllPlayerLeaveNotInAnsaiTurn());
}

bool TLMNTableLogic::checkAllPlayerLeaveInAnsaiTurn() {
    if (turn().passCount < playersHoldingCards()) return false;
    updateActivePlayerPosition(standings().ansaiSeat);
    return true;
}

bool TLMNTableLogic::checkAllPlayerLeaveNotInAnsaiTurn() const {
    return turn().passCount >= playersHoldingCards() - 1;
}

void TLMNTableLogic::updateStateWhenPlayerFinish() {
    finishedThisTurn_ = true;
    editStandings().ansaiSeat = getActivePlayerPosition();
    updateRank(*getActivePlayer());
}

void TLMNTableLogic::setPlayerColdLose(TLMNBitmapPlayer& player) {
    player.setCardsCount(0);
    player.setRank(getNumberOfReadyPlayers() - 1);
    player.setColdLose(true);
    ++editStandings().finishedCount;
}

bool TLMNTableLogic::isDiscardLast3Bich() const {
    return TLMNCardSuite(turn().currentSet.cards()).is3Bich();
}

}  // namespace pelvaro

#include "games/shedding/tienlen/TLMNTableLogic.h"

#include <utility>

namespace pelvaro {

TLMNTableLogic::TLMNTableLogic() : LogicWithSeats(climbingRulesOf<TLMNCardSuite>()) {}

void TLMNTableLogic::initGameLogic() {
    ClimbingTableLogic::initGameLogic();
    standings_ = {};
}

void TLMNTableLogic::updateGameStateWhenDealCard(Seat firstSeat) {
    ClimbingTableLogic::updateGameStateWhenDealCard(firstSeat);
    standings_.playersAtStart = getNumberOfReadyPlayers();
}

// The three tests for "all have passed" allow for too many passes: a cold loser who had passed is counted
// both as a pass and as finished.

bool TLMNTableLogic::updateStateWhenDiscard(const BaseCardSuite& cards) {
    recordDiscard(cards);
    return !(std::exchange(standings_.finishedThisTurn, false) && checkAllPlayerLeaveNotInAnsaiTurn());
}

bool TLMNTableLogic::checkAllPlayerLeaveInAnsaiTurn() {
    if (turn().passCount < playersHoldingCards()) return false;
    updateActivePlayerPosition(standings_.ansaiSeat);
    return true;
}

bool TLMNTableLogic::checkAllPlayerLeaveNotInAnsaiTurn() const {
    return turn().passCount >= playersHoldingCards() - 1;
}

void TLMNTableLogic::updateRank(TLMNBitmapPlayer& player) {
    player.setRank(standings_.nextRank++);
    ++standings_.finishedCount;
}

TLMNBitmapPlayer* TLMNTableLogic::playerOfRank(int rank) const {
    for (auto* player : getReadyPlayers()) {
        if (player->isFinishGame() && player->getRank() == rank) return player;
    }
    return nullptr;
}

void TLMNTableLogic::updateStateWhenPlayerFinish() {
    standings_.finishedThisTurn = true;
    standings_.ansaiSeat = getActivePlayerPosition();
    updateRank(*getActivePlayer());
}

void TLMNTableLogic::setPlayerColdLose(TLMNBitmapPlayer& player) {
    player.setCardsCount(0);
    player.setRank(getNumberOfReadyPlayers() - 1);
    player.setColdLose(true);
    ++standings_.finishedCount;
}

void TLMNTableLogic::updateStateWhenAutoWin(TLMNBitmapPlayer& winner) {
    updateRank(winner);
    for (auto* player : getReadyPlayers()) {
        player->setCardsCount(0);
        if (player == &winner) continue;
        player->setRank(standings_.playersAtStart - 1);
        ++standings_.finishedCount;
    }
}

void TLMNTableLogic::updateStateWhenFinishGame(TLMNBitmapPlayer& loser, const BaseCardSuite& cards) {
    updateRank(loser);
    if (&loser != getMe()) loser.setHandListCard(cards);
}

bool TLMNTableLogic::updateStateWhenLeaveWhenGameInProgress(const TLMNBitmapPlayer& leaver) {
    if (!leaver.isFinishGame()) return true;
    setNumberOfReadyPlayers(getNumberOfReadyPlayers() - 1);
    --standings_.finishedCount;
    return false;
}

bool TLMNTableLogic::isDiscardLast3Bich() const {
    return TLMNCardSuite(turn().currentSet.cards()).is3Bich();
}

}  // namespace pelvaro

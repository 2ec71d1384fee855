/*
 * Keeps the finishing places of a hand, counted from 0, and the number of players who are done.
 * The deal fixes how many started, each finish hands out the next rank, and playersHoldingCards
 * follows from the ready and finished counts, so the two have to change in step.
 */
#include "games/shedding/tienlen/TLMNStandingsLogic.h"

namespace pelvaro {

void TLMNStandingsLogic::initGameLogic() {
    ClimbingTableLogic::initGameLogic();
    standings_ = {};
}

void TLMNStandingsLogic::updateGameStateWhenDealCard(Seat firstSeat) {
    ClimbingTableLogic::updateGameStateWhenDealCard(firstSeat);
    standings_.playersAtStart = getNumberOfReadyPlayers();
}

void TLMNStandingsLogic::updateRank(ClimbingBitmapPlayer& player) {
    player.setRank(standings_.nextRank++);
    ++standings_.finishedCount;
}

Seat TLMNStandingsLogic::seatOfRank(int rank) const {
    for (const auto* player : getReadyPlayers()) {
        // A rank counts only together with isFinishGame, as a seat still in play holds no place
        // yet.
        if (player->isFinishGame() && player->getRank() == rank) return player->getSeat();
    }
    return kNoSeat;
}

void TLMNStandingsLogic::updateStateWhenAutoWin(ClimbingBitmapPlayer& winner) {
    updateRank(winner);
    for (auto* player : getReadyPlayers()) {
        player->setCardsCount(0);
        if (player == &winner) continue;
        // All the others share last place: with four players the winner of a fresh hand gets 0 and
        // the rest get 3.
        player->setRank(standings_.playersAtStart - 1);
        ++standings_.finishedCount;
    }
}

void TLMNStandingsLogic::updateStateWhenFinishGame(ClimbingBitmapPlayer& player, const BaseCardSuite& cards) {
    updateRank(player);
    if (&player != getMe()) player.setHandListCard(cards);
}

bool TLMNStandingsLogic::updateStateWhenLeaveWhenGameInProgress(const ClimbingBitmapPlayer& leaver) {
    if (!leaver.isFinishGame()) return true;
    // Both counts drop by one, so the number still holding cards is unchanged: 4 - 1 is 3 before,
    // 3 - 0 after.
    setNumberOfReadyPlayers(getNumberOfReadyPlayers() - 1);
    --standings_.finishedCount;
    return false;
}

}  // namespace pelvaro

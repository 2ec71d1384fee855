/*
 * Sets the stakes of a hand and moves its status from choice to betting, using the seats' visible
 * cards to pick who opens each round.
 */
#include "games/comparison/xito/XitoTableLogic.h"

#include <algorithm>

#include "core/session/model/Money.h"

namespace pelvaro {

void XitoTableLogic::updateGameStateWhenDealCard() {
    setCurrentBet(getTableBetMoney());
    // With three ready players and a stake of 500 the current bet is 500 and the pot 1500.
    setTotalBetMoney(multiplyMoney(getTableBetMoney(), static_cast<int>(getReadyPlayers().size())));
}

void XitoTableLogic::updateGameStatusAfterFlipCard() {
    const auto players = getReadyPlayers();
    const bool allShown = std::ranges::all_of(
        players, [](const XitoBitmapPlayer* player) { return !player->isInRound() || player->isShown(); });
    if (allShown) updateGameStatus(GameStatus::BettingOver);
}

bool XitoTableLogic::updateActivePlayerAfterPickCard() {
    const XitoBitmapPlayer* best = nullptr;
    // Only a strictly better hand replaces the best so far.
    for (const XitoBitmapPlayer* player : getReadyPlayers())
        if (player->isInRound() && (!best || player->biggerThan(*best))) best = player;
    if (!best) return false;
    updateActivePlayerPosition(best->getSeat());
    setLastRaiser(best->getSeat());
    return true;
}

}  // namespace pelvaro

/*
 * Opens the betting: four ready seats at a stake of 100 make a current bet of 100 and a pot of
 * 400.
 */
#include "games/comparison/lieng/LiengTableLogic.h"

#include "core/session/model/Money.h"

namespace pelvaro {

void LiengTableLogic::updateGameStateWhenDealCard(Seat firstSeat) {
    setCurrentBet(getTableBetMoney());
    setTotalBetMoney(multiplyMoney(getTableBetMoney(), static_cast<int>(getReadyPlayers().size())));
    firstSeat_ = firstSeat;
    setLastRaiser(firstSeat);
    updateActivePlayerPosition(firstSeat);
}

}  // namespace pelvaro

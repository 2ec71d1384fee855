#include "games/comparison/poker/PokerTableLogic.h"

#include <algorithm>

#include "core/session/model/Money.h"
#include "ui/widgets/BitmapPot.h"

namespace pelvaro {

void PokerTableLogic::initGameLogic() {
    RoundBetGameTableLogic::initGameLogic();
    comunityCards_.clear();
}

void PokerTableLogic::updateGameStateWhenDealCard(Seat firstSeat) {
    setCurrentBet(multiplyMoney(2, getTableBetMoney()));
    setTotalBetMoney(multiplyMoney(3, getTableBetMoney()));
    firstSeat_ = firstSeat;
    updateActivePlayerPosition(firstSeat);
    setRaiseSize(0);
    resetPot();
}

int PokerTableLogic::getMinRaise() const {
    return std::max(multiplyMoney(2, getTableBetMoney()), getRaiseSize());
}

void PokerTableLogic::resetPot() {
    for (auto* player : getReadyPlayers()) player->getPot().setMoney(0);
}

void PokerTableLogic::updateComunityCards(const BaseCardSuite& cards) {
    for (const Card& card : cards) comunityCards_.add(card);
}

bool PokerTableLogic::updateActivePlayerAfterPickCard() {
    setRaiseSize(0);
    updateActivePlayerPosition(firstSeat_);
    const auto* first = getActivePlayer();
    if (!first || !first->isReady()) moveToNextActivePlayer();
    for (int tries = 0; tries < getMaxGamePlayer(); ++tries) {
        const auto* player = getActivePlayer();
        if (player && player->isReady() && player->isInRound()) {
            setLastRaiser(getActivePlayerPosition());
            return true;
        }
        moveToNextActivePlayer();
    }
    return false;
}

}  // namespace pelvaro

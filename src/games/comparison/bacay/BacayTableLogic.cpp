/*
 * Keeps the status of a deal, the set of seats that have shown, and the money that changes hands
 * at the end. Shows are recorded by onDiscard() and onMyDiscard(); onFinishGame() compares that
 * set with the ready players and settles once none is missing. It must not be called again after
 * returning true, or the bets would be paid twice.
 */
#include "games/comparison/bacay/BacayTableLogic.h"

#include "core/session/model/Format.h"
#include "games/comparison/bacay/rules/BacayMoneyLogic.h"

namespace pelvaro {

void BacayTableLogic::initGameLogic() {
    GameTableLogic::initGameLogic();
    shown_.clear();
}

void BacayTableLogic::onDealCard(const BacayCardSuite& cards) {
    updateActivePlayerPosition(getMyPosition());
    updateGameStatus(GameStatus::Playing);
    // A watcher has no seat, but his table still goes to Playing.
    if (auto* me = getMe()) me->setNormalAndBitmapHandCardSuite(cards);
}

void BacayTableLogic::onDiscard(BacayBitmapPlayer& player, const BacayCardSuite& cards) {
    player.discard(cards);
    shown_.insert(player.getSeat());
}

void BacayTableLogic::onMyDiscard() {
    if (auto* me = getMe()) me->faceUpAll();
    shown_.insert(getMyPosition());
    // My part is over while others may still have to show; Finished is set only by onFinishGame().
    updateGameStatus(GameStatus::Betting);
}

bool BacayTableLogic::onFinishGame() {
    for (const auto* player : getReadyPlayers())
        if (!hasShown(player->getSeat())) return false;
    updateMoneyAfterFinishGame();
    updateGameStatus(GameStatus::Finished);
    return true;
}

void BacayTableLogic::updateMoneyAfterFinishGame() {
    // Cleared before the owner is looked for, so a deal without one does not keep the last deal's
    // change.
    for (auto* player : getPlayers()) player->setCurrentChangeCash(0);
    auto* owner = getTableOwner();
    if (!owner) return;
    std::vector<BacayBitmapPlayer*> players = getReadyPlayers();
    std::erase(players, owner);
    std::vector<BacayMoneyLogic::Stake> stakes;
    // Stakes keep the order of `players`, since the loop below pairs the two by index.
    for (const auto* player : players) stakes.push_back({player->getPlayerBet(), player->biggerThan(*owner)});
    const auto settlement = BacayMoneyLogic::settle(stakes, owner->getCash());

    for (std::size_t i = 0; i < players.size(); ++i) {
        BacayBitmapPlayer& player = *players[i];
        const int bet = stakes[i].bet;
        // A bet of 500 is credited as a win or taken as -500; an equal hand loses to the owner.
        if (stakes[i].beatsOwner) {
            player.creditWin(bet);
            player.showWinSplash();
        } else {
            player.increaseCash(negateMoney(bet));
            player.showLoseSplash();
        }
        player.showAlertMoney(formatAlertMoney(player.getCurrentChangeCash()));
    }
    owner->setCash(addMoney(owner->getCash(), settlement.owner));
    owner->setCurrentChangeCash(settlement.owner);
    // The banker's ribbon says, as the players' do, which way the deal went for him.
    if (settlement.owner > 0) owner->showWinSplash();
    // A deal that leaves him even gets neither ribbon.
    if (settlement.owner < 0) owner->showLoseSplash();
    if (settlement.ownerShown != 0) owner->showAlertMoney(formatAlertMoney(settlement.ownerShown));
}

}  // namespace pelvaro

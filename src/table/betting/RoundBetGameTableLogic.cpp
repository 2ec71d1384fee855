#include "table/betting/RoundBetGameTableLogic.h"

#include <algorithm>

#include "core/session/model/Money.h"

namespace pelvaro {

bool RoundBetGameTableLogic::canRaise() const {
    return getActivePlayer() && getMaxBet() >= getTableBetMoney();
}

int RoundBetGameTableLogic::getMaxBet() const {
    const auto* player = getActivePlayer();
    return player ? clampMoney(std::int64_t{player->getCash()} + player->getPlayerBet() - currentBet_) : 0;
}

Seat RoundBetGameTableLogic::nextPositionInRound(Seat seat) const {
    for (int tries = 0; tries < getMaxGamePlayer(); ++tries) {
        seat = nextReadyPosition(seat);
        const auto* player = getPlayer(seat);
        if (player && player->isReady() && player->isInRound()) return seat;
    }
    return kNoSeat;
}

bool RoundBetGameTableLogic::updateActivePlayerAfterPlayerTurn() {
    const Seat next = nextPositionInRound(getActivePlayerPosition());
    if (next == kNoSeat) return false;
    updateActivePlayerPosition(next);
    if (next == lastRaiser_) updateGameStatus(GameStatus::BettingOver);
    return true;
}

bool RoundBetGameTableLogic::updateGameStateAfterLeaveWhenGameInProgress(Seat seat) {
    auto* leaver = getPlayer(seat);
    if (!leaver) return true;
    leaver->setInRound(false);
    if (seat == getActivePlayerPosition() && !updateActivePlayerAfterPlayerTurn()) return false;
    if (seat != lastRaiser_) return true;
    lastRaiser_ = nextPositionInRound(seat);
    return lastRaiser_ != kNoSeat;
}

void RoundBetGameTableLogic::updateGameStateWhenPlayerCall(int amount) {
    totalBetMoney_ = addMoney(totalBetMoney_, amount);
}

void RoundBetGameTableLogic::updateGameStateWhenPlayerRaise(int amount) {
    lastRaiser_ = getActivePlayerPosition();
    totalBetMoney_ = addMoney(totalBetMoney_, amount);
    if (const auto* player = getActivePlayer()) currentBet_ = player->getPlayerBet();
}

std::vector<RoundBetGameBitmapPlayer*> RoundBetGameTableLogic::findWinners(
    std::span<const Seat> winners) const {
    std::vector<RoundBetGameBitmapPlayer*> players;
    for (const Seat seat : winners) {
        auto* player = getPlayer(seat);
        if (player && std::find(players.begin(), players.end(), player) == players.end())
            players.push_back(player);
    }
    return players;
}

void RoundBetGameTableLogic::updateMoneyReturnToPlayers(std::span<const Seat> winners) {
    resetAllCurrentChangeCash();
    const auto players = findWinners(winners);
    int top = 0;
    for (const auto* winner : players) top = std::max(top, winner->getPlayerBet());
    if (players.empty() || top >= currentBet_) return;

    for (auto* player : getReadyPlayers()) {
        const int staked = std::min(player->getPlayerBet(), top);
        const int refund = player->getPlayerBet() - staked;
        player->increaseCash(refund);
        player->setResultMoney(negateMoney(staked));
        totalBetMoney_ = subtractMoney(totalBetMoney_, refund);
    }
}

void RoundBetGameTableLogic::updateMoneyForWinPlayers(std::span<const Seat> winners) {
    resetAllCurrentChangeCash();
    const auto players = findWinners(winners);
    if (players.empty()) return;

    for (const auto* winner : players) totalBetMoney_ = subtractMoney(totalBetMoney_, winner->getPlayerBet());
    const int share = totalBetMoney_ / static_cast<int>(players.size());
    for (auto* winner : players) {
        winner->increaseCash(winner->getPlayerBet());
        winner->creditWin(share);
        winner->setResultMoney(clampMoney(std::int64_t{winner->getResultMoney()} + winner->getPlayerBet() +
                                          creditAfterFee(share)));
    }
}

}  // namespace pelvaro

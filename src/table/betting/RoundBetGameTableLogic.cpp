/*
 * Holds the rules of a betting round: whose turn it is, what may be raised, when the round closes
 * and who gets the money. `currentBet_` is the bet to match, and `lastRaiser_` the seat at which
 * the round ends when the turn returns to it. Calls and raises feed `totalBetMoney_`, which
 * settlePots() pays out and reduces. The players' own bets must be up to date before a raise is
 * recorded or the pots are settled.
 */
#include "table/betting/RoundBetGameTableLogic.h"

#include <algorithm>

#include "core/session/model/Money.h"
#include "table/rules/SidePots.h"

namespace pelvaro {

bool RoundBetGameTableLogic::canRaise() const {
    return getActivePlayer() && getMaxBet() >= getTableBetMoney();
}

int RoundBetGameTableLogic::getMaxBet() const {
    // What is left after matching the current bet: with 500 in cash, 100 already bet and 200 to
    // match, 400. The sum is made in 64 bits so that it cannot overflow before it is clamped.
    const auto* player = getActivePlayer();
    return player ? clampMoney(std::int64_t{player->getCash()} + player->getPlayerBet() - currentBet_) : 0;
}

int RoundBetGameTableLogic::getMostRaise() const {
    constexpr int kLargestRaise = 20;
    return std::min(multiplyMoney(kLargestRaise, getTableBetMoney()), getMaxBet());
}

Seat RoundBetGameTableLogic::nextPositionInRound(Seat seat) const {
    // The number of tries bounds the search when every ready player has folded.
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
    // The raiser need not answer his own raise: if seat 2 raises and seats 3 and 1 call, the turn
    // comes back to 2 and the betting is over.
    if (next == lastRaiser_) updateGameStatus(GameStatus::BettingOver);
    return true;
}

bool RoundBetGameTableLogic::updateGameStateAfterLeaveWhenGameInProgress(Seat seat) {
    auto* leaver = getPlayer(seat);
    if (!leaver) return true;
    // Marked out first, so that neither search below can return the leaver's own seat.
    leaver->setInRound(false);
    if (seat == getActivePlayerPosition() && !updateActivePlayerAfterPlayerTurn()) return false;
    if (seat != lastRaiser_) return true;
    // The mark moves to the next player in the round; left on an empty seat, it would never be
    // reached and the round could not close.
    lastRaiser_ = nextPositionInRound(seat);
    return lastRaiser_ != kNoSeat;
}

void RoundBetGameTableLogic::updateGameStateWhenPlayerCall(int amount) {
    totalBetMoney_ = addMoney(totalBetMoney_, amount);
}

void RoundBetGameTableLogic::updateGameStateWhenPlayerRaise(int amount) {
    lastRaiser_ = getActivePlayerPosition();
    totalBetMoney_ = addMoney(totalBetMoney_, amount);
    if (const auto* player = getActivePlayer()) {
        // Keeps the largest raise so far: going from 100 to 250 makes it 150, and a later step of
        // 50 leaves it there.
        raiseSize_ = std::max(raiseSize_, subtractMoney(player->getPlayerBet(), currentBet_));
        currentBet_ = player->getPlayerBet();
    }
}

std::vector<RoundBetGameBitmapPlayer*> RoundBetGameTableLogic::findWinners(
    std::span<const Seat> winners) const {
    std::vector<RoundBetGameBitmapPlayer*> players;
    for (const Seat seat : winners) {
        auto* player = getPlayer(seat);
        // A seat named twice counts once and an empty one is skipped; the order stays, so the
        // front is the first winner named.
        if (player && std::find(players.begin(), players.end(), player) == players.end())
            players.push_back(player);
    }
    return players;
}

void RoundBetGameTableLogic::settlePots(std::span<const Seat> winners) {
    resetAllCurrentChangeCash();
    std::vector<Bet> bets;
    // Ready players who folded are listed too, marked as out, because their bets are part of the
    // pots.
    for (const auto* player : getReadyPlayers())
        bets.push_back({player->getSeat(), player->getPlayerBet(), player->isInRound()});
    const auto compare = [this](Seat a, Seat b) {
        const auto* first = getPlayer(a);
        const auto* second = getPlayer(b);
        return first && second ? first->compareHandWith(*second) : 0;
    };
    const std::vector<Seat> known = [&] {
        std::vector<Seat> seats;
        for (const auto* winner : findWinners(winners)) seats.push_back(winner->getSeat());
        return seats;
    }();
    for (auto* player : getReadyPlayers()) player->setResultMoney(negateMoney(player->getPlayerBet()));
    for (const auto& [seat, take] : sharePots(bets, totalBetMoney_, known, compare)) {
        auto* player = getPlayer(seat);
        if (!player) continue;
        player->increaseCash(take.returned);
        player->creditWin(take.won);
        // The result began at minus the bet: for a bet of 300 with 100 returned and 500 credited
        // after the fee, it ends at 300.
        player->setResultMoney(
            clampMoney(std::int64_t{player->getResultMoney()} + take.returned + creditAfterFee(take.won)));
        // The total falls by the win before the fee, since that is what left the pot.
        totalBetMoney_ = subtractMoney(totalBetMoney_, addMoney(take.returned, take.won));
    }
}

}  // namespace pelvaro

/*
 * Follows the picked card through a hand, answers what may be taken, and settles money for the
 * seats. Money takes a round trip: moneyOfSeats copies the players into a plain array,
 * ChanMoneyLogic works on that array, and apply writes the changes back. The players themselves
 * are not touched until apply runs.
 */
#include "games/shedding/chan/ChanTableLogic.h"

namespace pelvaro {

void ChanTableLogic::initGameLogic() {
    GameTableLogic::initGameLogic();
    updateActivePlayerPosition(0);
    pickCounter_ = 0;
    currentDiscard_.reset();
}

void ChanTableLogic::updateStateAfterPickCard(ChanCard card) {
    currentDiscard_ = card;
    ++pickCounter_;
}

bool ChanTableLogic::enableTakeCard() const {
    const auto* player = getActivePlayer();
    return player && !player->isFault();
}

// Without a current discard the test passes for any card; otherwise the numbers must be equal, and
// the suit plays no part.
bool ChanTableLogic::ableToTakeCard(ChanCard card) const {
    return !currentDiscard_ || currentDiscard_->number == card.number;
}

std::optional<ChanCard> ChanTableLogic::getTakableCard() const {
    const auto* me = getMe();
    if (!me) return std::nullopt;
    const auto selected = me->getHandRow().findFirstSelectedCard();
    return selected ? std::optional(selected->getCard()) : std::nullopt;
}

int ChanTableLogic::getPunishExitDuringGameMoney() const {
    return ChanMoneyLogic::punishExit(getTableBetMoney(), getNumberOfReadyPlayers());
}

ChanSeats ChanTableLogic::moneyOfSeats() const {
    ChanSeats seats{};
    for (Seat seat = 0; seat < static_cast<int>(seats.size()); ++seat) {
        const auto* player = getPlayer(seat);
        if (!player) continue;
        seats[static_cast<std::size_t>(seat)] = {player->isReady(), player->isFault(), player->getCash()};
    }
    return seats;
}

// Old changes are wiped first, so a seat skipped below does not show an amount from an earlier
// settlement. The cash and the shown change come from separate fields, which need not be equal.
void ChanTableLogic::apply(const ChanSeats& seats) {
    resetAllCurrentChangeCash();
    for (Seat seat = 0; seat < static_cast<int>(seats.size()); ++seat) {
        auto* player = getPlayer(seat);
        const ChanSeatMoney& money = seats[static_cast<std::size_t>(seat)];
        if (!player || !money.ready) continue;
        player->increaseCash(money.cashChange);
        player->setCurrentChangeCash(money.shownChange);
    }
}

void ChanTableLogic::updatePlayersMoneyAfterLeaveInGameProgress(Seat seat, int amount) {
    ChanSeats seats = moneyOfSeats();
    ChanMoneyLogic::updatePlayersMoneyAfterLeaveInGameProgress(seats, seat, amount);
    apply(seats);
}

void ChanTableLogic::updateMoneyAfterXuongCuoc(const ChanDeclarationResult& result) {
    updateNumberOfReadyPlayer();
    ChanSeats seats = moneyOfSeats();
    ChanMoneyLogic::updateMoneyAfterXuongCuoc(seats, result.seat, getTableBetMoney(), result, settings_.u411);
    apply(seats);
}

}  // namespace pelvaro

/*
 * Keeps the state of one hand and settles its money. The deal sets the first seat, draws raise
 * pickedCount_, and that count against the number of ready seats decides the next status after a
 * draw, a take or a discard. firstFinish_ marks where showing starts and so breaks ties between
 * equal points. Each settlement calls resetAllCurrentChangeCash before it looks up its seats, so
 * that the changes left afterwards belong to it alone.
 */
#include "games/shedding/phom/PhomTableLogic.h"

#include "games/shedding/phom/rules/PhomMoneyLogic.h"
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {

using Money = PhomMoneyLogic;

void PhomTableLogic::initGameLogic() {
    GameTableLogic::initGameLogic();
    firstFinish_ = 0;
    updateActivePlayerPosition(0);
    pickedCount_ = 0;
    lastDiscard_.reset();
}

int PhomTableLogic::getPunishExitDuringGameMoney() const {
    return Money::cashChangeWhenLeaveDuringGame(getTableBetMoney(), getNumberOfReadyPlayers());
}

void PhomTableLogic::initGameLogicAfterDealCard(Seat first) {
    updateActivePlayerPosition(first);
    firstFinish_ = first;
    // The opening turn counts as a draw. With 4 ready seats, 15 more draws bring the count to 16,
    // where a discard finishes the hand.
    pickedCount_ = 1;
    hasSendable_ = autoSend_ = false;
}

void PhomTableLogic::updateGameStatusAfterPickOrTakeCard() {
    // With 4 ready seats a count of 12 still leads to discarding, and 13 is the first that leads
    // to showing.
    updateGameStatus(pickedCount_ > 3 * getNumberOfReadyPlayers() ? kPhomShowing : kPhomDiscarding);
}

void PhomTableLogic::addTakenCardToMyHandCardSuite() {
    if (!lastDiscard_ || !getMe()) return;
    // The taken mark makes the suite demand a meld for this card and refuse it as a discard. Once
    // lastDiscard_ is cleared below, ableToTakeCard fails until somebody discards again.
    getMe()->getHandCardSuite().addCardInOrder(PhomCardSuite::taken(*lastDiscard_));
    lastDiscard_.reset();
}

void PhomTableLogic::updateStateAfterTakeCard() {
    if (auto* taker = getActivePlayer()) taker->setTakeCount(taker->getTakeCount() + 1);
}

void PhomTableLogic::updateStateAfterDiscard(int number, int suit) {
    lastDiscard_ = Card::create(number, suit);
    if (isMyTurn()) getMe()->removeFromMyHandCardSuite(number, suit);
}

void PhomTableLogic::updateGameStatusAfterDiscard() {
    updateGameStatus(pickedCount_ < 4 * getNumberOfReadyPlayers() ? kPhomDrawing : GameStatus::Finished);
}

bool PhomTableLogic::isReceiveAllFinishEvent() const {
    // One seat still at kNoPoints holds the result back; with no ready seats the answer is true.
    for (const auto* player : getReadyPlayers())
        if (player->getPoints() == PhomBitmapPlayer::kNoPoints) return false;
    return true;
}

bool PhomTableLogic::ableToTakeCard() const {
    return lastDiscard_ && getMe() && getMe()->ableToTakeCard(lastDiscard_->number, lastDiscard_->suit);
}

bool PhomTableLogic::ableToDiscard(int number, int suit) const {
    return getStatus() == kPhomDiscarding && getMe() && getMe()->ableToDiscard(number, suit);
}

bool PhomTableLogic::ableToSendCard(int number, int suit, Seat seat, int meld) const {
    const auto* target = getPlayer(seat);
    return target && ableToSendCard(number, suit, target->getShownPhom(meld));
}

bool PhomTableLogic::ableToSendCard(int number, int suit, const PhomCardSuite& meld) const {
    return getMe() && getMe()->hasShownPhoms() && meld.ableToSend(number, suit);
}

bool PhomTableLogic::recommendSendedCard() {
    auto* me = getMe();
    if (!me) return false;
    SingleLineBitmapCardSuite& row = me->getHandRow();
    row.allowMultiSelect = true;
    bool found = false;
    for (const auto& view : row) {
        for (const auto* target : getReadyPlayers()) {
            const bool fits = ableToSendCard(view->getNumber(), view->getSuit(), target->getSeat(), 1) ||
                              ableToSendCard(view->getNumber(), view->getSuit(), target->getSeat(), 2);
            if (!fits) continue;
            view->selectCard(true);
            found = true;
            // One fitting meld is enough to select the card, so the other seats are skipped.
            break;
        }
    }
    row.allowMultiSelect = false;
    return found;
}

bool PhomTableLogic::isShowFirst(Seat a, Seat b) const {
    const int seats = getMaxGamePlayer();
    // Counts each seat's distance from firstFinish_ round the table; adding seats keeps the left
    // operand of % from going negative. With 4 seats and firstFinish_ 2, seat 3 is at distance 1
    // and seat 1 at 3, so seat 3 shows first.
    return (a - firstFinish_ + seats) % seats < (b - firstFinish_ + seats) % seats;
}

int PhomTableLogic::getPlayersRank(Seat seat) const {
    const auto* player = getPlayer(seat);
    if (!player) return 0;
    int rank = 0;
    for (const auto* other : getReadyPlayers()) {
        if (other == player) continue;
        // Fewer points rank better, and equal points go to the seat that shows first, so two ready
        // seats never share a rank. Points 5, 8 and 8 give ranks 0, 1 and 2.
        if (other->getPoints() < player->getPoints() ||
            (other->getPoints() == player->getPoints() && isShowFirst(other->getSeat(), seat)))
            ++rank;
    }
    return rank;
}

int PhomTableLogic::getCashLostWhenLose(const PhomBitmapPlayer& player) const {
    return player.isMom() ? Money::cashLostWhenMom(getTableBetMoney())
                          : Money::cashLostWhenLose(getTableBetMoney(), player.getRank());
}

void PhomTableLogic::updatePlayersMoneyAfterTakeCard(Seat taker) {
    resetAllCurrentChangeCash();
    auto* winner = getPlayer(taker);
    auto* discarder = getPlayer(backReadyPosition(taker));
    if (!winner || !discarder || winner == discarder) return;
    const int bet = getTableBetMoney();
    // The take count multiplies the bet, so updateStateAfterTakeCard must already have counted
    // this take: the first costs one bet, the second two. With the count still at 0 the loss would
    // be 0.
    const int loss = isLastTakeCard() ? Money::cashLostWhenTakeLastCard(bet)
                                      : Money::cashLostWhenTakeCard(bet, winner->getTakeCount());
    winner->creditWin(discarder->payUpTo(negateMoney(loss)));
}

void PhomTableLogic::updatePlayersMoneyAfterU(Seat winnerSeat) {
    resetAllCurrentChangeCash();
    auto* winner = getPlayer(winnerSeat);
    if (!winner) return;
    int total = 0;
    for (auto* other : getReadyPlayers()) {
        // Losses are negative, so the sign is turned before paying. The winner gets the sum of
        // what payUpTo returns, not of what was owed.
        if (other != winner)
            total = addMoney(total, other->payUpTo(negateMoney(Money::cashLostWhenU(getTableBetMoney()))));
    }
    winner->creditWin(total);
}

void PhomTableLogic::updatePlayersMoneyAfterUDen(Seat winnerSeat, Seat payerSeat) {
    resetAllCurrentChangeCash();
    auto* winner = getPlayer(winnerSeat);
    auto* payer = getPlayer(payerSeat);
    if (!winner || !payer || winner == payer) return;
    // One seat pays for the whole table: with 4 ready seats 15 bets, as much as three seats owe at
    // 5 bets each in updatePlayersMoneyAfterU.
    const int loss = Money::cashLostWhenUDen(getTableBetMoney(), getNumberOfReadyPlayers());
    winner->creditWin(payer->payUpTo(negateMoney(loss)));
}

void PhomTableLogic::updatePlayersMoneyAfterFinishGame() {
    resetAllCurrentChangeCash();
    PhomBitmapPlayer* winner = nullptr;
    for (auto* player : getReadyPlayers()) {
        // The rank must be stored before the second loop, because getCashLostWhenLose reads it
        // from the player. At a bet of 100, ranks 1, 2 and 3 owe 100, 200 and 300, while a seat
        // for which isMom is true owes 400 at any rank.
        player->setRank(getPlayersRank(player->getSeat()));
        if (player->getRank() == 0 && !winner) winner = player;
    }
    if (!winner) return;
    int total = 0;
    for (auto* player : getReadyPlayers()) {
        if (player != winner)
            total = addMoney(total, player->payUpTo(negateMoney(getCashLostWhenLose(*player))));
    }
    winner->creditWin(total);
}

void PhomTableLogic::updatePlayersMoneyAfterLeaveInGameProgress(Seat seat, int amount) {
    resetAllCurrentChangeCash();
    auto* leaver = getPlayer(seat);
    if (!leaver) return;
    // The amount is what each other seat receives. With 4 ready seats and an amount of 500 the
    // leaver's change is 500 times -3, or -1500.
    leaver->increaseCash(multiplyMoney(amount, 1 - getNumberOfReadyPlayers()));
    for (auto* other : getReadyPlayers()) {
        if (other != leaver) other->creditWin(amount);
    }
}

}  // namespace pelvaro

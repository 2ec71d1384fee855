/*
 * Keeps the turn of a climbing game and answers what may be played on it. A play goes through
 * recordDiscard, which shifts the current set and its player into the previous ones, so that a cut
 * can still be settled between the last two discarders. The same step moves the starting point of
 * the hints, which autoChoose then raises from one call to the next. Card comparisons are left to
 * the rules object, held by reference, which must outlive this one.
 */
#include "games/shedding/climbing/ClimbingTableLogic.h"

#include <utility>

namespace pelvaro {

ClimbingTableLogic::ClimbingTableLogic(const ClimbingRules& rules)
    : LogicWithSeats(M4GameBitmapPlayer::kSeatCount), rules_(rules) {}

void ClimbingTableLogic::restoreTurn(ClimbingTurn turn) {
    turn_ = std::move(turn);
    hintSet_ = turn_.currentSet;
    for (const Seat seat : {turn_.lastDiscarder, turn_.secondLastDiscarder}) {
        if (isEmpty(seat)) forgetDiscarder(seat);
    }
}

void ClimbingTableLogic::forgetDiscarder(Seat seat) {
    if (turn_.lastDiscarder == seat) turn_.lastDiscarder = kNoSeat;
    if (turn_.secondLastDiscarder == seat) turn_.secondLastDiscarder = kNoSeat;
}

void ClimbingTableLogic::initGameLogic() {
    GameTableLogic::initGameLogic();
    updateActivePlayerPosition(0);
    // Or a hand that ended on a cut would pay for it again at the next deal.
    restoreTurn({});
}

void ClimbingTableLogic::updateGameStateWhenDealCard(Seat firstSeat) {
    updateActivePlayerPosition(firstSeat);
    for (auto* player : getReadyPlayers()) player->setCardsCount(rules_.handSize());
}

// Clears both discarders, so a cut has to be settled before this, as the table's resetTurn does.
// The current set stays, but ableToDiscard ignores it while newTurn is set.
void ClimbingTableLogic::updateStateWhenResetTurn() {
    turn_.newTurn = true;
    turn_.passCount = 0;
    turn_.lastDiscarder = turn_.secondLastDiscarder = kNoSeat;
}

bool ClimbingTableLogic::updateNextActivePlayer() {
    for (int tried = 0; tried < getMaxGamePlayer(); ++tried) {
        moveToNextActivePlayer();
        const auto* player = getActivePlayer();
        if (player && !player->isFinishGame() && !player->isLeavedTurn()) return true;
    }
    return false;
}

void ClimbingTableLogic::recordDiscard(const BaseCardSuite& cards) {
    turn_.newTurn = false;
    turn_.previousSet = std::exchange(turn_.currentSet, cards);
    hintSet_ = cards;
    updateTwoLastDiscardPlayer(getActivePlayerPosition());
    // Stops at zero because isFinishGame tests for exactly zero.
    if (auto* player = getActivePlayer())
        player->setCardsCount(std::max(0, player->getCardsCount() - cards.count()));
}

void ClimbingTableLogic::updateTwoLastDiscardPlayer(Seat seat) {
    turn_.secondLastDiscarder = std::exchange(turn_.lastDiscarder, seat);
}

void ClimbingTableLogic::settle(GameBitmapPlayer& payer, GameBitmapPlayer& receiver, int amount) {
    resetAllCurrentChangeCash();
    receiver.creditWin(payer.payUpTo(amount));
}

BaseCardSuite ClimbingTableLogic::myHand() const {
    return getMe() ? getMe()->getHandListCard() : BaseCardSuite();
}

bool ClimbingTableLogic::ableToDiscard(const BaseCardSuite& cards) const {
    return turn_.newTurn ? rules_.isPlayable(cards) : rules_.ableToWin(cards, turn_.currentSet);
}

bool ClimbingTableLogic::canBeatTable() const {
    // Searches from the table's set, not from hintSet_, so the answer does not change as the
    // player steps through hints.
    return !rules_.findBigger(myHand(), turn_.currentSet, turn_.currentSet).empty();
}

BaseCardSuite ClimbingTableLogic::updateAutoChooseCards() {
    BaseCardSuite found = rules_.findBigger(myHand(), hintSet_, turn_.currentSet);
    if (!found.empty()) hintSet_ = found;
    return found;
}

// With sets A and B above the table, calls give A, then B; the next search finds nothing, restarts
// from the table's set and gives A again.
BaseCardSuite ClimbingTableLogic::autoChoose() {
    if (BaseCardSuite found = updateAutoChooseCards(); !found.empty()) return found;
    hintSet_ = turn_.currentSet;
    return updateAutoChooseCards();
}

BaseCardSuite ClimbingTableLogic::autoChoose(Card touched) {
    if (turn_.newTurn) {
        const BaseCardSuite sameNumber = rules_.getFullSuiteIfNotInSanh(myHand(), touched.number);
        return sameNumber.empty() ? straightUpTo(touched) : sameNumber;
    }
    BaseCardSuite found = rules_.findBiggerWith(myHand(), turn_.currentSet, touched);
    if (!found.empty()) hintSet_ = found;
    return found;
}

// From the one card that is selected already.
BaseCardSuite ClimbingTableLogic::straightUpTo(Card touched) const {
    const BaseCardSuite selected = getMe() ? getMe()->findSelectedCards() : BaseCardSuite();
    if (selected.count() != 1) return {};
    const int first = selected.front().number;
    const int last = touched.number == Card::kAce ? Card::kKing + 1 : touched.number;
    // A straight needs three cards: 5 selected and 8 touched asks for four cards from 5, while 5
    // and 6 give nothing.
    if (last - first < 2) return {};
    BaseCardSuite straight = rules_.getSanh(myHand(), first, last - first + 1);
    // The search may pick another suit for the touched number; touchEnded removes the exact
    // touched card from the hint, so the suits must agree.
    for (Card& card : straight) {
        if (card.number == touched.number) card.suit = touched.suit;
    }
    return straight;
}

}  // namespace pelvaro

/*
 * Runs a hand of the card-counting variant from server events. onCustomEvent wraps an event in a
 * reader, dispatch picks the handler, and the handler reads its fields, checks them, moves the
 * model from getGameLogic and then redraws seats, timer and buttons. A handler that answers false
 * makes the table ask for its whole state, which onTableSyn reads back into the same model. Fields
 * are read in the order in which they are sent, and the game status is set before the buttons are
 * refreshed, because they depend on it.
 */
#include "games/shedding/tienlen/TLMNDemlaBitmapTable.h"

#include <algorithm>

#include "games/shedding/tienlen/rules/TLMNDemlaMoneyLogic.h"

namespace pelvaro {

int TLMNDemlaBitmapTable::onCustomEvent(const QZEvent& event) {
    // The base class sees the event first, and only its answer of 1 lets the event through to this
    // table.
    if (GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    // The event counts as handled even when it did not fit, since the requested state makes up for
    // it.
    if (!dispatch(TLMNDemlaEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool TLMNDemlaBitmapTable::dispatch(TLMNDemlaEvent type, BufferReader& in) {
    switch (type) {
        case TLMNDemlaEvent::Deal: return onDealCard(in);
        case TLMNDemlaEvent::Discard: return onDiscard(in);
        case TLMNDemlaEvent::Chat: return onChat(in);
        case TLMNDemlaEvent::Finish: return onFinishGame(in);
        case TLMNDemlaEvent::AutoWin: return onAutoWin(in);
        case TLMNDemlaEvent::Thoi: return onThoi(in);
        case TLMNDemlaEvent::LeftDuringGame: return onLeaveWhenGameInProgress(in);
    }
    // A type without a case is ignored and counts as fitting, so it causes no state request.
    return true;
}

bool TLMNDemlaBitmapTable::onDealCard(BufferReader& in) {
    const Seat firstSeat = in.readByte();
    const auto hand = readSet(in);
    if (!getPlayer(firstSeat) || !hand) return false;
    // A deal that beginDeal turns down is dropped without asking for the state again.
    if (!beginDeal(firstSeat)) return true;
    noPlayYet_ = true;
    takeMyHand(*hand);
    for (auto* player : getGameLogic().getReadyPlayers()) player->showCardCountText();
    startTimer();
    // The status has to be Playing before changeButtonState, which otherwise returns before it
    // shows the turn buttons.
    updateGameStatus(GameStatus::Playing);
    changeButtonState();
    return true;
}

bool TLMNDemlaBitmapTable::onDiscard(BufferReader& in) {
    const auto cards = readSet(in);
    // All checks come before the first change, so a refused discard leaves the flag, the timer and
    // the cards as they were.
    if (!isPlaying() || !cards || !isValidGameTableWhenReceiveDiscard(*cards)) return false;
    noPlayYet_ = false;
    cancelTimer();
    // An empty set is a pass. The timer restarts here for a pass, while processDiscard restarts it
    // only if the hand goes on.
    if (cards->empty()) {
        onLeaveTurn();
        startTimer();
    } else {
        processDiscard(*cards);
    }
    changeButtonState();
    return true;
}

void TLMNDemlaBitmapTable::processDiscard(const BaseCardSuite& cards) {
    // Taken before the turn moves on, so the count refreshed below belongs to the player who
    // discarded.
    TLMNDemlaBitmapPlayer& player = *getActivePlayer();
    showDiscard(cards);
    const bool finished = getGameLogic().updateStateWhenDiscard(cards);
    player.showCardCountText();
    // The hand is over: the clock stays stopped until the results come.
    if (finished) return;
    updateNextActivePlayer();
    startTimer();
}

void TLMNDemlaBitmapTable::onLeaveTurn() {
    getActivePlayer()->leaveTurn();
    getGameLogic().updateStateWhenLeaveTurn();
    updateNextActivePlayer();
    // The pass is recorded before this test. With four ready players the third pass reaches 4 - 1,
    // the turn is reset, and isNewTurn then clears the table.
    if (getGameLogic().allPlayerLeaveTurn()) resetTurn();
    if (isNewTurn()) removeCurrentDiscardList();
}

bool TLMNDemlaBitmapTable::onChat(BufferReader& in) {
    auto* cutter = getPlayer(in.readByte());
    auto* cut = getPlayer(in.readByte());
    const int change = in.readInt32();
    if (!cutter || !cut || in.hasOverrun()) return false;
    // The event carries the change of the player who was cut. For a change of -1000 the cutter is
    // shown 1000 but credited with 1000 less the fee, and the other player loses the full 1000.
    const int won = negateMoney(change);
    cutter->increaseCash(creditAfterFee(won));
    cutter->showAlertMoney("Chặt", won);
    cut->increaseCash(change);
    cut->showAlertMoney("Bị chặt", change);
    return true;
}

bool TLMNDemlaBitmapTable::onFinishGame(BufferReader& in) {
    const Seat seat = in.readByte();
    const int amount = in.readInt32();
    const auto cards = readSet(in);
    auto* player = getPlayer(seat);
    // kNoSeat is a valid result: the hand ends and no seat is settled. Any other seat must have a
    // player.
    if ((seat != kNoSeat && !player) || !cards) return false;
    GameBitmapTable::onFinishGame();
    returnLongLastPlay();
    if (player) {
        TLMNDemlaTableLogic& logic = getGameLogic();
        logic.updateStateWhenFinishGame(*player, *cards);
        logic.updatePlayerMoneyAfterFinishGame(*player, amount);
        player->showCurrentChangeCash("Thua", "Thắng");
        player->resetTurn();  // the pass mark of the last turn would hide the plate under the results
        if (player != getMe()) {
            player->hideCardCountText();
            showKeptCards(*player, *cards);
        }
        if (amount > 0) player->showWinSplash();
        // A cold loser still has his full hand although somebody has played or passed. The test
        // follows updateStateWhenFinishGame, which gives another player's seat the cards he kept.
        if (player->getCardsCount() == TLMNCardSuite::kHandSize && !noPlayYet_) player->showColdLoseSplash();
    }
    endHand();
    return true;
}

bool TLMNDemlaBitmapTable::onAutoWin(BufferReader& in) {
    auto* winner = getPlayer(in.readByte());
    const int amount = in.readInt32();
    const auto cards = readSet(in);
    if (!winner || !cards) return false;
    cancelTimer();
    removeCurrentDiscardList();
    winner->hideCardCountText();  // the cards are all on the table now
    showWinningHand(*winner, *cards);
    getGameLogic().updateStateWhenAutoWin(*winner);
    // Old changes are cleared before the win is credited, so none of them remains from an earlier
    // settlement. The alert shows the amount before the fee, the cash grows by the net amount.
    getGameLogic().resetAllCurrentChangeCash();
    winner->increaseCash(amount);
    winner->showAlertMoney("Thắng trắng", grossBeforeFee(amount));
    winner->showAutoWinSplash();
    endHand();
    return true;
}

bool TLMNDemlaBitmapTable::onThoi(BufferReader& in) {
    auto* player = getPlayer(in.readByte());
    const int change = in.readInt32();
    // Checked after both fields are read, so a payload that is too short changes no cash.
    if (!player || in.hasOverrun()) return false;
    player->increaseCash(change);
    player->showAlertMoney("Thối", change);
    return true;
}

bool TLMNDemlaBitmapTable::onLeaveWhenGameInProgress(BufferReader& in) {
    auto* leaver = getPlayer(in.readByte());
    const int amount = in.readInt32();
    if (!leaver) return false;
    // False means that the leaver had already finished: the hand goes on and no penalty is paid,
    // but the event did fit.
    if (!getGameLogic().updateStateWhenLeaveWhenGameInProgress(*leaver)) return true;
    getGameLogic().updateMoneyWhenLeaveWhenGameInProgress(*leaver, amount);
    showAlertMoneyBaseOnCurrentChangeCash("Phạt");
    cancelTimer();
    if (getMe()) getMe()->dontAllowControlHandCards();
    endHand();
    return true;
}

void TLMNDemlaBitmapTable::endHand() {
    updateGameStatus(GameStatus::Finished);
    changeButtonState();
}

void TLMNDemlaBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    if (!getGameLogic().notInGameProgress()) {
        readSyncedTurn(in);
        while (in.isReadable()) readSyncedSeat(in);
        const auto players = getGameLogic().getReadyPlayers();
        // The flag is not among the synced fields, so it is rebuilt from the card counts just
        // read: one seat with fewer cards than a full hand makes it false.
        noPlayYet_ = std::ranges::all_of(
            players, [](const auto* player) { return player->getCardsCount() == TLMNCardSuite::kHandSize; });
        animateSynDiscardCard(getGameLogic().getActivePlayerPosition());
        startTimer();
    }
    changeButtonState();
}

// The order of these reads is the order of the bytes, so no two of them can be swapped. Turn and
// standings are gathered in locals and handed to the model once both are complete.
void TLMNDemlaBitmapTable::readSyncedTurn(BufferReader& in) {
    ClimbingTurn turn;
    TLMNStandings standings;
    updateActivePlayerPosition(in.readByte());
    standings.playersAtStart = in.readByte();
    turn.newTurn = in.readByte() == 1;
    turn.passCount = in.readByte();
    standings.nextRank = in.readByte();
    standings.finishedCount = in.readByte();
    turn.secondLastDiscarder = in.readByte();
    turn.lastDiscarder = in.readByte();
    standings.ansaiSeat = in.readByte();
    turn.currentSet = readSyncedSet(in);
    turn.previousSet = readSyncedSet(in);
    getGameLogic().restoreTurn(std::move(turn));
    getGameLogic().restoreStandings(standings);
}

void TLMNDemlaBitmapTable::readSyncedSeat(BufferReader& in) {
    const Seat seat = in.readByte();
    const int cardsCount = in.readByte();
    const bool passed = in.readByte() == 1;
    // Only the own seat is followed by a hand. It is read before the test for a missing player, so
    // that the next seat starts at the right byte in either case.
    const BaseCardSuite hand = getGameLogic().itsMe(seat) ? readSyncedSet(in) : BaseCardSuite();
    auto* player = getPlayer(seat);
    if (!player) return;
    player->setCardsCount(cardsCount);
    passed ? player->leaveTurn() : player->resetTurn();
    if (player == getMe()) takeMyHand(hand);
    player->showCardCountText();
}

void TLMNDemlaBitmapTable::changeButtonState() {
    GameBitmapTable::changeButtonState();
    // Outside play the buttons stay as the base class has set them.
    if (!isPlaying()) return;
    // After the last card of the hand, until its results come.
    if (getActivePlayer() && getActivePlayer()->isFinishGame()) return getControlBar().invisibleAllButton();
    showTurnButtons();
}

int TLMNDemlaBitmapTable::getPunishExitDuringGameMoney() const {
    return TLMNDemlaMoneyLogic::cashChangeWhenLeaveDuringGame(getTableBetMoney(),
                                                              getGameLogic().getNumberOfReadyPlayers());
}

}  // namespace pelvaro

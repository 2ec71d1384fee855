/*
 * Applies the events of a Tiến lên table to its logic and shows the result on the screen.
 * onCustomEvent passes an event to its handler through dispatch, and a handler that answers false
 * makes the table ask for its whole state, while onTableSyn rebuilds the turn and the seats from
 * such a state. In general a handler reads and checks first, then updates the logic, and then
 * shows cards, money and buttons, because the alerts are drawn from the current changes that the
 * logic has just made.
 */
#include "games/shedding/tienlen/TLMNBitmapTable.h"

#include "core/session/ServerSettings.h"
#include "games/shedding/tienlen/rules/TLMNMoneyLogic.h"

namespace pelvaro {

int TLMNBitmapTable::onCustomEvent(const QZEvent& event) {
    if (GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    if (!dispatch(TLMNEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool TLMNBitmapTable::dispatch(TLMNEvent type, BufferReader& in) {
    switch (type) {
        case TLMNEvent::Deal: return onDealCard(in);
        case TLMNEvent::Discard: return onDiscard(in);
        case TLMNEvent::Finish: return onFinishGame(in);
        case TLMNEvent::AutoWin: return onAutoWin(in);
        case TLMNEvent::Thoi: return onThoi(in);
        case TLMNEvent::LeftDuringGame: return onLeaveWhenGameInProgress(in);
    }
    // A type without a case ends up here and counts as fitting, so it is ignored and no state is
    // requested.
    return true;
}

bool TLMNBitmapTable::onDealCard(BufferReader& in) {
    const Seat firstSeat = in.readByte();
    const auto hand = readSet(in);
    if (!getPlayer(firstSeat) || !hand) return false;
    // When beginDeal declines, the event still counts as handled: nothing of the hand is applied
    // and no state is requested.
    if (!beginDeal(firstSeat)) return true;
    getGameLogic().betMoneyWhenStartGame();
    showAlertMoneyBaseOnCurrentChangeCash("Đặt cược", "Đặt cược");
    takeMyHand(*hand);
    startTimer();
    updateGameStatus(GameStatus::Playing);
    changeButtonState();
    return true;
}

bool TLMNBitmapTable::onDiscard(BufferReader& in) {
    const auto cards = readSet(in);
    // The checks come before cancelTimer, so a play that does not fit leaves the running timer
    // alone.
    if (!isPlaying() || !cards || !isValidGameTableWhenReceiveDiscard(*cards)) return false;
    cancelTimer();
    // An empty set is a pass.
    cards->empty() ? onLeaveTurn() : processDiscard(*cards);
    if (!getGameLogic().isFinishGame()) startTimer();
    changeButtonState();
    return true;
}

void TLMNBitmapTable::processDiscard(const BaseCardSuite& cards) {
    // Taken before updateNextActivePlayer moves the seat on, since everything below concerns the
    // one who played.
    TLMNBitmapPlayer& player = *getActivePlayer();
    showDiscard(cards);
    const bool turnGoesOn = getGameLogic().updateStateWhenDiscard(cards);
    if (!turnGoesOn) resetTurn();
    if (player.isFinishGame()) updateFinishPlayer(player);
    // Who ends a turn leads the next, unless that play was their last.
    if (!getGameLogic().isFinishGame() && (turnGoesOn || player.isFinishGame())) updateNextActivePlayer();
}

void TLMNBitmapTable::onLeaveTurn() {
    TLMNTableLogic& logic = getGameLogic();
    getActivePlayer()->leaveTurn();
    logic.updateStateWhenLeaveTurn();
    // When somebody has finished in this turn, the check and the reset come before the move to the
    // next seat. Otherwise the move comes first, so the seat just reached is already active when
    // resetTurn runs.
    if (logic.finishedThisTurn()) {
        if (logic.checkAllPlayerLeaveInAnsaiTurn()) resetTurn();
        updateNextActivePlayer();
    } else {
        updateNextActivePlayer();
        if (logic.checkAllPlayerLeaveNotInAnsaiTurn()) resetTurn();
    }
    if (isNewTurn()) removeCurrentDiscardList();
}

void TLMNBitmapTable::updateFinishPlayer(TLMNBitmapPlayer& player) {
    TLMNTableLogic& logic = getGameLogic();
    logic.updateStateWhenPlayerFinish();
    updatePlayerMoneyAfterFinishGame(player);
    player.showRankSplash();
    player.repositionTablePosition0WhenGameNotInProgress();
    // What follows belongs to the first finisher only. A seat that lost cold still holds its full
    // hand, so a check after a later finisher would find it and charge it again.
    if (logic.standings().finishedCount != 1) return;
    if (logic.checkLast3Bich()) showAlertMoneyBaseOnCurrentChangeCash({}, "3 bích cuối");
    checkColdLose();
}

void TLMNBitmapTable::updatePlayerMoneyAfterFinishGame(TLMNBitmapPlayer& player) {
    getGameLogic().updatePlayerMoneyAfterFinishGame(player);
    player.showCurrentChangeCash();
}

void TLMNBitmapTable::checkColdLose() {
    for (auto* player : getGameLogic().getReadyPlayers()) {
        if (!player->isColdLose()) continue;
        getGameLogic().setPlayerColdLose(*player);
        player->showColdLoseSplash();
        getGameLogic().updateMoneyWhenColdLose(*player);
        // Shown inside the loop, so each cold loser gets an alert of his own, right after his
        // money has moved.
        showAlertMoneyBaseOnCurrentChangeCash("Thua cóng");
    }
}

bool TLMNBitmapTable::onFinishGame(BufferReader& in) {
    const Seat seat = in.readByte();
    const auto cards = readSet(in);
    // kNoSeat is accepted and means that there is no loser to settle; any other seat must have a
    // player.
    if ((seat != kNoSeat && !getPlayer(seat)) || !cards) return false;
    GameBitmapTable::onFinishGame();
    processSlash();
    removeCurrentDiscardList();
    if (auto* loser = getPlayer(seat)) settleLoser(*loser, *cards);
    // After my last cards have gone to the middle, if they have: one who lost cold keeps his.
    returnMeWhenMyRowIsEmpty();
    endHand();
    return true;
}

void TLMNBitmapTable::settleLoser(TLMNBitmapPlayer& loser, const BaseCardSuite& cards) {
    TLMNTableLogic& logic = getGameLogic();
    // The logic gets the loser's remaining cards before any money is reckoned or the two checks
    // below are made.
    logic.updateStateWhenFinishGame(loser, cards);
    updatePlayerMoneyAfterFinishGame(loser);
    // Each check that holds is followed at once by its alert, before the next one runs and can
    // alter the current changes.
    if (logic.checkThoi3Bich(loser)) showAlertMoneyBaseOnCurrentChangeCash("Thối 3 bích");
    if (logic.checkThoiBai(loser)) showAlertMoneyBaseOnCurrentChangeCash("Thối");
    animateDiscard(loser, cards);
    loser.showRankSplash();
}

bool TLMNBitmapTable::onAutoWin(BufferReader& in) {
    auto* winner = getPlayer(in.readByte());
    const auto cards = readSet(in);
    // Both fields are read by now but nothing is changed yet, so a refused event leaves the hand
    // and its timer as they were.
    if (!isValidGameTableWhenReceiveAutoWin() || !winner || !cards) return false;
    cancelTimer();
    removeCurrentDiscardList();
    showWinningHand(*winner, *cards);
    getGameLogic().updateStateWhenAutoWin(*winner);
    getGameLogic().updateMoneyAfterAutoWin(*winner);
    winner->showCurrentChangeCash();
    winner->showAutoWinSplash();
    endHand();
    return true;
}

bool TLMNBitmapTable::onThoi(BufferReader& in) {
    auto* loser = getPlayer(in.readByte());
    auto* receiver = getPlayer(in.readByte());
    if (!loser || !receiver) return false;
    // The two seats are read in statements of their own because C++ does not fix the order in
    // which arguments are evaluated; only one read may stand in this call.
    getGameLogic().updateThoiMoney(*loser, *receiver, in.readByte());
    showAlertMoneyBaseOnCurrentChangeCash("Thối");
    return true;
}

bool TLMNBitmapTable::onLeaveWhenGameInProgress(BufferReader& in) {
    auto* leaver = getPlayer(in.readByte());
    if (!leaver) return false;
    // When the logic declines the change, the event still counts as handled, but the amount stays
    // unread and no money moves.
    if (!getGameLogic().updateStateWhenLeaveWhenGameInProgress(*leaver)) return true;
    getGameLogic().updateMoneyWhenLeaveWhenGameInProgress(*leaver, in.readInt32());
    showAlertMoneyBaseOnCurrentChangeCash("Phạt");
    cancelTimer();
    // There may be no seat of mine at this table, hence the test.
    if (getMe()) getMe()->dontAllowControlHandCards();
    endHand();
    return true;
}

void TLMNBitmapTable::endHand() {
    updateGameStatus(GameStatus::Finished);
    changeButtonState();
}

void TLMNBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    if (!getGameLogic().notInGameProgress()) {
        readSyncedTurn(in);
        while (in.isReadable()) readSyncedSeat(in);
        // Relies on the active seat that readSyncedTurn has just set.
        animateSynDiscardCard(getGameLogic().getActivePlayerPosition());
        startTimer();
    }
    changeButtonState();
}

void TLMNBitmapTable::readSyncedTurn(BufferReader& in) {
    ClimbingTurn turn;
    TLMNStandings standings;
    // The reads follow the order of the fields in the buffer, which alternates between the turn
    // and the standings. Moving one would shift the meaning of all that come after it.
    updateActivePlayerPosition(in.readByte());
    standings.playersAtStart = in.readByte();
    turn.newTurn = in.readByte() == 1;
    turn.passCount = in.readByte();
    standings.nextRank = in.readByte();
    standings.finishedCount = in.readByte();
    const bool finishedThisTurn = in.readByte() == 1;
    turn.secondLastDiscarder = in.readByte();
    turn.lastDiscarder = in.readByte();
    standings.ansaiSeat = in.readByte();
    turn.currentSet = readSyncedSet(in);
    turn.previousSet = readSyncedSet(in);
    getGameLogic().restoreTurn(std::move(turn));
    getGameLogic().restoreStandings(standings);
    getGameLogic().restoreFinishedThisTurn(finishedThisTurn);
}

void TLMNBitmapTable::readSyncedSeat(BufferReader& in) {
    const Seat seat = in.readByte();
    const int cardsCount = in.readByte();
    const bool passed = in.readByte() == 1;
    const int rank = in.readByte();
    const bool coldLose = in.readByte() == 1;
    // Only my own record carries cards after its five bytes. They are read before the test for a
    // missing player, so that the next record starts at the right byte.
    const BaseCardSuite hand = getGameLogic().itsMe(seat) ? readSyncedSet(in) : BaseCardSuite();
    auto* player = getPlayer(seat);
    if (!player) return;
    player->setCardsCount(cardsCount);
    passed ? player->leaveTurn() : player->resetTurn();
    player->setRank(rank);
    player->setColdLose(coldLose);
    // The rank must be set by now, because the splash is chosen from it.
    if (player->isFinishGame()) player->showRankSplash();
    if (player == getMe()) takeMyHand(hand);
}

void TLMNBitmapTable::changeButtonState() {
    GameBitmapTable::changeButtonState();
    // The callers here set the game status first, so that the buttons match the new phase.
    if (isPlaying()) showTurnButtons();
}

int TLMNBitmapTable::getPunishExitDuringGameMoney() const {
    const int fine = TLMNMoneyLogic::cashChangeWhenLeaveDuringGame(getTableBetMoney(),
                                                                   getGameLogic().getNumberOfReadyPlayers());
    // On a server with this setting the fine is three times as high, so 100 becomes 300.
    return ServerSettings::current()->isNewTlmnServer ? multiplyMoney(fine, 3) : fine;
}

}  // namespace pelvaro

/*
 * Runs a hand of Sâm on the table from incoming events. Each event goes through dispatch to a
 * handler that reads the payload, checks it and returns false if it does not fit, upon which the
 * table state is requested anew. The status moves from declaring, through answered for my own
 * seat, to playing and finished, and changeButtonState derives the buttons from it, so it is
 * called after a status change. The turn and the declaration live in the shared game logic, which
 * onTableSyn can restore in mid-hand.
 */
#include "games/shedding/sam/XamBitmapTable.h"

#include <algorithm>

#include "core/net/requests/MoveRequests.h"
#include "core/net/wire/WireCards.h"
#include "games/shedding/sam/rules/XamMoneyLogic.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "table/widgets/StopWatch.h"

namespace pelvaro {

int XamBitmapTable::onCustomEvent(const QZEvent& event) {
    // The base class handles the event first, and the payload is read here only if it answers 1.
    if (GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    if (!dispatch(XamEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool XamBitmapTable::dispatch(XamEvent type, BufferReader& in) {
    switch (type) {
        case XamEvent::Deal: return onDealCard(in);
        case XamEvent::BaoXam: return processBaoXam(in);
        case XamEvent::Discard: return onDiscard(in);
        case XamEvent::Finish: return onFinishGame(in);
        case XamEvent::LeftDuringGame: return onLeaveWhenGameInProgress(in);
    }
    // An event type not listed above counts as handled, so it does not trigger a request for the
    // table state.
    return true;
}

bool XamBitmapTable::onDealCard(BufferReader& in) {
    const Seat firstSeat = in.readByte();
    const auto hand = readSet(in);
    if (!getPlayer(firstSeat) || !hand) return false;
    // When beginDeal declines, the event itself was still well formed, so true is returned and no
    // state is requested.
    if (!beginDeal(firstSeat)) return true;
    takeMyHand(*hand);
    if (getMe()) getMe()->startTimer(kTurnSeconds);
    getStopWatch().startWatch(kTurnSeconds);
    updateGameStatus(kXamDeclaring);
    changeButtonState();
    return true;
}

bool XamBitmapTable::processBaoXam(BufferReader& in) {
    const Seat seat = in.readByte();
    const bool declares = in.readByte() == 1;
    // The overrun check follows both reads and stands before onBaoXam, so a payload cut short
    // changes nothing.
    return !in.hasOverrun() && onBaoXam(seat, declares);
}

bool XamBitmapTable::onBaoXam(Seat seat, bool declares) {
    auto* player = getPlayer(seat);
    if (!isValdiGameTableWhenReceiveBaoxam() || !player) return false;
    XamTableLogic& logic = getGameLogic();
    // My own answer or anybody's declaration stops the timer; another seat's refusal leaves it
    // running for those still to answer.
    if (player == getMe() || declares) cancelTimer();
    // The answered status hides my buttons while the other seats decide.
    if (player == getMe() && getGameStatus() == kXamDeclaring) updateGameStatus(kXamAnswered);
    logic.updateStateWhenBaoXam(player->getSeat(), declares);
    player->baoXam(declares);
    // One declaration starts play at once, even if other seats have not answered. Without one,
    // play waits for the last refusal: after three refusals from 4 seats the table still waits.
    if (!logic.getDeclarer() && !logic.allPlayersBaoXam()) {
        changeButtonState();
        return true;
    }
    startPlay();
    return true;
}

void XamBitmapTable::startPlay() {
    clearFrameText();
    updateGameStatus(kXamPlaying);
    startTimer();
    getStopWatch().cancelWatch();
    changeButtonState();
}

void XamBitmapTable::clearFrameText() {
    for (auto* player : getGameLogic().getReadyPlayers()) {
        // The declarer's text stays on its seat during play; the refusals disappear.
        if (player != getGameLogic().getDeclarer()) player->unsetFrameText();
    }
}

void XamBitmapTable::baoXam(bool declares) {
    // Only sends the answer; the status and the text on the seat change in onBaoXam.
    send<BaoXamCommand>(declares);
}

void XamBitmapTable::okCallback(int tag) {
    // The tag tells the confirmed declaration apart from other questions, which go on to the base
    // class.
    if (tag == kBaoXamConfirmTag) return baoXam(true);
    ClimbingBitmapTable::okCallback(tag);
}

void XamBitmapTable::createBaoXamButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Báo sâm", [this] {
        // Declaring asks for confirmation first and is sent from okCallback, while the refusal
        // below is sent straight away.
        askConfirmation("Bạn chắc chắn muốn báo sâm?", kBaoXamConfirmTag, QuestionOf::Phase);
    });
}

void XamBitmapTable::createKhongBaoXamButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Không báo", [this] { baoXam(false); });
}

bool XamBitmapTable::onDiscard(BufferReader& in) {
    const auto cards = readSet(in);
    // An unreadable set is refused here, whereas a readable but empty one is a pass and goes on.
    if (!isPlaying() || !cards || !isValidGameTableWhenReceiveDiscard(*cards)) return false;
    cancelTimer();
    if (cards->empty()) {
        onLeaveTurn();
        startTimer();
    } else {
        XamBitmapPlayer& player = *getActivePlayer();
        showDiscard(*cards);
        // A play that ends the hand leaves the clock stopped until the results come.
        if (!getGameLogic().updateStateWhenDiscard(*cards)) {
            player.alert1Card();
            updateNextActivePlayer();
            startTimer();
        }
    }
    changeButtonState();
    return true;
}

void XamBitmapTable::onLeaveTurn() {
    // Must come before updateNextActivePlayer, after which getActivePlayer would give the next
    // seat instead of the one that passed.
    getActivePlayer()->leaveTurn();
    getGameLogic().updateStateWhenLeaveTurn();
    updateNextActivePlayer();
    // Checked after the pass has been recorded, so that the last pass of a round resets the turn;
    // a new turn then clears the old discards from the table.
    if (getGameLogic().allPlayerLeaveTurn()) resetTurn();
    if (isNewTurn()) removeCurrentDiscardList();
}

bool XamBitmapTable::onFinishGame(BufferReader& in) {
    const Seat payerSeat = in.readByte();
    auto* payer = getPlayer(payerSeat);
    // The active seat is taken as the winner, since onDiscard does not move the turn on after a
    // play that ends the hand.
    auto* winner = getActivePlayer();
    bool fits = (payerSeat == kNoSeat || payer) && winner && payer != winner;
    std::vector<Kept> kept;
    // Reads a seat and its counted cards until the payload ends or an entry does not fit. A bad
    // entry still lands in the list, but the check below returns before the list is used.
    while (in.isReadable() && fits) {
        const Seat seat = in.readByte();
        std::vector<Card> cards = readCountedCards(in);
        fits = getPlayer(seat) && !in.hasOverrun() && std::ranges::all_of(cards, &Card::isValid);
        kept.push_back({seat, BaseCardSuite(std::move(cards))});
    }
    // A hand that nobody won ends only with a declarer who was stopped.
    const XamTableLogic& logic = getGameLogic();
    if (!fits || (!winner->isFinishGame() && (!logic.getDeclarer() || logic.getDeclarer() == winner)))
        return false;

    GameBitmapTable::onFinishGame();
    returnLongLastPlay();
    returnMeWhenMyRowIsEmpty();
    showPlayerCardsWhenFinishGame(kept);
    for (auto* player : logic.getReadyPlayers()) player->resetTurn();
    processSlash();
    settleFinish(payer);
    cancelAllPlayerFrame();
    endHand();
    return true;
}

void XamBitmapTable::showPlayerCardsWhenFinishGame(const std::vector<Kept>& kept) {
    for (const auto& [seat, cards] : kept) {
        auto* player = getPlayer(seat);
        if (player == getMe()) continue;
        // XamBitmapPlayer::getMoneyLostWhenFinish prices the hand from this list, so the cards
        // must be stored before that loss is asked for. My own seat is skipped and keeps the cards
        // it has.
        player->setHandListCard(cards);
        showKeptCards(*player, cards);
    }
}

void XamBitmapTable::settleFinish(XamBitmapPlayer* payer) {
    XamTableLogic& logic = getGameLogic();
    XamBitmapPlayer& winner = *getActivePlayer();
    // The active seat still holds cards, so this is the stopped declarer. onFinishGame has made
    // sure that a declarer exists and is another seat, so getDeclarer can be used without a check
    // below.
    if (!winner.isFinishGame()) {
        logic.updateMoneyWhenDenXam(winner);
        showAlertMoneyBaseOnCurrentChangeCash();
        logic.getDeclarer()->showDenXamSplash();
        return;
    }
    logic.updateMoneyAfterFinishGame(winner, payer);
    showAlertMoneyBaseOnCurrentChangeCash();
    // Runs after the main result has been shown, and a second alert with its own caption follows
    // only if processThoi2 returns true.
    if (logic.processThoi2(winner)) showAlertMoneyBaseOnCurrentChangeCash("Thối 2");
    logic.getDeclarer() ? winner.showAnXamSplash() : winner.showWinSplash();
}

bool XamBitmapTable::onLeaveWhenGameInProgress(BufferReader& in) {
    auto* leaver = getPlayer(in.readByte());
    const int amount = in.readInt32();
    if (!leaver || in.hasOverrun()) return false;
    cancelTimer();
    getStopWatch().cancelWatch();
    // The fine comes from the event and is not worked out again from the bet.
    getGameLogic().updateMoneyWhenLeaveWhenGameInProgress(*leaver, amount);
    showAlertMoneyBaseOnCurrentChangeCash("Phạt");
    if (getMe()) getMe()->dontAllowControlHandCards();
    cancelAllPlayerFrame();
    endHand();
    return true;
}

void XamBitmapTable::endHand() {
    updateGameStatus(GameStatus::Finished);
    changeButtonState();
}

void XamBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    // The turn fields are read only while a hand is in progress. Their order is that of the
    // payload, so no read may be moved, dropped or added on its own.
    if (!getGameLogic().notInGameProgress()) {
        ClimbingTurn turn;
        XamDeclaration declaration;
        updateActivePlayerPosition(in.readByte());
        turn.newTurn = in.readByte() == 1;
        turn.passCount = in.readByte();
        declaration.declarationAnswers = in.readByte();
        turn.secondLastDiscarder = in.readByte();
        turn.lastDiscarder = in.readByte();
        declaration.declarerSeat = in.readByte();
        turn.currentSet = readSyncedSet(in);
        getGameLogic().restoreTurn(std::move(turn));
        // A seat number without a player becomes kNoSeat, so that the logic is not given a
        // declarer who is not at the table.
        if (!getPlayer(declaration.declarerSeat)) declaration.declarerSeat = kNoSeat;
        getGameLogic().restoreDeclaration(declaration);
        if (auto* declarer = getGameLogic().getDeclarer()) declarer->baoXam(true);
        while (in.isReadable()) readSyncedSeat(in);
        animateSynDiscardCard(getGameLogic().getActivePlayerPosition());
        startTimer();
    }
    changeButtonState();
}

void XamBitmapTable::readSyncedSeat(BufferReader& in) {
    const Seat seat = in.readByte();
    const int cardsCount = in.readByte();
    const bool passed = in.readByte() == 1;
    // Only my own entry carries cards. Reading a set for another seat would swallow the start of
    // the next entry.
    const BaseCardSuite hand = getGameLogic().itsMe(seat) ? readSyncedSet(in) : BaseCardSuite();
    auto* player = getPlayer(seat);
    // Comes after all the reads, so an entry for an empty seat is still consumed and the next one
    // starts in the right place.
    if (!player) return;
    // Set before alert1Card, which shows its warning only when the count is exactly 1.
    player->setCardsCount(cardsCount);
    player->alert1Card();
    passed ? player->leaveTurn() : player->resetTurn();
    if (player == getMe()) takeMyHand(hand);
}

void XamBitmapTable::changeButtonState() {
    GameBitmapTable::changeButtonState();
    const GameStatus status = getGameStatus();
    if (status == kXamDeclaring) {
        // A seat that is not ready has no say in the declaration, so it gets no buttons.
        if (!amIReady()) return getControlBar().invisibleAllButton();
        createBaoXamButton(ButtonSlot::kInnerLeft);
        createKhongBaoXamButton(ButtonSlot::kOuterLeft);
        // The buttons are set up first and shown afterwards.
        getControlBar().showBottomButton(2, 0);
    } else if (status == kXamAnswered || (status == kXamPlaying && getGameLogic().isHandOver())) {
        getControlBar().invisibleAllButton();
    } else if (status == kXamPlaying) {
        showTurnButtons();
    }
}

int XamBitmapTable::getPunishExitDuringGameMoney() const {
    // Uses the number of ready seats at the time of the call, so the result can differ from one
    // hand to the next.
    return XamMoneyLogic::cashChangeWhenLeaveDuringGame(getTableBetMoney(),
                                                        getGameLogic().getNumberOfReadyPlayers());
}

}  // namespace pelvaro

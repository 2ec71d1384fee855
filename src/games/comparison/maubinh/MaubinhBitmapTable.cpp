#include "games/comparison/maubinh/MaubinhBitmapTable.h"

#include <algorithm>

#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "table/widgets/AutoContinue.h"
#include "table/widgets/StopWatch.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kArrangeSeconds = 60;
// The watch runs out 3 seconds before the time-up task sends the arrangement.
constexpr int kStopWatchSeconds = 57;
constexpr float kRevealSeconds = 0.8f;
constexpr std::string_view kRevealTask = "reveal";
constexpr std::string_view kTimeUpTask = "time up";

}  // namespace

void MaubinhBitmapTable::init() {
    M4GameBitmapTable::init();
    // Between the top seat's open rows and my own, where it hides nobody's cards.
    getAutoContinue().setBannerY(ui::height(0.445f));
}

int MaubinhBitmapTable::onCustomEvent(const QZEvent& event) {
    if (GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    // Only a deal can report failure here. The other handlers ignore a seat they cannot find, and
    // an unlisted event type passes without effect.
    if (!dispatch(MaubinhEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool MaubinhBitmapTable::dispatch(MaubinhEvent type, BufferReader& in) {
    switch (type) {
        case MaubinhEvent::Deal: return onDealCard(in);
        case MaubinhEvent::Discard: onDiscard(in); break;
        case MaubinhEvent::Finish: onFinishGame(in); break;
        case MaubinhEvent::AutoWin: onAutoWin(in); break;
        case MaubinhEvent::LeftDuringGame: onLeaveWhenGameInProgress(in); break;
    }
    return true;
}

bool MaubinhBitmapTable::onDealCard(BufferReader& in) {
    const MaubinhCardSuite hand(readCards(in));
    if (hand.count() != MaubinhCardSuite::kHandSize || !std::ranges::all_of(hand, &Card::isValid))
        return false;
    // A deal that the base turns down still counts as handled, so it does not trigger a request
    // for the table's state.
    if (!GameBitmapTable::onDealCard()) return true;
    getGameLogic().onDealCard(hand);
    if (auto* me = getMe()) {
        me->getArrangeView().animateArrangeCard();
        me->getArrangeView().showText(true);
        me->allowControlHandCards(nullptr);
    }
    startTimer();
    getStopWatch().startWatch(kStopWatchSeconds);
    // When the time is up, the arrangement on screen is the one that counts.
    scheduleOnce(kTimeUpTask, kArrangeSeconds, [this] { discard(); });
    changeButtonState();
    return true;
}

void MaubinhBitmapTable::startTimer() {
    if (auto* player = getActivePlayer()) player->startTimer(kArrangeSeconds);
}

// Judges the rows as they lie on screen, since those are what discard sends, not the hand stored
// in the seat.
bool MaubinhBitmapTable::isBinhlung() const {
    return getMe() && getMe()->getArrangeView().getHand().isBinhlung();
}

void MaubinhBitmapTable::xepXong() {
    if (!isBinhlung()) return discard();
    askConfirmation("Bạn bị binh lủng. Bạn chắc chắn muốn dừng xếp?", kFoulConfirmTag, QuestionOf::Turn);
}

void MaubinhBitmapTable::okCallback(int tag) {
    GameBitmapTable::okCallback(tag);
    if (tag == kFoulConfirmTag) discard();
}

// Sending does not mark me done; the Discard event or the end of the hand does. Once that has
// happened, a late call from the timer or the confirmation sends nothing.
void MaubinhBitmapTable::discard() {
    if (getMe() && !getMe()->isDone() && isArranging())
        SessionManager::getInstance().discard(getMe()->getArrangeView().getCardSuite());
}

void MaubinhBitmapTable::onDiscard(BufferReader& in) {
    auto* player = getPlayer(in.readByte());
    if (!player) return;
    player->onDiscard();
    // Any seat gets its done mark, but the timers, the watch and the buttons follow my own
    // arrangement only.
    if (player != getMe()) return;
    player->myDiscardSuccess();
    unschedule(kTimeUpTask);
    cancelTimer();
    getStopWatch().cancelWatch();
    changeButtonState();
}

// Shared by the finish and the automatic win, so the winner flag is set on every seat listed in
// either. Only onAutoWin goes on to read it in this class; after a finish it decides nothing here.
void MaubinhBitmapTable::updatePlayerCardsWhenFinishGame(BufferReader& in) {
    listed_ = {};
    while (in.isReadable()) {
        const Seat seat = in.readByte();
        // Read even for an empty seat, to keep the reader in step with the list.
        const MaubinhCardSuite hand(readCountedCards(in));
        auto* player = getPlayer(seat);
        if (!player) continue;
        player->setHand(hand);
        player->setAutoWinner(true);
        // A hand of any other size is stored but not listed, which keeps its seat out of the
        // reveal.
        listed_[static_cast<std::size_t>(seat)] = hand.count() == MaubinhCardSuite::kHandSize;
        if (player == getMe()) player->resetBitmapCard();
    }
}

// Needs listed_ from the current finish message, so it must run after
// updatePlayerCardsWhenFinishGame. An empty seat, one that is not ready and one without a full
// hand are all passed over by the reveal and shown no row money.
void MaubinhBitmapTable::setOutOfGameFlags() {
    for (Seat seat = 0; seat < M4GameBitmapPlayer::kSeatCount; ++seat) {
        const auto* player = getPlayer(seat);
        getGameLogic().outOfGame.setOut(
            seat, !player || !player->isReady() || !listed_[static_cast<std::size_t>(seat)]);
    }
}

void MaubinhBitmapTable::onFinishGame(BufferReader& in) {
    SessionManager::getInstance().lockNetworkThread();
    GameBitmapTable::onFinishGame();
    unschedule(kTimeUpTask);
    getStopWatch().cancelWatch();
    cancelTimer();
    updatePlayerCardsWhenFinishGame(in);
    if (auto* me = getMe()) {
        me->getArrangeView().showText(false);
        if (!me->isDone()) {
            me->dontAllowControlHandCards();
            me->compactHand();
            // Set before changeButtonState, which offers the finish button only to a player who is
            // not done.
            me->setDone(true);
        }
    }
    changeButtonState();
    getGameLogic().onFinishGame();
    // The reveal starts from the first row and seat; values left from an earlier hand would skip
    // some.
    chiIndex_ = playerIndex_ = 0;
    setOutOfGameFlags();
    schedule(kRevealTask, kRevealSeconds, [this] { revealTask(); });
}

// Each tick does one thing: opens a seat's row, settles a row, or ends the reveal. With two seats
// in, a row takes three ticks, so three rows take nine and the tenth, about 8 seconds after the
// finish, restores my cards' opacity, sets the status to finished and unlocks the network thread
// that onFinishGame locked.
void MaubinhBitmapTable::revealTask() {
    if (chiIndex_ >= MaubinhCardSuite::kRowCount) {
        unschedule(kRevealTask);
        if (auto* me = getMe()) me->resetMaubinhCard();
        updateGameStatus(GameStatus::Finished);
        changeButtonState();
        SessionManager::getInstance().unlockNetworkThread();
        return;
    }
    const MaubinhOutOfGame& out = getGameLogic().outOfGame;
    while (playerIndex_ < M4GameBitmapPlayer::kSeatCount && out.isOut(playerIndex_)) ++playerIndex_;
    if (playerIndex_ < M4GameBitmapPlayer::kSeatCount) {
        if (auto* player = getPlayer(playerIndex_)) player->showResult(chiIndex_);
        ++playerIndex_;
        return;
    }
    // No seat is left for this row, so its money gets a tick of its own before the next row starts
    // at seat 0.
    updateMoneyForEachChi(chiIndex_);
    ++chiIndex_;
    playerIndex_ = 0;
}

void MaubinhBitmapTable::updateMoneyForEachChi(int row) {
    // The logic must work out the amounts first, because showMoneyChange reads each player's
    // current change; a change of zero shows no alert.
    getGameLogic().updateMoneyForEachChi(row);
    for (Seat seat = 0; seat < M4GameBitmapPlayer::kSeatCount; ++seat) {
        auto* player = getPlayer(seat);
        if (player && !getGameLogic().outOfGame.isOut(seat)) player->showMoneyChange();
    }
}

void MaubinhBitmapTable::onAutoWin(BufferReader& in) {
    const int kind = in.readByte();
    updatePlayerCardsWhenFinishGame(in);
    // Comes after the winners are flagged and before the alerts, which read the resulting change
    // of cash.
    getGameLogic().updateAutoWinMoney(kind);
    for (MaubinhBitmapPlayer* player : getGameLogic().getReadyPlayers())
        player->isAutoWinner() ? player->showAutoWin(kind) : player->showMoneyChange();
    if (auto* me = getMe()) {
        me->dontAllowControlHandCards();
        // The hand is over: the names of my rows would only lie over the others' cards.
        me->compactHand();
    }
    endHand();
}

void MaubinhBitmapTable::onLeaveWhenGameInProgress(BufferReader& in) {
    const Seat seat = in.readByte();
    const int amount = in.readInt32();
    auto* leaver = getPlayer(seat);
    if (!leaver || !leaver->isReady() || getGameLogic().notInGameProgress()) return;
    getGameLogic().updatePlayersMoneyAfterLeaveInGameProgress(seat, amount);
    // Counts the ready players besides the leaver. With three ready, one leaving makes 2 and the
    // hand goes on; with two, it makes 1 and the hand ends.
    int others = 0;
    for (MaubinhBitmapPlayer* player : getGameLogic().getReadyPlayers()) {
        if (player == leaver) {
            player->showAlertMoney("Phạt\n" + formatAlertMoney(player->getCurrentChangeCash()));
        } else {
            player->showAlertMoney(formatAlertMoney(player->getCurrentChangeCash()));
            ++others;
        }
    }
    if (others == 1) endHand();
}

// A normal finish does not come through here, because its status must stay unfinished until the
// last row is revealed.
void MaubinhBitmapTable::endHand() {
    getStopWatch().cancelWatch();
    cancelTimer();
    updateGameStatus(GameStatus::Finished);
    changeButtonState();
}

void MaubinhBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    auto* me = getMe();
    if (!getGameLogic().notInGameProgress() && me && amIReady()) {
        const bool done = in.readByte() == 1;
        std::vector<Card> cards = readCards(in);
        // Cards that cannot be read are dropped, so the restored hand may be short; its rows then
        // fill only as far as the cards go.
        std::erase_if(cards, [](const Card& card) { return !card.isValid(); });
        me->setNormalAndBitmapHandCardSuite(BaseCardSuite(std::move(cards)));
        if (done) {
            // Rebuilds the state that a live Discard event leaves: the done mark, touch turned off
            // and the rows closed up.
            me->onDiscard();
            me->myDiscardSuccess();
        } else {
            me->getArrangeView().animateArrangeCard();
            me->getArrangeView().showText(true);
            me->allowControlHandCards(nullptr);
        }
    }
    changeButtonState();
}

void MaubinhBitmapTable::onContinueGame() {
    unschedule(kRevealTask);
    // endHand leaves this task scheduled, so it is stopped here before the next hand.
    unschedule(kTimeUpTask);
    GameBitmapTable::onContinueGame();
    if (auto* me = getMe()) me->getArrangeView().showText(false);
    cancelAllPlayerFrame();
}

void MaubinhBitmapTable::changeButtonState() {
    GameBitmapTable::changeButtonState();
    if (!isArranging()) return;
    auto* me = getMe();
    if (me && amIReady() && !me->isDone()) {
        getControlBar().setBottomButton(ButtonSlot::kInnerLeft, "Xếp xong", [this] { xepXong(); });
        getControlBar().showBottomButton(1, 0);
    } else {
        getControlBar().invisibleAllButton();
    }
}

}  // namespace pelvaro

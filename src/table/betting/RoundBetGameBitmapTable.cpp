/*
 * Runs the betting of a hand on screen, from the server's announcements to the flight of the pots.
 * An announced move goes through applyMove(), which changes the seat first and the logic second,
 * then passes the turn on or abandons the table. My own buttons only send commands; my seat
 * changes when the announcement comes back. At the end of a hand the logic settles the money, and
 * the pots fly on a timer of the table that hideTablePot() can call off.
 */
#include "table/betting/RoundBetGameBitmapTable.h"

#include <algorithm>

#include "core/net/requests/MoveRequests.h"
#include "core/net/wire/Event.h"
#include "core/session/model/Format.h"
#include "core/session/model/Money.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapPot.h"

namespace pelvaro {
namespace {

constexpr int kForfeitConfirmTag = 2;
constexpr int kAllInConfirmTag = 3;
/// In place of an amount.
constexpr int kAllIn = -1;
/// The slider reaches so many table stakes.
constexpr int kTablePotZ = 500;
// Both the length of a pot's flight and the delay of the arrival timer, so the callback comes when
// the pots land.
constexpr float kPotFlightSeconds = 0.5f;
constexpr auto kPotsArriveTimer = "pots arrive";

/// In the band between the rows of the lower and the upper side seats, where rows of five cards leave it
/// room; left of the stopwatch and the table's name, since the amount reads to the right of the chips.
constexpr float kTablePotX = 0.36f;
constexpr float kTablePotY = 0.515f;

}  // namespace

void RoundBetGameBitmapTable::init() {
    M6GameBitmapTable::init();
    tablePotPoint_ = ui::point(kTablePotX, kTablePotY);
    tablePot_ = add(BitmapPot::create()).at(tablePotPoint_).z(kTablePotZ);
}

void RoundBetGameBitmapTable::setTablePotPoint(Vec2 point) {
    tablePotPoint_ = point;
    // A pot in flight is left to finish; the new point is kept for the next flight, deal or
    // hiding.
    if (!tablePot_->hasRunningActions()) tablePot_->setPosition(point);
}

int RoundBetGameBitmapTable::onCustomEvent(const QZEvent& event) {
    // Any result but 1 from the base ends the handling here, before the event's data is read.
    if (M6GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::Forfeit: onForfeit(); break;
        case Event::Call: onCall(in.readInt32()); break;
        case Event::Raise: onRaise(in.readInt32()); break;
        case Event::PlayerLeftDuringGame: onLeaveWhenGameInProgress(in.readByteOr(kNoSeat)); break;
        default: break;
    }
    return 1;
}

bool RoundBetGameBitmapTable::onDealCard() {
    // The pot may still be flying to the last winner; the flight is stopped first, or it would
    // carry the pot away from the point set next.
    tablePot_->cancelMove();
    tablePot_->setPosition(tablePotPoint_);
    return M6GameBitmapTable::onDealCard();
}

void RoundBetGameBitmapTable::onContinueGame() {
    M6GameBitmapTable::onContinueGame();
    cancelAllPlayerFrame();
}

void RoundBetGameBitmapTable::removeOtherItemsFromTable() {
    hideTablePot();
}

bool RoundBetGameBitmapTable::needConfirmWhenLeaveGame() const {
    return getMe() && getMe()->isInRound() && M6GameBitmapTable::needConfirmWhenLeaveGame();
}

// The moves that the server announces.

bool RoundBetGameBitmapTable::onForfeit() {
    return applyMove([](auto& player) { player.animateForfeit(); });
}

bool RoundBetGameBitmapTable::onCall(int amount) {
    return applyMove([&](auto& player) {
        // The seat pays before the total grows; a call leaves the current bet and the last raiser
        // alone.
        player.animateCall(amount);
        getGameLogic().updateGameStateWhenPlayerCall(amount);
    });
}

bool RoundBetGameBitmapTable::onRaise(int amount) {
    return applyMove([&](auto& player) {
        // The seat must take the raise first, because the logic reads the new bet back from the
        // player. In the other order the raise would count as 0 and the current bet would stay at
        // its old height.
        player.animateRaise(amount);
        getGameLogic().updateGameStateWhenPlayerRaise(amount);
    });
}

bool RoundBetGameBitmapTable::applyMove(const std::function<void(RoundBetGameBitmapPlayer&)>& move) {
    auto* player = getActivePlayer();
    // Without an active player, or outside the betting, the move is dropped whole and the table's
    // state is asked for again, so nothing is half applied.
    if (!player || !isValidGameTableWhenReceiveBet()) {
        requestTableState();
        return false;
    }
    // The clock is stopped while the mover is still the active player; updating the turn below
    // changes who that is.
    cancelTimer();
    move(*player);
    if (getGameLogic().updateActivePlayerAfterPlayerTurn())
        beginTurn();
    else
        abandonTable();
    return true;
}

void RoundBetGameBitmapTable::onLeaveWhenGameInProgress(Seat seat) {
    auto* leaver = getPlayer(seat);
    if (!leaver) return;
    // Noted before the logic is updated, since that update hands the turn to the next seat.
    const bool hadTheTurn = leaver == getActivePlayer();
    if (hadTheTurn) leaver->cancelTimer();
    // False means that nobody is left in the round to take the turn or to close the betting.
    if (!getGameLogic().updateGameStateAfterLeaveWhenGameInProgress(seat)) return abandonTable();
    if (hadTheTurn) {
        startTimer();
        changeButtonState();
    }
}

void RoundBetGameBitmapTable::beginTurn() {
    startTimer();
    changeButtonState();
    processAutoCall();
}

void RoundBetGameBitmapTable::startTimer() {
    auto* player = getActivePlayer();
    if (isAllIn(player)) {
        cancelTimer();
    } else {
        M6GameBitmapTable::startTimer();
    }
    // The label of the player's previous move is cleared as his new turn begins, even when he is
    // all in and gets no clock.
    if (player) player->unsetFrameText();
}

void RoundBetGameBitmapTable::cancelPlayingPlayerFrame() {
    for (auto* player : getGameLogic().getReadyPlayers())
        if (player->isInRound()) player->unsetFrameText();
}

// My own moves.

void RoundBetGameBitmapTable::changeButtonState() {
    M6GameBitmapTable::changeButtonState();
    if (getGameLogic().notInGameProgress()) return;
    // Covers the other players' turns, the pause after a round and my own turn with no cash left,
    // where the call is sent for me.
    if (getGameStatus() != GameStatus::Betting || !isMyTurn() || isAllIn(getMe()))
        return getControlBar().invisibleAllButton();
    createRaiseButton(ButtonSlot::kOuterLeft);
    createRaiseAllButton(ButtonSlot::kInnerLeft);
    createForfeitButton(ButtonSlot::kInnerRight);
    createCallButton(ButtonSlot::kOuterRight);
    getControlBar().showBottomButton(canRaise() ? 2 : 0, 2);
}

void RoundBetGameBitmapTable::createForfeitButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Úp bỏ", [this] {
        askConfirmation("Bạn chắc chắn muốn úp bỏ?", kForfeitConfirmTag, QuestionOf::Turn);
    });
}

void RoundBetGameBitmapTable::createCallButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Theo", [this] { call(); });
}

void RoundBetGameBitmapTable::createRaiseButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Tố", [this] { showBetDialog(); });
}

void RoundBetGameBitmapTable::createRaiseAllButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Tố tất", [this] {
        askConfirmation("Bạn chắc chắn muốn tố tất?", kAllInConfirmTag, QuestionOf::Turn);
    });
}

void RoundBetGameBitmapTable::okCallback(int tag) {
    // The base sees each tag first; the two tags below are this table's own questions.
    M6GameBitmapTable::okCallback(tag);
    if (tag == kForfeitConfirmTag) forfeit();
    if (tag == kAllInConfirmTag) returnValue(kAllIn);
}

void RoundBetGameBitmapTable::showBetDialog() {
    if (!canRaise()) return showToast("Bạn không đủ tiền", 1, 0);
    const auto& logic = getGameLogic();
    const int most = logic.getMostRaise();
    // The lower end is capped by the upper, so the range never turns round: with a least raise of
    // 200 and a most of 150, the dialog offers just 150.
    GameBitmapTable::showBetDialog(std::min(logic.getMinRaise(), most), most, getTableBetMoney());
}

void RoundBetGameBitmapTable::returnValue(int value) {
    // All in is worked out now, on confirming, as the cash left once the current bet is matched.
    // The dialog's limit of table stakes does not apply to it.
    if (getActivePlayer()) raise(value == kAllIn ? getGameLogic().getMaxBet() : value);
}

void RoundBetGameBitmapTable::processAutoCall() {
    // A player without cash still has to answer for the turn to move on. The status check ends
    // this once the betting is over, even if the turn comes back to me.
    if (getGameStatus() == GameStatus::Betting && isMyTurn() && isAllIn(getMe())) call();
}

void RoundBetGameBitmapTable::forfeit() {
    send<ForfeitCommand>();
}

void RoundBetGameBitmapTable::call() {
    send<CallCommand>();
}

void RoundBetGameBitmapTable::raise(int amount) {
    send<RaiseCommand>(amount);
}

// Cards and the end of a hand.

std::vector<Seat> RoundBetGameBitmapTable::readWinners(BufferReader& in) {
    constexpr std::size_t kMostWinners = 10;
    const int count = in.readByte();
    std::vector<Seat> winners;
    // Seats past the tenth are still read, so that whatever follows the list is read from the
    // right place: of 12 seats, 12 are read and 10 kept. Data that ends early just gives a shorter
    // list.
    for (int i = 0; i < count && in.isReadable(); ++i) {
        const Seat seat = in.readByte();
        if (winners.size() < kMostWinners) winners.push_back(seat);
    }
    return winners;
}

void RoundBetGameBitmapTable::animateDealCards(int count) {
    for (auto* player : getGameLogic().getReadyPlayers()) {
        SingleLineBitmapCardSuite& row = player->getHandRow();
        // My row is neither cleared nor filled here, so it must already hold my cards. The other
        // rows are rebuilt from the middle of the table, from where animateArrangeCard() spreads
        // them.
        if (player == getMe()) {
            row.setFaceState(FaceState::Up);
        } else {
            row.removeAllCardsFromScreen();
            for (int i = 0; i < count; ++i)
                place(row.addCard(0, 0)).at(ui::center())->setFaceState(FaceState::Down);
        }
        row.animateArrangeCard();
    }
}

void RoundBetGameBitmapTable::finishBetting(std::span<const Seat> winners) {
    // The money is settled while the hand still counts as running. The status changes before the
    // buttons, which are chosen by it.
    updateMoneyAfterFinishGame(winners);
    for (auto* winner : getGameLogic().findWinners(winners)) winner->showWinSplash();
    updateGameStatus(GameStatus::Finished);
    changeButtonState();
}

// The pots.

void RoundBetGameBitmapTable::updateMoneyAfterFinishGame(std::span<const Seat> winners) {
    getGameLogic().settlePots(winners);
    showAlertMoneyBaseOnCurrentChangeCash();
}

void RoundBetGameBitmapTable::animatePotAndUpdateTablePot() {
    animatePot([this] { updateTablePotCallback(); });
}

void RoundBetGameBitmapTable::animatePotAndMoveTablePotToPlayer(std::span<const Seat> winners) {
    const auto players = getGameLogic().findWinners(winners);
    // The flight keeps the seat and not the player, who may leave before the pots land; the seat
    // is looked up again on arrival, and the table pot is hidden if it is empty.
    const Seat winner = players.empty() ? kNoSeat : players.front()->getSeat();
    animatePot([this, winner] { updateTablePotAndMovePotToPlayer(winner); });
}

void RoundBetGameBitmapTable::updateTablePotAndMovePotToPlayer(Seat winner) {
    updateTablePotCallback();
    animateTablePotToWinPlayer(winner);
}

void RoundBetGameBitmapTable::animatePot(Callback arrived) {
    bool anyFlying = false;
    for (const auto* player : getGameLogic().getReadyPlayers()) {
        BitmapPot& pot = player->getPot();
        if (!pot.isVisible()) continue;
        // A pot already on its way is not started again, but it still counts as one to wait for.
        if (!pot.hasRunningActions()) pot.moveTo(kPotFlightSeconds, tablePotPoint_);
        anyFlying = true;
    }
    // The table keeps the time, since any of those pots may leave with its player or be called back.
    if (anyFlying) return scheduleOnce(kPotsArriveTimer, kPotFlightSeconds, std::move(arrived));
    // With nothing to wait for, the callback runs at once. An earlier arrival still pending is
    // dropped, or it would run after this one.
    unschedule(kPotsArriveTimer);
    arrived();
}

void RoundBetGameBitmapTable::updateTablePotCallback() {
    // The total is read on landing, not at take-off, and comes from the logic rather than from the
    // pots that flew.
    tablePot_->setMoney(getGameLogic().getTotalBetMoney());
    tablePot_->showPot();
}

void RoundBetGameBitmapTable::animateTablePotToWinPlayer(Seat winner) {
    if (const auto* player = getPlayer(winner))
        tablePot_->moveTo(kPotFlightSeconds, player->getPosition());
    else
        hideTablePot();
}

void RoundBetGameBitmapTable::hideTablePot() {
    // The timer goes first, since a late arrival would show the pot again on a cleared table.
    unschedule(kPotsArriveTimer);
    tablePot_->cancelMove();
    tablePot_->unshowPot();
    tablePot_->setPosition(tablePotPoint_);
}

}  // namespace pelvaro

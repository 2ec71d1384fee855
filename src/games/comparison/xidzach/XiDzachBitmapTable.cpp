/*
 * Turns the game events of a Xì Dzách table into changes of its seats, timer and buttons. Each
 * handler reads its payload and tests it before it touches a seat; when one returns false, the
 * full table state is requested again. Turns move through passTurn, which hands the timer and the
 * buttons to the next active seat. Reveals and departures first let the game logic change the
 * money, then show it, then test whether the game is over. The move buttons only send commands, so
 * the hands change when the events arrive.
 */
#include "games/comparison/xidzach/XiDzachBitmapTable.h"

#include <algorithm>

#include "core/net/requests/MoveRequests.h"
#include "core/net/wire/WireCards.h"
#include "core/session/model/Format.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {
namespace {

// Marks the question asked by dang(), so that okCallback can tell its answer from others.
constexpr int kDangConfirmTag = 2;
constexpr int kTurnSecondsOfXiDzach = 58;

/// The cards to the end of the payload, or a count and its cards; nothing when one of them is no card.
std::optional<XiDzachCardSuite> checked(std::vector<Card> cards) {
    // Too many cards are refused as well. An empty list passes both tests and gives an empty hand,
    // which is not the same as nullopt.
    if (std::ssize(cards) > XiDzachCardSuite::kMostCards || !std::ranges::all_of(cards, &Card::isValid))
        return std::nullopt;
    return XiDzachCardSuite(std::move(cards));
}

}  // namespace

int XiDzachBitmapTable::onCustomEvent(const QZEvent& event) {
    // Any result but 1 from the base class ends the handling here, before the payload is read.
    if (M6GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    if (!dispatch(XiDzachEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool XiDzachBitmapTable::dispatch(XiDzachEvent type, BufferReader& in) {
    switch (type) {
        case XiDzachEvent::Deal: return onDealCard(in);
        case XiDzachEvent::PickCard: return onPickCard(in, true);
        case XiDzachEvent::PickHiddenCard: return onPickCard(in, false);
        case XiDzachEvent::Stand: return onDang();
        case XiDzachEvent::Xetbai: return onXetbai(in);
        case XiDzachEvent::AutoWin: return onAutoWin(in);
        case XiDzachEvent::LeftDuringGame: return onLeaveWhenGameInProgress(in);
    }
    // A type without a case counts as handled, so it does not cause a request for the table state.
    return true;
}

XiDzachBitmapPlayer* XiDzachBitmapTable::getPunter(Seat seat) const {
    auto* player = getPlayer(seat);
    return player && player->getStatus() == SeatStatus::Ready ? player : nullptr;
}

// The deal and the turns.

bool XiDzachBitmapTable::onDealCard(BufferReader& in) {
    // Read and tested before the base class starts the deal, so a bad payload leaves the table as
    // it was.
    const auto hand = checked(readCards(in));
    if (!hand) return false;
    // A deal that the base class turns down is still a valid event: true avoids a request for the
    // table state.
    if (!M6GameBitmapTable::onDealCard()) return true;
    if (auto* me = getMe()) me->setNormalAndBitmapHandCardSuite(*hand);
    animateDealCards();
    getGameLogic().updateGameStatusAfterDealCard();
    startTimer();
    changeButtonState();
    return true;
}

void XiDzachBitmapTable::animateDealCards() {
    for (auto* player : getGameLogic().getReadyPlayers()) {
        // The other seats get two backs and no known cards; my own row was filled by onDealCard
        // and only has to face up.
        if (player != getMe()) player->createHandBitmapCardSuite(2);
        if (player == getMe()) player->getHandRow().setFaceState(FaceState::Up);
        player->arrangeHandRow();
    }
}

bool XiDzachBitmapTable::onPickCard(BufferReader& in, bool faceUp) {
    const Card card = readCard(in);
    auto* player = getActivePlayer();
    // The card's value matters only when it is drawn face up. For a hidden card the read result is
    // ignored and the seat gets a null pointer, which adds a back.
    if (!inGameProgress() || !player || (faceUp && (in.hasOverrun() || !card.isValid()))) return false;
    player->pickCard(faceUp ? &card : nullptr);
    player->arrangeHandRow();
    changeButtonState();
    return true;
}

bool XiDzachBitmapTable::onDang() {
    if (!inGameProgress() || !getActivePlayer()) return false;
    cancelTimer();
    // Has to come before passTurn, after which the turn is no longer tested against the seat that
    // stood.
    if (isMyTurn()) getMe()->showCardType();
    passTurn();
    return true;
}

void XiDzachBitmapTable::passTurn() {
    // The timer is stopped before the turn moves and started after it, so that it runs on the new
    // active seat. Without an active seat, startTimer does nothing.
    cancelTimer();
    getGameLogic().moveToNextActivePlayer();
    startTimer();
    changeButtonState();
}

void XiDzachBitmapTable::startTimer() {
    if (auto* player = getActivePlayer()) player->startTimer(kTurnSecondsOfXiDzach);
}

// The banker's reveals.

bool XiDzachBitmapTable::onXetbai(BufferReader& in) {
    const Seat seat = in.readByte();
    const auto bankerCards = checked(readCountedCards(in));
    const auto playerCards = checked(readCountedCards(in));
    auto* player = getPunter(seat);
    auto* banker = getGameLogic().getTableOwner();
    // The whole payload is read first, so one test covers a short buffer, a bad card and a seat
    // that is not a ready punter, before any card is turned.
    if (!inGameProgress() || in.hasOverrun() || !player || !banker || !bankerCards || !playerCards)
        return false;

    // My own cards already face up, so only the flag is set; another seat's row has to be turned
    // over.
    player == getMe() ? player->setSettled(true) : player->showBaiXet(*playerCards);
    banker->showBaiChuBan(*bankerCards);
    // Comes before the alerts, which read the change of cash from each seat.
    getGameLogic().updateMoneyAfterXetbai(seat);
    showAlertAndFrameText(banker, *player);
    if (banker == getMe()) player->unshowXetSprite();
    processFinishGame();
    return true;
}

bool XiDzachBitmapTable::onAutoWin(BufferReader& in) {
    const Seat seat = in.readByte();
    const auto cards = checked(readCards(in));
    auto* player = getPunter(seat);
    if (!inGameProgress() || !player || !cards) return false;
    player == getMe() ? player->setSettled(true) : player->showBaiXet(*cards);
    // When the logic reports no change of money, no alert is shown, but the end of the game is
    // still tested.
    if (getGameLogic().updateAutoWinMoney(seat))
        showAlertAndFrameText(getGameLogic().getTableOwner(), *player);
    processFinishGame();
    return true;
}

// A change of 0 shows nothing. The player also gets a splash by the sign of the change, so -20
// gives the alert and the losing splash, while the banker gets the alert alone.
void XiDzachBitmapTable::showAlertAndFrameText(XiDzachBitmapPlayer* banker, XiDzachBitmapPlayer& player) {
    if (banker && banker->getCurrentChangeCash() != 0)
        banker->showAlertMoney(formatAlertMoney(banker->getCurrentChangeCash()));
    const int change = player.getCurrentChangeCash();
    if (change == 0) return;
    player.showAlertMoney(formatAlertMoney(change));
    change > 0 ? player.showWinSplash() : player.showLoseSplash();
}

bool XiDzachBitmapTable::onLeaveWhenGameInProgress(BufferReader& in) {
    const Seat seat = in.readByte();
    auto* leaver = getPlayer(seat);
    if (!inGameProgress() || !leaver || !leaver->isReady()) return false;
    // Read before the logic handles the departure, which may change the active seat.
    const bool wasActive = leaver == getActivePlayer();
    getGameLogic().onLeaveWhenGameInProgress(seat);
    showAlertMoneyBaseOnCurrentChangeCash("Phạt", "");
    // The turn passes on only when a punter leaves; for the banker just the test for the end of
    // the game follows.
    if (!leaver->isTableOwner() && wasActive) passTurn();
    processFinishGame();
    return true;
}

void XiDzachBitmapTable::processFinishGame() {
    // Runs after each settlement or departure and does nothing until the logic reports the end of
    // the game.
    if (!getGameLogic().processFinishGame()) return;
    M6GameBitmapTable::onFinishGame();
    for (auto* player : getGameLogic().getPlayers()) player->unshowXetSprite();
    cancelTimer();
    changeButtonState();
}

void XiDzachBitmapTable::onPlayerUpdateStatus(Seat seat, SeatStatus status) {
    auto* player = getPlayer(seat);
    // Read before the base class applies the new status, because the active seat may differ
    // afterwards.
    const bool hadTheTurn = player && player == getActivePlayer();
    M6GameBitmapTable::onPlayerUpdateStatus(seat, status);
    if (inGameProgress() && hadTheTurn && status == SeatStatus::NotReady) passTurn();
    changeButtonState();
}

void XiDzachBitmapTable::onContinueGame() {
    M6GameBitmapTable::onContinueGame();
    cancelAllPlayerFrame();
    getGameLogic().updatePlayersStatusSprite();
}

// A table that is joined in the middle of a hand.

void XiDzachBitmapTable::onTableSyn(BufferReader& in) {
    M6GameBitmapTable::onTableSyn(in);
    if (inGameProgress()) {
        // The base class has read its part from the same reader. What follows is the active seat,
        // then one record for each seat to the end of the payload.
        updateActivePlayerPosition(in.readByte());
        while (in.isReadable() && !in.hasOverrun()) readSyncedSeat(in);
        startTimer();
    }
    changeButtonState();
}

void XiDzachBitmapTable::readSyncedSeat(BufferReader& in) {
    const Seat seat = in.readByte();
    const int count = std::clamp<int>(in.readByte(), 0, XiDzachCardSuite::kMostCards);
    const bool settled = in.readByte() == 1;
    const bool shown = settled || getGameLogic().itsMe(seat);
    // Cards follow in the record only for a settled seat or my own. They are read before the seat
    // is looked up, so that a record for an empty seat is still consumed and the next one starts
    // at the right byte.
    const auto cards = shown ? checked(readCards(in, count)) : std::nullopt;
    auto* player = getPlayer(seat);
    if (!player) return;
    player->setSettled(settled);
    if (!shown) {
        player->createHandBitmapCardSuite(count);
    } else if (cards) {
        player->takeHand(*cards);
        if (settled) player->showCardType();
    }
    player->arrangeHandRow();
}

// My moves.

bool XiDzachBitmapTable::isDuTuoi() const {
    // Every type other than kChuaDuTuoi counts as enough; without a seat of my own the answer is
    // false.
    return getMe() && getMe()->getType() != XiDzachCardSuite::kChuaDuTuoi;
}

bool XiDzachBitmapTable::ableToPickCard() const {
    const auto* me = getMe();
    return me && me->getHand().count() < XiDzachCardSuite::kMostCards && !me->getHandListCard().isBust();
}

// The two numbers given to showBottomButton match the buttons set on the left and on the right: a
// banker with enough points has one on the left and two on the right, so (1, 2). Outside a game
// the base class's buttons stay.
void XiDzachBitmapTable::changeButtonState() {
    M6GameBitmapTable::changeButtonState();
    if (!inGameProgress()) return;
    GameControlButtonBar& bar = getControlBar();
    if (!isMyTurn()) return bar.invisibleAllButton();
    if (getMe()->isTableOwner()) {
        createRutButton(ButtonSlot::kInnerLeft);
        if (!isDuTuoi()) return bar.showBottomButton(1, 0);
        createXetButton(ButtonSlot::kOuterRight);
        createXetHetButton(ButtonSlot::kInnerRight);
        return bar.showBottomButton(1, 2);
    }
    createDangButton(ButtonSlot::kInnerRight);
    // With a full or bust hand the only move left is to stand.
    if (!ableToPickCard()) return bar.showBottomButton(0, 1);
    createRutButton(ButtonSlot::kInnerLeft);
    bar.showBottomButton(1, 1);
}

void XiDzachBitmapTable::createRutButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Rút bài", [] { send<PickCardCommand>(); });
}

void XiDzachBitmapTable::createDangButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Dằng", [this] { dang(); });
}

void XiDzachBitmapTable::createXetButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Xét", [this] { showXetSprite(); });
}

void XiDzachBitmapTable::createXetHetButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Xét hết", [] { send<XetTatCommand>(); });
}

void XiDzachBitmapTable::dang() {
    // With enough points the command goes out at once; otherwise okCallback sends it after the
    // player has confirmed.
    if (isDuTuoi()) return send<ForfeitCommand>();
    askConfirmation("Bạn chưa đủ tuổi. Bạn chắc chắn muốn dằng?", kDangConfirmTag, QuestionOf::Turn);
}

void XiDzachBitmapTable::okCallback(int tag) {
    M6GameBitmapTable::okCallback(tag);
    if (tag == kDangConfirmTag) send<ForfeitCommand>();
}

void XiDzachBitmapTable::showXetSprite() {
    // Marks only the punters still to be settled; a tap on a marker then asks for that seat alone,
    // while the "Xét hết" button sends a single command without a seat.
    for (auto* player : getGameLogic().getPunters())
        if (!player->isSettled()) player->showXetSprite();
}

}  // namespace pelvaro

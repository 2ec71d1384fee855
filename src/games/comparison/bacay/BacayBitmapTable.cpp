/*
 * Turns server events into the deal on screen, and touches and buttons into requests. A payload is
 * read and checked before it is applied; a handler that answers false makes onCustomEvent() ask
 * for the table's state, which onTableSyn() replays through the same logic. My own show is only
 * requested by discard() and takes effect when MyDiscard arrives. Each new show ends in
 * onFinishGame(), which does nothing until the logic reports that everyone has shown, and then
 * flies the pots and refreshes the buttons.
 */
#include "games/comparison/bacay/BacayBitmapTable.h"

#include "core/net/requests/MoveRequests.h"
#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "engine/Audio.h"
#include "games/comparison/bacay/rules/BacayMoneyLogic.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "table/widgets/StopWatch.h"
#include "ui/widgets/BitmapPot.h"

namespace pelvaro {
namespace {

constexpr int kFlyingPotZ = 500;
constexpr float kPotFlightSeconds = 1;

/// Nothing when the payload is not one hand of the game.
std::optional<BacayCardSuite> checked(std::vector<Card> cards) {
    BacayCardSuite hand(std::move(cards));
    if (!hand.isHand()) return std::nullopt;
    return hand;
}

}  // namespace

int BacayBitmapTable::onCustomEvent(const QZEvent& event) {
    // Only a result of 1 from the base lets the event go on to this game's handlers; with anything
    // else the buffer is not read here.
    if (M6GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    if (!dispatch(BacayEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool BacayBitmapTable::dispatch(BacayEvent type, BufferReader& in) {
    switch (type) {
        case BacayEvent::Deal: return processDealCard(in);
        case BacayEvent::Discard: return processDiscard(in);
        case BacayEvent::SetPlayerBet: return onSetPlayerBetMoney(in);
        // This event brings no cards. The empty suite is just a filler, since onDiscard() does not
        // read it when the seat is kNoSeat.
        case BacayEvent::MyDiscard: return onDiscard(kNoSeat, {});
    }
    // An unknown type counts as handled, so it does not trigger a request for the table's state.
    return true;
}

// The deal.

bool BacayBitmapTable::processDealCard(BufferReader& in) {
    const auto cards = checked(readCards(in));
    if (!cards) return false;
    onDealCard(*cards);
    return true;
}

void BacayBitmapTable::onDealCard(const BacayCardSuite& cards) {
    // The base can refuse the deal; the hand, timer and buttons must then stay as they were.
    if (!M6GameBitmapTable::onDealCard()) return;
    getGameLogic().onDealCard(cards);
    if (auto* me = getMe()) {
        me->getHandRow().animateArrangeCard();
        me->allowControlHandCards(this);
    }
    startTimer();
    getStopWatch().startWatch(kTurnSeconds);
    changeButtonState();
}

// Showing the cards.

bool BacayBitmapTable::processDiscard(BufferReader& in) {
    const Seat seat = in.readByte();
    const auto cards = checked(readCards(in));
    // kNoSeat means "my own" to onDiscard(), so a payload that carries it is refused here instead
    // of being taken for my show.
    if (!cards || seat == kNoSeat) return false;
    return onDiscard(seat, *cards);
}

bool BacayBitmapTable::onDiscard(Seat seat, const BacayCardSuite& cards) {
    if (!isValdiGameTableWhenReceiveDiscard()) return false;
    BacayTableLogic& logic = getGameLogic();
    auto* player = seat == kNoSeat ? getMe() : getPlayer(seat);
    // My own show has to come in as kNoSeat. My real seat number with cards is refused, because
    // that branch would lay the hand out again as another seat's.
    if (!player || !player->isReady() || (seat != kNoSeat && player == getMe())) return false;
    // Answering true drops the repeat without asking for the state, and keeps the settlement in
    // onFinishGame() from running again.
    if (logic.hasShown(player->getSeat())) return true;  // told twice

    if (seat == kNoSeat) {
        player->cancelTimer();
        logic.onMyDiscard();
        player->dontAllowControlHandCards();
        changeButtonState();
    } else {
        logic.onDiscard(*player, cards);
        player->getHandRow().animateArrangeCard();
    }
    // The point goes up before the settlement, which uses the same showAlertMoney() for the change
    // of cash.
    showPoint(*player);
    onFinishGame();
    return true;
}

void BacayBitmapTable::showPoint(BacayBitmapPlayer& player) {
    const std::string text = formatPoint(player.getPoint());
    player.setFrameText(text);
    player.showAlertMoney(text);
    if (player.getPoint() == BacayCardSuite::kBestPoint) Audio::getInstance().playEffect("laught.wav");
}

void BacayBitmapTable::onFinishGame() {
    // Called after each show, but passes only on the one that completes the deal. The logic has
    // settled the money by then, and the pots fly afterwards.
    if (!getGameLogic().onFinishGame()) return;
    M6GameBitmapTable::onFinishGame();
    animateTablePot();
    getStopWatch().cancelWatch();
    changeButtonState();
}

void BacayBitmapTable::animateTablePot() {
    const auto* owner = getGameLogic().getTableOwner();
    if (!owner) return;
    // Each flight holds the events back until it has landed or been cut short.
    const auto hold = SessionManager::getInstance().holdNetwork();
    for (auto* player : getGameLogic().getReadyPlayers()) {
        if (player == owner) continue;
        BitmapPot& pot = player->getPot();
        player->raisePot(kFlyingPotZ);
        // A loser's pot flies from where it lies to the owner. A winner's pot is first put at the
        // owner, so that it is seen coming from him. A hand that merely equals the owner's does
        // not win.
        const bool won = player->biggerThan(*owner);
        if (won) pot.setPosition(owner->getPosition());
        pot.showPot();
        // The callback does nothing itself; it is there to carry a copy of the hold for as long as
        // the flight lasts.
        pot.moveTo(kPotFlightSeconds, won ? player->getPosition() : owner->getPosition(), [hold] {});
    }
}

// Bets.

bool BacayBitmapTable::onSetPlayerBetMoney(BufferReader& in) {
    const Seat seat = in.readByte();
    const int amount = in.readInt32();
    auto* player = getPlayer(seat);
    // Checked before the player is, because a seat read from a short buffer means nothing and must
    // not pass for somebody who has left.
    if (in.hasOverrun()) return false;
    if (!player) return true;  // somebody who has just left
    // Outside Waiting only the amount changes, so a pot that is in play or flying is neither shown
    // nor hidden by a bet for the next deal.
    getGameStatus() == GameStatus::Waiting ? player->setPlayerBet(amount) : player->storePlayerBet(amount);
    return true;
}

GameBitmapPlayer* BacayBitmapTable::addPlayerToTable(const GamePlayer& player) {
    GameBitmapPlayer* view = M6GameBitmapTable::addPlayerToTable(player);
    // A newcomer starts with the table's bet until a bet of its own is received.
    if (auto* seat = getPlayer(player.seat); seat && view) seat->setPlayerBet(getTableBetMoney());
    return view;
}

void BacayBitmapTable::showBetDialog() {
    const auto* me = getMe();
    if (!me) return;
    const auto* owner = getGameLogic().getTableOwner();
    const int bet = getTableBetMoney();
    // Without an owner there is no banker's cash to limit the bet, and -1 is passed in its place.
    GameBitmapTable::showBetDialog(
        bet, BacayMoneyLogic::largestBet(bet, me->getCash(), owner ? owner->getCash() : -1), bet);
}

// Sends the chosen bet without storing it; my seat changes when onSetPlayerBetMoney() receives the
// amount. After a finished deal, choosing a bet also moves on to the next one.
void BacayBitmapTable::returnValue(int amount) {
    send<BetBacayCommand>(amount);
    if (getGameStatus() == GameStatus::Finished) continueCallback();
}

// My cards.

bool BacayBitmapTable::touchEnded(TouchableBitmapCard& card) {
    card.cancelReverseFace();  // a card that is still turning counts as turned
    // Only a card that is turning up now can be the last one.
    if (card.getFaceState() == FaceState::Down && getMe() && getMe()->isFaceUpAll(card)) discard();
    return true;
}

void BacayBitmapTable::discard() {
    // What is shown stays shown.
    if (getMe()) getMe()->dontAllowControlHandCards();
    send<DiscardCommand>();
}

void BacayBitmapTable::faceUpAll() {
    if (!getMe()) return;
    getMe()->faceUpAll();
    discard();
}

// A table that is joined in the middle of a deal.

void BacayBitmapTable::onTableSyn(BufferReader& in) {
    // The base must read its part first; what is left in the buffer is one entry per seat, and is
    // read only during a deal.
    M6GameBitmapTable::onTableSyn(in);
    if (!getGameLogic().notInGameProgress()) {
        while (in.isReadable() && !in.hasOverrun()) readSyncedSeat(in);
    }
    changeButtonState();
}

void BacayBitmapTable::readSyncedSeat(BufferReader& in) {
    const Seat seat = in.readByte();
    const int bet = in.readInt32();
    const bool shown = in.readByte() == 1;
    const bool mine = getGameLogic().itsMe(seat);
    // Cards follow in the entry only for a seat that has shown or is mine. The whole entry is read
    // before the player is looked up, so an absent seat does not shift the entries after it.
    const auto cards = shown || mine ? checked(readCards(in, BacayCardSuite::kHandSize)) : std::nullopt;
    auto* player = getPlayer(seat);
    if (!player) return;
    player->setPlayerBet(bet);
    if (mine && cards) {
        // The logic's onDealCard() sets the status to Playing, so the synced status is kept aside
        // and put back.
        const GameStatus status = getGameStatus();
        getGameLogic().onDealCard(*cards);
        updateGameStatus(status);
        player->getHandRow().animateArrangeCard();
        player->allowControlHandCards(this);
        startTimer();
        // Runs last because it needs the hand dealt above, turns it up, locks it and moves the
        // status on to Betting.
        if (shown) onDiscard(kNoSeat, *cards);
    } else if (shown && cards) {
        onDiscard(seat, *cards);
    }
}

// Leaving and the next deal.

void BacayBitmapTable::backCallback() {
    // Only a player who takes part in the running deal is held back; a watcher may leave at any
    // time.
    if (!getGameLogic().notInGameProgress() && amIReady())
        return showToast("Xin đợi ván bài kết thúc để thoát");
    M6GameBitmapTable::backCallback();
}

void BacayBitmapTable::onContinueGame() {
    M6GameBitmapTable::onContinueGame();
    cancelAllPlayerFrame();
}

void BacayBitmapTable::changeButtonState() {
    M6GameBitmapTable::changeButtonState();
    GameControlButtonBar& bar = getControlBar();
    const SeatStatus mine = getMyStatus();
    switch (getGameStatus()) {
        case GameStatus::Waiting:
            if (mine == SeatStatus::NotReady && getMe()) {
                createBetButton(ButtonSlot::kInnerRight);
                bar.showBottomButton(0, 1);
                bar.showCenterButton();  // "Sẵn sàng", which the line above hid
            }
            break;
        case GameStatus::Playing:
            // Somebody who joined during the deal has no cards to turn, so he gets no buttons.
            if (mine == SeatStatus::NotReady) return bar.invisibleAllButton();
            createFaceUpAllButton(ButtonSlot::kInnerLeft);
            bar.showBottomButton(1, 0);
            break;
        case GameStatus::Betting: bar.invisibleAllButton(); break;
        case GameStatus::Finished:
            // The owner bets nothing, so he keeps the buttons the base has set and gets none for a
            // bet.
            if (mine == SeatStatus::Owner) break;
            createBetButton(ButtonSlot::kInnerRight);
            bar.showBottomButton(1, 1);
            break;
        default: break;
    }
}

void BacayBitmapTable::createBetButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Cược", [this] { showBetDialog(); });
}

void BacayBitmapTable::createFaceUpAllButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Lật tất cả", [this] { faceUpAll(); });
}

}  // namespace pelvaro

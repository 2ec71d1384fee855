/*
 * Plays a hand of Phỏm from the events that arrive. `onCustomEvent` passes an event to its
 * handler, which reads the packet, checks it against the status and the turn, then updates the
 * rules state in `getGameLogic()` and the card rows of the seats, and last the buttons. A refused
 * event changes nothing here and leads to a request for the whole table, which `onTableSyn` lays
 * out afresh. Drawing, taking and discarding by button only send a request: the cards move when
 * the event comes back. Delayed steps carry `handSerial_`, so that one left over from an earlier
 * hand does nothing.
 */
#include "games/shedding/phom/PhomBitmapTable.h"

#include <algorithm>

#include "core/net/requests/MoveRequests.h"
#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "engine/Audio.h"
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "table/widgets/AutoContinue.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

// The wait between the start of a taken card's move and `actionAfterAnimateTakeCard`, which
// settles money, status and buttons.
constexpr float kTakeSeconds = 0.4f;
/// In window heights, from the bottom.
constexpr float kBannerY = 0.062f;

// An empty list passes: in a sync, a seat without discards or taken cards is still valid.
bool allValid(std::span<const Card> cards) {
    return std::ranges::all_of(cards, &Card::isValid);
}

}  // namespace

void PhomBitmapTable::init() {
    TableWithLogic::init();
    // Under my hand, since at the end of a hand every seat's cards cover the middle of the table.
    getAutoContinue().setBannerY(ui::height(kBannerY));
    // The same pair that `forgetHand` passes to `showSendTarget`: no seat's meld stands out.
    targetSeat_ = kNoSeat;
    targetMeld_ = 0;
}

// Answers 0 when the base class does not answer 1, and then no handler here runs. An event that a
// handler refuses still counts as handled, since the sync requested for it will put the table
// right.
int PhomBitmapTable::onCustomEvent(const QZEvent& event) {
    if (GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    if (!dispatch(PhomEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool PhomBitmapTable::dispatch(PhomEvent type, BufferReader& in) {
    switch (type) {
        case PhomEvent::Deal: return onDealCard(in);
        case PhomEvent::Discard: return onDiscard(in);
        case PhomEvent::PickCard: return onPickCard(readCard(in), true);
        // Another seat's drawn card is not told, so an invalid card stands in for it; `onPickCard`
        // reads the card only on my turn.
        case PhomEvent::OtherPickCard: return onPickCard(Card::create(-1, -1), false);
        case PhomEvent::TakeCard: return onTakeCard();
        case PhomEvent::ShowPhom: return onShowPhom(in);
        case PhomEvent::Finish: return onFinishGame(in);
        case PhomEvent::SendCard: return onSendCard(in);
        case PhomEvent::ShowU: return onShowU(in);
        case PhomEvent::LeftDuringGame: return onLeaveWhenGameInProgress(in);
    }
    // A type without a case counts as accepted, so an unknown event does not set off a sync.
    return true;
}

// Runs a step only if the hand that scheduled it is still being played. The serial is copied now
// and compared when the time is up: scheduled under serial 4, a step does nothing once
// `forgetHand` has made it 5.
void PhomBitmapTable::later(const char* name, float seconds, Step step) {
    scheduleOnce(name, seconds, [this, step, serial = handSerial_] {
        if (serial == handSerial_ && isHandInProgress(getGameStatus())) (this->*step)();
    });
}

void PhomBitmapTable::forgetHand() {
    ++handSerial_;
    phomsPicked_ = false;
    // A meld that still stands out for a send must look like the others again.
    showSendTarget(kNoSeat, 0);
}

bool PhomBitmapTable::hasRoomInMyHand() const {
    return !isMyTurn() || getMe()->getHandCardSuite().count() < PhomCardSuite::kMaxCards;
}

// The deal.

bool PhomBitmapTable::onDealCard(BufferReader& in) {
    const Seat first = in.readByte();
    const std::vector<Card> cards = readCards(in);
    // Everything is checked before the first change, so a refused deal leaves the table as it was.
    // A deal of exactly `kMaxCards` is still accepted.
    if (!getPlayer(first) || !allValid(cards) || std::ssize(cards) > PhomCardSuite::kMaxCards) return false;
    // A deal that the base class declines is dropped without asking for a sync.
    if (!GameBitmapTable::onDealCard()) return true;
    // Steps still waiting from the last hand must lapse before the new cards are laid out.
    forgetHand();
    PhomTableLogic& logic = getGameLogic();
    logic.initGameLogicAfterDealCard(first);
    if (auto* me = getMe()) {
        PhomCardSuite hand;
        hand.addCardsInOrder(cards);
        me->animateDealCard(hand);
        me->allowControlHandCards(this);
    }
    startTimer();
    // The hand opens with a discard, not a draw: the first player already holds the extra card.
    updateGameStatus(kPhomDiscarding);
    changeButtonState();
    return true;
}

// Drawing.

bool PhomBitmapTable::isValidGameTableWhenReceivePickCard(Card card, bool mine) const {
    if (getGameStatus() != kPhomDrawing || !getActivePlayer()) return false;
    // The two kinds of draw event must match the turn: on my turn only the one that names the card
    // will do, on another seat's only the one that does not.
    if (isMyTurn()) return mine && card.isValid() && hasRoomInMyHand();
    return !mine;
}

bool PhomBitmapTable::onPickCard(Card card, bool mine) {
    if (!isValidGameTableWhenReceivePickCard(card, mine)) return false;
    PhomTableLogic& logic = getGameLogic();
    logic.updateStateAfterPickCard();
    if (isMyTurn()) getMe()->animatePickCard(card);
    logic.updateGameStatusAfterPickOrTakeCard();
    changeButtonState();
    // `animatePickCard` raises the flag because a second arrangement follows the card's arrival;
    // it drops when an arrangement finds no better split. While it is up, the melds are picked
    // later, so as not to select cards that are still changing places.
    if (isMyTurn() && getGameStatus() == kPhomShowing) pickPhomsLater(getMe()->isPickArrange() ? 0.9f : 0.5f);
    return true;
}

// Taking.

bool PhomBitmapTable::isValidGameTableWhenReceiveTakeCard() const {
    // The card to take lies with the ready seat before the active one. Its row must not be empty,
    // since `animateTakeCard` reads the card at `count() - 1`.
    const auto* discarder =
        getPlayer(getGameLogic().backReadyPosition(getGameLogic().getActivePlayerPosition()));
    return getGameStatus() == kPhomDrawing && getGameLogic().getLastDiscard() && getActivePlayer() &&
           discarder && !discarder->getDiscardRow().empty() && hasRoomInMyHand();
}

bool PhomBitmapTable::onTakeCard() {
    if (!isValidGameTableWhenReceiveTakeCard()) return false;
    PhomTableLogic& logic = getGameLogic();
    logic.updateStateAfterTakeCard();
    Audio::getInstance().playEffect("laught.wav");
    // The row and the list of my hand are separate: `addCardToHandRow` adds only the view, so the
    // list gets the card here.
    if (isMyTurn()) logic.addTakenCardToMyHandCardSuite();
    animateTakeCard();
    // The network hold lives in the callback's captures, so it lasts until the callback is let go.
    scheduleOnce("actionAfterAnimateTakeCard", kTakeSeconds,
                 [this, hold = SessionManager::getInstance().holdNetwork(), serial = handSerial_] {
                     if (serial == handSerial_) actionAfterAnimateTakeCard();
                 });
    return true;
}

void PhomBitmapTable::animateTakeCard() {
    PhomTableLogic& logic = getGameLogic();
    auto* taker = getActivePlayer();
    auto* discarder = getPlayer(logic.backReadyPosition(logic.getActivePlayerPosition()));
    SingleLineBitmapCardSuite& discards = discarder->getDiscardRow();
    // The row's last card is the one taken. Its number, suit and place are copied to a new view
    // before it is removed, so that the new card sets out from where the old one lay.
    const auto old = discards.get(discards.count() - 1);
    auto view =
        TouchableBitmapCard::createWithTextureType(CardTexture::Whole, old->getNumber(), old->getSuit());
    view->setPosition(old->getPosition());
    if (isMyTurn()) view->addTakenMark();
    taker->addCardToHandRow(view);
    discards.removeCardFromScreen(discards.count() - 1);
}

void PhomBitmapTable::actionAfterAnimateTakeCard() {
    PhomTableLogic& logic = getGameLogic();
    rearrangeTableListCardAfterTakeCard();
    updatePlayersMoneyAfterTakeCard(logic.getActivePlayerPosition());
    if (isMyTurn()) {
        // Without the reset the arrangement may be skipped: if 12 points were last shown and the
        // best split with the taken card also leaves 12, it would return early and the card would
        // get no meld mark.
        getMe()->resetCardSuiteOrder();
        getMe()->animateArrangeListCardInPhomOrder();
    }
    // This must come after the discards are rearranged, as that step needs the seat that was to
    // finish first before this take.
    logic.updateFirstFinishPlayerAfterTakeCard();
    logic.updateGameStatusAfterPickOrTakeCard();
    changeButtonState();
    if (!isMyTurn()) return;
    // A third taken card ends in an ù, so the melds are not picked for showing.
    if (getMe()->hasTakeMaxCards()) return later("showU", 0.4f, &PhomBitmapTable::showU);
    if (getGameStatus() == kPhomShowing) pickPhomsLater(0.5f);
}

// The seat that shows first gives up its last discard, so that every seat has discarded as often.
void PhomBitmapTable::rearrangeTableListCardAfterTakeCard() {
    const PhomTableLogic& logic = getGameLogic();
    auto* discarder = getPlayer(logic.backReadyPosition(logic.getActivePlayerPosition()));
    auto* first = getPlayer(logic.getFirstFinishPlayer());
    if (!discarder || !first || discarder == first || first->getDiscardRow().empty()) return;
    SingleLineBitmapCardSuite& from = first->getDiscardRow();
    // Say A, who shows first, and B have three discards each, and C takes B's third. B is left
    // with two, then A's third moves over: A has two and B three. If B itself shows first, its row
    // is already one shorter and nothing moves.
    const auto moved = from.get(from.count() - 1);
    from.removeCardAndRearrange(*moved);
    discarder->getDiscardRow().addCardAndRearrange(moved);
}

void PhomBitmapTable::updatePlayersMoneyAfterTakeCard(Seat taker) {
    PhomTableLogic& logic = getGameLogic();
    // The logic books the money first; the amounts in the alerts are read from its result.
    logic.updatePlayersMoneyAfterTakeCard(taker);
    auto* winner = getPlayer(taker);
    auto* discarder = getPlayer(logic.backReadyPosition(taker));
    if (!winner || !discarder || winner == discarder) return;
    const int change = discarder->getCurrentChangeCash();
    discarder->showAlertMoney("Bị ăn\n" + formatAlertMoney(change));
    // The winner's gain is the discarder's change with its sign turned: -500 shows as 500. It is
    // widened first, because the lowest 32-bit value has no positive counterpart in an `int`.
    winner->showAlertMoney("Ăn\n" + formatAlertMoney(-static_cast<std::int64_t>(change)));
}

// Discarding.

bool PhomBitmapTable::isValidGameTableWhenReceiveDiscard(Card card) const {
    if (getGameStatus() != kPhomDiscarding || !getActivePlayer() || !card.isValid()) return false;
    // Only my own hand is known, so another seat's discard cannot be checked against its cards.
    return !isMyTurn() || getMe()->getHandCardSuite().contains(card);
}

bool PhomBitmapTable::onDiscard(BufferReader& in) {
    const Card card = readCard(in);
    if (!isValidGameTableWhenReceiveDiscard(card)) return false;
    PhomTableLogic& logic = getGameLogic();
    const bool mine = isMyTurn();
    // Looked up while the card is still in my hand row; after the removal below, only the seat's
    // position would be left to start from.
    const Vec2 from = getStartDiscardPosition(card);
    int meld = 0;
    if (mine) {
        SingleLineBitmapCardSuite& hand = getMe()->getHandRow();
        if (const auto view = hand.findCard(card.number, card.suit)) {
            meld = view->meldId;
            hand.removeCardFromScreen(card.number, card.suit);
        }
    }
    logic.updateStateAfterDiscard(card.number, card.suit);
    cancelTimer();
    animateDiscard(card, from);
    // A card taken out of a marked meld breaks it, and the new best split may be worse than the
    // one shown. With 4-5-6 and a loose 9, 9 points were shown; without the 6 the best is 18, and
    // only the reset keeps the arrangement from stopping early with old marks on the 4 and 5.
    if (meld != 0) {
        getMe()->resetCardSuiteOrder();
        getMe()->animateArrangeListCardInPhomOrder();
    } else if (mine) {
        getMe()->getHandRow().animateArrangeCard();
    }
    logic.updateGameStatusAfterDiscard();
    // After the last discard the turn stays where it is and no timer starts.
    if (getGameStatus() == GameStatus::Finished) return true;
    logic.moveToNextActivePlayer();
    startTimer();
    changeButtonState();
    return true;
}

Vec2 PhomBitmapTable::getStartDiscardPosition(Card card) const {
    if (isMyTurn())
        if (const auto view = getMe()->getHandRow().findCard(card.number, card.suit))
            return view->getPosition();
    return getActivePlayer()->getPosition();
}

// Must run before the turn moves on, since the card goes to the active player's row. It is placed
// at `from` before the row arranges, which makes it travel from there.
void PhomBitmapTable::animateDiscard(Card card, Vec2 from) {
    SingleLineBitmapCardSuite& row = getActivePlayer()->getDiscardRow();
    row.addCard(card.number, card.suit)->setPosition(from);
    row.animateArrangeCard();
}

// Leaving.

bool PhomBitmapTable::onLeaveWhenGameInProgress(BufferReader& in) {
    const Seat seat = in.readByte();
    const int amount = in.readInt32();
    auto* leaver = getPlayer(seat);
    // Both fields are read before this check, so a packet cut short is refused before its amount
    // is booked.
    if (!leaver || !leaver->isReady() || getGameLogic().notInGameProgress() || in.hasOverrun()) return false;
    cancelTimer();
    updatePlayersMoneyAfterLeaveInGameProgress(*leaver, amount);
    // One seat leaving ends the hand for the whole table, so its waiting steps must lapse too.
    forgetHand();
    getGameLogic().updateGameStatusAfterFinishGame();
    if (getMe()) getMe()->dontAllowControlHandCards();
    changeButtonState();
    return true;
}

void PhomBitmapTable::updatePlayersMoneyAfterLeaveInGameProgress(PhomBitmapPlayer& leaver, int amount) {
    PhomTableLogic& logic = getGameLogic();
    logic.updatePlayersMoneyAfterLeaveInGameProgress(leaver.getSeat(), amount);
    leaver.showAlertMoney("Phạt\n" + formatAlertMoney(leaver.getCurrentChangeCash()));
    for (auto* other : logic.getReadyPlayers())
        if (other != &leaver) other->showAlertMoney(formatAlertMoney(other->getCurrentChangeCash()));
}

// The table sync.

void PhomBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    // Steps scheduled before the sync must not act on the rows it is about to rebuild.
    forgetHand();
    PhomTableLogic& logic = getGameLogic();
    if (!logic.notInGameProgress()) {
        // The sync describes every seat whole.
        for (auto* player : logic.getPlayers()) player->clearCards();
        // These reads follow the order of the packet: active seat, first to finish, the count, the
        // last discard, then the seats up to the end. Moving one would shift all that follow.
        updateActivePlayerPosition(in.readByte());
        logic.updateFistFinishPlayer(in.readByte());
        logic.setNumberOfPickenCards(in.readByte());
        // Before the first discard there is none, whatever the byte says.
        const Card last = readCard(in);
        logic.setLastDiscard(last.isValid() ? std::optional(last) : std::nullopt);
        while (in.isReadable() && !in.hasOverrun()) readSyncedSeat(in);
        if (isMyTurn() && getGameStatus() == kPhomShowing) prepareToShowPhoms();
        // The sync does not say whether a card of mine fits onto a meld: look again, as after showing.
        if (isMyTurn() && getGameStatus() == kPhomDiscarding && getMe()->hasShownPhoms())
            logic.setHasSendedCard(logic.recommendSendedCard());
        startTimer();
    }
    changeButtonState();
}

// Reads a seat to its end before judging it, so that a refused seat does not put the next one out
// of step. What is in it varies: taken cards come only when there are no meld cards, and a hand
// only for my seat.
void PhomBitmapTable::readSyncedSeat(BufferReader& in) {
    const Seat seat = in.readByte();
    const std::vector<Card> discards = readCountedCards(in);
    // Counts meld cards, not melds: two runs of three come as 6, each card followed by the number
    // of its meld.
    const int meldCount = in.readByte();
    std::vector<Card> melds;
    for (int i = 0; i < meldCount && in.isReadable(); ++i) {
        Card card = readCard(in);
        card.group = in.readByte();
        melds.push_back(card);
    }
    const std::vector<Card> taken = meldCount == 0 ? readCountedCards(in) : std::vector<Card>();
    const bool mine = getGameLogic().itsMe(seat);
    const std::vector<Card> hand = mine ? readCountedCards(in) : std::vector<Card>();

    auto* player = getPlayer(seat);
    const bool meldsValid = std::ranges::all_of(melds, [](const Card& card) {
        // `animateShowPhoms` goes through melds 1 to `kMaxMeld` only, and a card with another
        // number would not be shown.
        return card.isValid() && card.group >= 1 && card.group <= PhomCardSuite::kMaxMeld;
    });
    // A seat refused here stays empty, as `clearCards` has already run for it.
    if (!player || in.hasOverrun() || !allValid(discards) || !meldsValid || !allValid(taken) ||
        !allValid(hand) || std::ssize(hand) > PhomCardSuite::kMaxCards)
        return;
    player->setTakeCount(static_cast<int>(taken.size()));
    if (!mine)
        return player->synOtherInfor(BaseCardSuite(discards), BaseCardSuite(melds), BaseCardSuite(taken));
    PhomCardSuite ordered;
    ordered.addCardsInOrder(hand);
    synMyInfor(BaseCardSuite(discards), BaseCardSuite(melds), BaseCardSuite(taken), ordered);
}

void PhomBitmapTable::synMyInfor(const BaseCardSuite& discards, const BaseCardSuite& melds,
                                 const BaseCardSuite& taken, const PhomCardSuite& hand) {
    getMe()->synMyInfor(discards, melds, taken, hand);
    // A sync can bring a hand whose deal was not seen here, so touch is turned on as after a deal.
    getMe()->allowControlHandCards(this);
}

// Between hands.

void PhomBitmapTable::onContinueGame() {
    forgetHand();
    TableWithLogic::onContinueGame();
    cancelAllPlayerFrame();
}

void PhomBitmapTable::removeOtherItemsFromTable() {
    forgetHand();
}

void PhomBitmapTable::removePlayerFromTable(Seat seat) {
    // The mark on the meld is cleared while the seat still has its player.
    if (seat == targetSeat_) clearSendedPhomsEffect();
    TableWithLogic::removePlayerFromTable(seat);
}

// The buttons.

void PhomBitmapTable::changeButtonState() {
    GameBitmapTable::changeButtonState();
    const GameStatus status = getGameStatus();
    if (status != kPhomDrawing && status != kPhomDiscarding && status != kPhomShowing) return;
    if (!isMyTurn()) return getControlBar().invisibleAllButton();
    // The makers are gathered first because a button's slot depends on how many there are.
    std::vector<void (PhomBitmapTable::*)(int, int)> buttons;
    if (status == kPhomDrawing) {
        buttons.push_back(&PhomBitmapTable::createPickButton);
        if (getGameLogic().ableToTakeCard()) buttons.push_back(&PhomBitmapTable::createTakeButton);
    } else if (status == kPhomDiscarding) {
        buttons.push_back(&PhomBitmapTable::createDiscardButton);
        // Declaring ù takes the place of sending, so there are two buttons at most, as `slotOf`
        // expects.
        if (getMe()->isU())
            buttons.push_back(&PhomBitmapTable::createShowUButton);
        else if (getGameLogic().hasSendedCard())
            buttons.push_back(&PhomBitmapTable::createAutoSendButton);
    } else {
        buttons.push_back(&PhomBitmapTable::createShowPhomButton);
    }
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i) (this->*buttons[i])(i, count);
    getControlBar().showBottomButton(count, 0);
}

namespace {

/// The first button from the left stands at the edge when there are two.
ButtonSlot slotOf(int index, int count) {
    // A lone button goes to the inner slot; of two, index 0 goes outside and index 1 inside. A
    // third would land on the inner slot as well.
    return index == 0 && count == 2 ? ButtonSlot::kOuterLeft : ButtonSlot::kInnerLeft;
}

}  // namespace

void PhomBitmapTable::createPickButton(int index, int count) {
    getControlBar().setBottomButton(slotOf(index, count), "Bốc bài", [] { PickCardCommand().enqueue(); });
}

void PhomBitmapTable::createTakeButton(int index, int count) {
    getControlBar().setBottomButton(slotOf(index, count), "Ăn bài", [this] { takeCard(); });
}

void PhomBitmapTable::createDiscardButton(int index, int count) {
    getControlBar().setBottomButton(slotOf(index, count), "Đánh bài", [this] { discard(); });
}

void PhomBitmapTable::createShowUButton(int index, int count) {
    getControlBar().setBottomButton(slotOf(index, count), "Báo ù", [this] { showU(); });
}

void PhomBitmapTable::createAutoSendButton(int index, int count) {
    getControlBar().setBottomButton(slotOf(index, count), "Tự động gửi", [this] { autoSend(); });
}

void PhomBitmapTable::createShowPhomButton(int index, int count) {
    getControlBar().setBottomButton(slotOf(index, count), "Hạ phỏm", [this] { tapShowPhom(); });
}

void PhomBitmapTable::takeCard() {
    // Asked again at the tap, since the button was made for an earlier state of the table.
    if (getGameLogic().ableToTakeCard()) TakeCardCommand().enqueue();
}

void PhomBitmapTable::discard() {
    if (!getMe()) return;
    const auto selected = getMe()->getHandRow().findFirstSelectedCard();
    if (!selected) return showRefusal("Bạn chưa chọn lá bài nào");
    if (!getGameLogic().ableToDiscard(selected->getNumber(), selected->getSuit()))
        return showRefusal("Bài đánh không hợp lệ");
    // My hand is left alone here; `onDiscard` removes the card when the event arrives.
    SessionManager::getInstance().discard(selected->getCard());
}

}  // namespace pelvaro

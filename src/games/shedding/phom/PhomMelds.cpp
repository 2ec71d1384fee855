/*
 * Shows melds, sends cards onto them, declares ù and closes a hand. A tap or drag sends a request
 * through the session, and the cards on the table change when the matching event arrives. Event
 * handlers read their values first, check them against the current status and players, and return
 * false before applying anything that does not fit. Follow-up steps run after a delay, and ending
 * the hand through forgetHand drops them. The drag target and the flag for picked melds are shared
 * between these steps.
 */
#include <algorithm>

#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "games/shedding/phom/PhomBitmapTable.h"
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {
namespace {

// Delay between starting a show or send animation and the step that follows it.
constexpr float kShowSeconds = 0.5f;
constexpr int kHighlightZ = 500;
constexpr std::uint8_t kHighlightOpacity = 150;

}  // namespace

// Reads to the end of the buffer, so anything else in the event has to be read first, as onShowU
// does with its two seats. An empty rest gives an empty suite rather than nullopt: laying no meld
// is a valid answer, unlike bad data.
std::optional<BaseCardSuite> PhomBitmapTable::readPhoms(BufferReader& in) {
    BaseCardSuite melds;
    while (in.isReadable()) {
        Card card = readCard(in);
        card.group = in.readByte();
        if (!card.isValid() || card.group < 1 || card.group > PhomCardSuite::kMaxMeld) return std::nullopt;
        melds.add(card);
    }
    // A last pair that was cut short is refused here, whatever values its reads gave.
    if (in.hasOverrun()) return std::nullopt;
    return melds;
}

// Showing melds.

void PhomBitmapTable::pickPhomsLater(float seconds) {
    // Cleared before scheduling, because prepareToShowPhoms does nothing while the flag of an
    // earlier show is still set.
    phomsPicked_ = false;
    later("prepareToShowPhoms", seconds, &PhomBitmapTable::prepareToShowPhoms);
}

void PhomBitmapTable::prepareToShowPhoms() {
    // A tap on "Hạ phỏm" may have picked them already, or the show may be over.
    auto* me = getMe();
    if (!me || phomsPicked_ || !isMyTurn() || getGameStatus() != kPhomShowing) return;
    pickPhoms();
    // Without a meld there is nothing to choose, so an empty show goes out by itself; otherwise
    // the selection waits for the button.
    if (!me->havePhoms()) showPhom({});
}

void PhomBitmapTable::pickPhoms() {
    if (!getMe()) return;
    // Both the delayed step and the tap come through here. Whichever is first sets the flag, and
    // the other then leaves the player's selection alone.
    phomsPicked_ = true;
    getMe()->recommendPhoms();
}

void PhomBitmapTable::tapShowPhom() {
    if (!getMe()) return;
    // Before the pick, nothing is selected because nothing has been chosen yet: the tap lays what the pick
    // would choose, where it would otherwise lay no meld of a hand that holds some.
    if (!phomsPicked_) pickPhoms();
    // Three outcomes: no value means the selected cards do not form melds, an empty suite means
    // nothing is selected and needs confirming, and anything else is sent.
    const auto melds = getMe()->getSelectedPhoms();
    if (!melds) return showToast("Phỏm hạ không hợp lệ");
    if (!melds->empty()) return showPhom(*melds);
    askConfirmation("Bạn có chắc chắn không muốn \n hạ phỏm đang có trong bài?", kNoMeldConfirmTag,
                    QuestionOf::Turn);
}

void PhomBitmapTable::okCallback(int tag) {
    TableWithLogic::okCallback(tag);
    if (tag == kNoMeldConfirmTag) showPhom({});
}

void PhomBitmapTable::cancelCallback(int tag) {
    // Declining to lay nothing selects the recommended melds again, ready for the next tap.
    if (tag == kNoMeldConfirmTag && getMe()) getMe()->recommendPhoms();
}

void PhomBitmapTable::showPhom(const PhomCardSuite& melds) {
    auto* me = getMe();
    if (!me) return;
    // Showing these would leave at most one card: that is ù.
    if (me->getHandRow().count() > melds.count() + 1)
        SessionManager::getInstance().showPhom(melds);
    else
        showU();
    me->getHandRow().allowMultiSelect = false;
}

bool PhomBitmapTable::onShowPhom(BufferReader& in) {
    const auto melds = readPhoms(in);
    if (!isValidGameTableWhenReceiveShowphom() || !melds || !getActivePlayer()) return false;
    isMyTurn() ? onShowMyPhom(*melds) : onShowOtherPhom(*melds);
    return true;
}

// My status stays at showing until the delayed step runs, while another player's show moves on to
// discarding at once.
void PhomBitmapTable::onShowMyPhom(const BaseCardSuite& melds) {
    getMe()->removeCardsInHandList(melds);
    getMe()->animateShowPhoms(melds);
    later("actionAfterAnimateShowPhom", kShowSeconds, &PhomBitmapTable::actionAfterAnimateShowPhom);
}

void PhomBitmapTable::actionAfterAnimateShowPhom() {
    if (!getMe()) return;
    getMe()->removeAllPhomMark();
    updateGameStatus(kPhomDiscarding);
    // Worked out after the laid melds have left the hand, and stored before the buttons are
    // updated.
    getGameLogic().setHasSendedCard(getGameLogic().recommendSendedCard());
    changeButtonState();
}

void PhomBitmapTable::onShowOtherPhom(const BaseCardSuite& melds) {
    // The whole drawn hand goes here, where my own loses just the melds.
    getActivePlayer()->removeAllHandBitmapCardSuite();
    getActivePlayer()->animateShowPhoms(melds);
    updateGameStatus(kPhomDiscarding);
    changeButtonState();
}

// Sending cards onto the melds on the table.

bool PhomBitmapTable::touchBegan(const Touch& /*touch*/, TouchableBitmapCard& /*card*/) {
    // A touch that ends without moving over a meld must not send to the target of an earlier drag.
    targetSeat_ = kNoSeat;
    return false;
}

void PhomBitmapTable::touchMoved(TouchableBitmapCard& card) {
    checkSendCardOnMove(card, card.getPosition());
}

// Answers false only when the card was sent, since checkMoveToDiscard never claims it.
bool PhomBitmapTable::touchEnded(TouchableBitmapCard& card) {
    if (checkMoveToSendCard(card)) return false;
    return !checkMoveToDiscard(card);
}

void PhomBitmapTable::checkSendCardOnMove(const TouchableBitmapCard& /*card*/, Vec2 point) {
    if (!isMyTurn() || getGameStatus() != kPhomDiscarding) return;
    Seat seat = kNoSeat;
    int meld = 0;
    for (const auto* player : getGameLogic().getPlayers()) {
        const MultiLineBitmapCardSuite& rows = player->getPhomRows();
        for (const auto& view : rows) {
            const Vec2 at = view->getPosition();
            // The card as it is drawn: the rows on the table are smaller than a hand.
            const float height = view->getScaledSize().height;
            const float width = height * 93 / 125;
            // The position is the card's centre. A card at (200, 100) drawn 75 high is 75 * 93 /
            // 125 = 55.8 wide, so it takes points with x from 172.1 to 227.9 and y from 62.5 to
            // 137.5. The search goes on after a hit, so where cards of a row overlap the later one
            // wins, which is also the one drawn on top.
            if (Rect{at.x - width / 2, at.y - height / 2, width, height}.contains(point)) {
                seat = player->getSeat();
                meld = view->meldId;
            }
        }
    }
    setSendCardOnMoveAnimation(seat, meld);
}

void PhomBitmapTable::setSendCardOnMoveAnimation(Seat seat, int meld) {
    // Moves come in often, so the cards are restyled only when the target changes. After a send
    // the seat is already kNoSeat but the meld number is kept, and that difference is what lets
    // the later clearing call restore the highlighted cards.
    if (seat != targetSeat_ || meld != targetMeld_) showSendTarget(seat, meld);
}

void PhomBitmapTable::showSendTarget(Seat seat, int meld) {
    for (const auto* player : getGameLogic().getPlayers()) {
        const MultiLineBitmapCardSuite& rows = player->getPhomRows();
        for (int i = 0; i < rows.count(); ++i) {
            rows.get(i)->setOpacity(255);
            rows.get(i)->setZOrder(rows.zIndex + i);
        }
    }
    targetSeat_ = seat;
    targetMeld_ = meld;
    if (const auto* target = getPlayer(seat)) {
        for (const auto& view : target->getPhomRows()) {
            if (view->meldId != meld) continue;
            view->setOpacity(kHighlightOpacity);
            view->setZOrder(kHighlightZ);
        }
    }
}

bool PhomBitmapTable::checkMoveToSendCard(const TouchableBitmapCard& card) {
    const PhomTableLogic& logic = getGameLogic();
    if (targetSeat_ >= 0 && isMyTurn() && logic.ableToDiscard(card.getNumber(), card.getSuit()) &&
        logic.ableToSendCard(card.getNumber(), card.getSuit(), targetSeat_, targetMeld_)) {
        SessionManager::getInstance().sendCard(card.getCard(), static_cast<std::int8_t>(targetSeat_),
                                               static_cast<std::int8_t>(targetMeld_));
        // The highlight stays until the send is shown; the next touch must not find this target.
        targetSeat_ = kNoSeat;
        return true;
    }
    clearSendedPhomsEffect();
    return false;
}

// Sends at most one card per call: the first in hand order that fits, trying meld 1 before meld 2
// of each ready player. The card leaves the hand when its event arrives, and
// actionAfterAnimateSendCard then calls again, so three fitting cards take three rounds. When
// nothing fits, no request is sent.
void PhomBitmapTable::autoSend() {
    PhomTableLogic& logic = getGameLogic();
    logic.setAutoSend(true);
    if (!getMe()) return;
    for (const auto& view : getMe()->getHandRow()) {
        for (const auto* target : logic.getReadyPlayers()) {
            for (const int meld : {1, 2}) {
                if (!logic.ableToSendCard(view->getNumber(), view->getSuit(), target->getSeat(), meld))
                    continue;
                SessionManager::getInstance().sendCard(view->getCard(),
                                                       static_cast<std::int8_t>(target->getSeat()),
                                                       static_cast<std::int8_t>(meld));
                return;
            }
        }
    }
}

bool PhomBitmapTable::onSendCard(BufferReader& in) {
    const Card card = readCard(in);
    const Seat seat = in.readByte();
    const int meld = in.readByte();
    auto* target = getPlayer(seat);
    auto* sender = getActivePlayer();
    if (getGameStatus() != kPhomDiscarding || !card.isValid() || in.hasOverrun() || !target || !sender ||
        target->getShownPhom(meld).empty())
        return false;
    // Checked before removal because the position that removeSendedCard returns is dereferenced
    // directly. For another player the card is not looked up, and it flies from the centre of the
    // hand row.
    if (isMyTurn() && !getMe()->getHandRow().findCard(card.number, card.suit)) return false;
    const Vec2 from =
        isMyTurn() ? *getMe()->removeSendedCard(card.number, card.suit) : sender->getHandRow().getCenter();
    target->animateSendCard(from, card.number, card.suit, meld);
    const int serial = handSerial_;
    // Scheduled directly rather than through later, because the highlight has to be cleared even
    // if the hand has ended meanwhile. The captured serial keeps the rest from running in a
    // different hand.
    scheduleOnce("actionAfterAnimateSendCard", kShowSeconds, [this, serial] {
        clearSendedPhomsEffect();
        if (serial == handSerial_ && isHandInProgress(getGameStatus())) actionAfterAnimateSendCard();
    });
    return true;
}

void PhomBitmapTable::actionAfterAnimateSendCard() {
    PhomTableLogic& logic = getGameLogic();
    if (isMyTurn()) {
        // Sending the last card wins by ù, declared with an empty suite as no cards remain.
        if (getMe()->hasSendAllCard()) return SessionManager::getInstance().baoU({});
        if (logic.isAutoSend()) {
            autoSend();
            logic.setHasSendedCard(false);
        } else {
            logic.setHasSendedCard(logic.recommendSendedCard());
        }
    }
    changeButtonState();
}

// Ù.

void PhomBitmapTable::showU() {
    if (getMe()) SessionManager::getInstance().baoU(getMe()->getHandCardSuite());
}

bool PhomBitmapTable::onShowU(BufferReader& in) {
    const Seat winnerSeat = in.readByte();
    const Seat payerSeat = in.readByte();
    const auto melds = readPhoms(in);
    auto* winner = getPlayer(winnerSeat);
    const auto* payer = getPlayer(payerSeat);
    // kNoSeat means that nobody pays for the others. A named payer must be playing and cannot be
    // the winner, who would otherwise both gain and pay.
    const bool payerFits = payerSeat == kNoSeat || (payer && payer->isReady() && payer != winner);
    if (getGameLogic().notInGameProgress() || !winner || !winner->isReady() || !payerFits || !melds)
        return false;
    // Comes first so that a pending pick, show or send step cannot act on a hand that is already
    // won.
    forgetHand();
    cancelTimer();
    winner->removeAllHandBitmapCardSuite();
    winner->animateShowPhoms(*melds);
    winner->spreadPhomLines();
    updatePlayersMoneyAfterU(winnerSeat, payerSeat);
    showUSplash(*winner, payerSeat);
    getGameLogic().updateGameStatusAfterFinishGame();
    changeButtonState();
    return true;
}

void PhomBitmapTable::updatePlayersMoneyAfterU(Seat winner, Seat payer) {
    PhomTableLogic& logic = getGameLogic();
    if (payer == kNoSeat) {
        logic.updatePlayersMoneyAfterU(winner);
        return showAllPlayersAlertMoneyChange();
    }
    updatePlayersMoneyAfterUDen(winner, payer);
}

void PhomBitmapTable::updatePlayersMoneyAfterUDen(Seat winner, Seat payer) {
    getGameLogic().updatePlayersMoneyAfterUDen(winner, payer);
    const int change = getPlayer(payer)->getCurrentChangeCash();
    // The winner's alert mirrors the payer's change: -500 for the payer shows as a gain of 500.
    // Widening before the negation matters because the lowest int has no positive counterpart.
    getPlayer(winner)->showAlertMoney(formatAlertMoney(-static_cast<std::int64_t>(change)));
    getPlayer(payer)->showAlertMoney(formatAlertMoney(change));
}

void PhomBitmapTable::showUSplash(PhomBitmapPlayer& winner, Seat payer) {
    if (auto* paying = getPlayer(payer)) paying->showDenSplash();
    winner.showUSplash();
}

// The end of a hand.

bool PhomBitmapTable::onFinishGame(BufferReader& in) {
    const Seat seat = in.readByte();
    const std::vector<Card> cards = readCards(in);
    auto* player = getPlayer(seat);
    if (getGameStatus() != GameStatus::Finished || !player || !player->isReady() ||
        !std::ranges::all_of(cards, &Card::isValid))
        return false;
    player->calculatePoint(BaseCardSuite(cards));
    player->showPoint();
    // My cards are still in my row, so adding them would draw them twice.
    if (player != getMe()) {
        player->addCardsToHandRow(BaseCardSuite(cards));
    }
    if (getGameLogic().isReceiveAllFinishEvent()) onShowResult();
    return true;
}

void PhomBitmapTable::onShowResult() {
    forgetHand();
    GameBitmapTable::onFinishGame();
    updatePlayersMoneyAfterFinishGame();
    showSplashRank();
    if (getMe()) getMe()->dontAllowControlHandCards();
    changeButtonState();
}

void PhomBitmapTable::updatePlayersMoneyAfterFinishGame() {
    // The changes must be computed before the alerts, which read them from the players.
    getGameLogic().updatePlayersMoneyAfterFinishGame();
    showAllPlayersAlertMoneyChange();
}

void PhomBitmapTable::showSplashRank() {
    for (auto* player : getGameLogic().getReadyPlayers()) player->showRankSplash();
}

void PhomBitmapTable::showAllPlayersAlertMoneyChange() {
    for (auto* player : getGameLogic().getReadyPlayers()) {
        // A player whose money did not change gets no alert.
        if (player->getCurrentChangeCash() != 0)
            player->showAlertMoney(formatAlertMoney(player->getCurrentChangeCash()));
    }
}

}  // namespace pelvaro

/*
 * Turns the server's events into the course of a hand: deal, choice of a card to show, new cards
 * with a betting round after each, and finish. Each event is read from the payload first and then
 * applied to the logic, the seats and the animations; one that does not fit makes the table ask
 * for its full state, which the sync handler rebuilds seat by seat. The game status carries the
 * phase: Playing is the choice, BettingOver the wait for new cards, Betting the round itself.
 */
#include "games/comparison/xito/XitoBitmapTable.h"

#include <algorithm>

#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "table/widgets/StopWatch.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

/// Seat-and-card pairs to the end of the payload, each card tagged with its seat. A pair of a seat nobody
/// holds, or of no card, is left out.
BaseCardSuite readSeatCards(BufferReader& in, const XitoTableLogic& logic, bool& complete) {
    // The tag carries the seat along with the card, so callers can find the player again from the
    // card alone.
    BaseCardSuite cards;
    while (in.isReadable()) {
        const Seat seat = in.readByte();
        Card card = readCard(in);
        if (!logic.getPlayer(seat) || !card.isValid()) {
            // A bad pair has already been read in full, so the loop goes on with the next pair and
            // only reports the gap.
            complete = false;
            continue;
        }
        card.tag = seat;
        cards.add(card);
    }
    return cards;
}

/// The notice of the choice stands over the stopwatch that counts it, under the top seat's row, clear of the
/// pot and the table's name.
constexpr float kNoticeY = 0.74f;

}  // namespace

void XitoBitmapTable::init() {
    RoundBetGameBitmapTable::init();
    getToast().setPosition(ui::point(0.5f, kNoticeY));
}

int XitoBitmapTable::onCustomEvent(const QZEvent& event) {
    // The base class sees the event first, and any answer but 1 ends the handling here. The reader
    // below is built afresh from the event, so it does not depend on what the base class read.
    if (RoundBetGameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    switch (XitoEvent{event.getType()}) {
        case XitoEvent::Deal: processDealCard(in); break;
        case XitoEvent::ShowCard: processFlipCard(in); break;
        case XitoEvent::NewCards: processPickCard(in); break;
        case XitoEvent::Finish: processFinishGame(in); break;
    }
    return 1;
}

// The deal and the choice.

void XitoBitmapTable::processDealCard(BufferReader& in) {
    const XitoCardSuite cards(readCards(in));
    // One unreadable card rejects the whole deal before anything on the table has changed.
    if (cards.empty() || !std::ranges::all_of(cards, &Card::isValid)) return requestTableState();
    onDealCard(cards);
}

void XitoBitmapTable::onDealCard(const XitoCardSuite& cards) {
    if (!RoundBetGameBitmapTable::onDealCard()) return;
    XitoTableLogic& logic = getGameLogic();
    logic.updateGameStateWhenDealCard();
    initPlayersBet();
    auto* me = getMe();
    me->setNormalAndBitmapHandCardSuite(cards);
    animatePotAndUpdateTablePot();
    animateDealCards(static_cast<int>(cards.size()));
    changeCardsColor(me->getHandRow());
    me->allowControlHandCards(this);
    // Reset before the status becomes Playing below, since touchEnded refuses a touch while this
    // flag is set or the status is another one.
    choiceSent_ = false;
    updateActivePlayerPosition(logic.getMyPosition());
    startTimer();
    getStopWatch().startWatch(kTurnSeconds);
    logic.updateGameStatusAfterDealCard();
    changeButtonState();
    showToast(kChooseNotice, 1, kTurnSeconds);
}

void XitoBitmapTable::initPlayersBet() {
    for (auto* player : getGameLogic().getReadyPlayers()) player->animateStartBet(getTableBetMoney());
}

void XitoBitmapTable::changeCardsColor(SingleLineBitmapCardSuite& row) {
    for (const auto& view : row) XitoBitmapPlayer::simulateMyFaceDownCard(*view);
}

bool XitoBitmapTable::touchEnded(TouchableBitmapCard& card) {
    const auto* me = getMe();
    if (!me || me->isShown() || choiceSent_ || getGameStatus() != GameStatus::Playing) return true;
    // Only the first touch counts: the server answers it for everybody.
    choiceSent_ = true;
    // The touch only sends the choice. The card turns when the server's ShowCard event comes back
    // and reaches onFlipCard.
    SessionManager::getInstance().discard(BaseCardSuite{Card::create(card.getNumber(), card.getSuit())});
    return true;
}

void XitoBitmapTable::processFlipCard(BufferReader& in) {
    const Seat seat = in.readByte();
    const Card card = readCard(in);
    if (!getPlayer(seat) || !card.isValid()) return requestTableState();
    onFlipCard(seat, card);
}

void XitoBitmapTable::onFlipCard(Seat seat, const Card& card) {
    if (!isValidGameTableWhenReceiveFlipCard()) return requestTableState();
    auto* player = getPlayer(seat);
    // Only my own flip stops the watch and the notice, as they count down my choice; while others
    // flip, mine may still be open.
    if (player == getMe()) {
        cancelTimer();
        getStopWatch().cancelWatch();
        hideChooseNotice();
        if (!player->flipMyCard(card)) return requestTableState();
    } else {
        player->flipCard(card);
    }
    // Checked after each flip: the last player in the round to show a card ends the choice.
    getGameLogic().updateGameStatusAfterFlipCard();
}

void XitoBitmapTable::hideChooseNotice() {
    if (getToast().getText() == kChooseNotice) getToast().unshow();
}

void XitoBitmapTable::onLeaveWhenGameInProgress(Seat seat) {
    // The base class handles the leave first, so the check below sees the seats as they are
    // afterwards. It is limited to the choice phase because during betting everybody still in has
    // shown a card, and the check would set the status back to BettingOver.
    RoundBetGameBitmapTable::onLeaveWhenGameInProgress(seat);
    // The leaver may have been the last one that everybody waited for.
    if (getGameStatus() == GameStatus::Playing) getGameLogic().updateGameStatusAfterFlipCard();
}

// The new cards.

void XitoBitmapTable::processPickCard(BufferReader& in) {
    bool complete = true;
    const BaseCardSuite cards = readSeatCards(in, getGameLogic(), complete);
    // Unlike at the finish, an incomplete list is not applied at all, as the opener is chosen by
    // comparing everybody's visible cards.
    if (!complete) return requestTableState();
    onPickCard(cards);
}

void XitoBitmapTable::onPickCard(const BaseCardSuite& cards) {
    if (!isValidGameTableWhenReceivePickCard()) return requestTableState();
    XitoTableLogic& logic = getGameLogic();
    cancelTimer();
    getStopWatch().cancelWatch();
    hideChooseNotice();
    cancelPlayingPlayerFrame();
    // The tags are known to name seated players, because readSeatCards dropped the other pairs.
    for (const Card& card : cards) getPlayer(card.tag)->pickCard(card);
    animatePotAndUpdateTablePot();
    animatePickCard();
    // Has to follow the loop that hands out the cards: the opener is the best visible hand
    // including the new card. It fails when nobody is in the round.
    if (!logic.updateActivePlayerAfterPickCard()) return requestTableState();
    logic.updateGameStatusAfterPickCard();
    beginTurn();
}

void XitoBitmapTable::animatePickCard() {
    for (auto* player : getGameLogic().getReadyPlayers())
        if (player->isInRound()) player->getHandRow().animateArrangeCard();
}

// The end of the hand.

void XitoBitmapTable::processFinishGame(BufferReader& in) {
    const Seat winner = in.readByte();
    bool complete = true;
    const BaseCardSuite hidden = readSeatCards(in, getGameLogic(), complete);
    if (getGameLogic().notInGameProgress()) return requestTableState();
    onFinishGame(winner, hidden);
    // The hand is finished with the cards that could be read, so the winner still gets the pot,
    // and the state is asked for afterwards.
    if (!complete) requestTableState();
}

void XitoBitmapTable::onFinishGame(Seat winner, const BaseCardSuite& hidden) {
    GameBitmapTable::onFinishGame();
    cancelTimer();
    getStopWatch().cancelWatch();
    const std::vector<Seat> winners{winner};
    animatePotAndMoveTablePotToPlayer(winners);
    animateShowPlayersResult(hidden);
    finishBetting(winners);
}

void XitoBitmapTable::animateShowPlayersResult(const BaseCardSuite& hidden) {
    for (const Card& card : hidden) {
        auto* player = getPlayer(card.tag);
        player == getMe() ? player->showMyHiddenCard(card) : player->opponentShowCard(card);
        // Read after the hidden card has joined the visible suite, so the text names the full
        // hand: a visible pair of kings with a hidden third king is named as three of a kind.
        player->setFrameText(XitoCardSuite::XITO_CARDSUITE_TEXT[player->getVisibleCards().getListType()]);
    }
}

// A sync.

void XitoBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    if (!getGameLogic().notInGameProgress()) {
        XitoTableLogic& logic = getGameLogic();
        // These reads follow the order of the payload: current bet, total, last raiser, active
        // seat, then the seats to its end.
        logic.setCurrentBet(in.readInt32());
        logic.setTotalBetMoney(in.readInt32());
        logic.setLastRaiser(in.readByte());
        updateActivePlayerPosition(in.readByte());
        // A choice sent before the sync no longer blocks touches; a card already shown does,
        // through isShown.
        choiceSent_ = false;
        while (in.isReadable()) readSyncedSeat(in);
        if (getGameStatus() != GameStatus::Playing) startTimer();
        if (getGameStatus() == GameStatus::Playing && amIReady() && getMe()->isInRound() &&
            !getMe()->isShown())
            showToast(kChooseNotice, 1, kTurnSeconds);
    }
    changeButtonState();
}

void XitoBitmapTable::readSyncedSeat(BufferReader& in) {
    const auto validCards = [](std::vector<Card> cards) {
        std::erase_if(cards, [](const Card& card) { return !card.isValid(); });
        return XitoCardSuite(cards);
    };
    const Seat seat = in.readByte();
    const int bet = in.readInt32();
    const bool shown = in.readByte() == 1;
    const bool inRound = in.readByte() == 1;
    const XitoCardSuite visible = shown ? validCards(readCountedCards(in)) : XitoCardSuite();
    // Only my own entry carries hidden cards: two before my choice, one after it, because the
    // other is then among the visible cards.
    const XitoCardSuite hidden =
        getGameLogic().itsMe(seat) ? validCards(readCards(in, shown ? 1 : 2)) : XitoCardSuite();
    auto* player = getPlayer(seat);
    // The check comes after all the reads, so an entry for an empty seat is still consumed and the
    // next one starts at its own first byte.
    if (!player) return;
    player->restoreBet(bet, inRound);
    if (player != getMe()) return player->onSyn(visible);
    player->onPositionTable0Syn(hidden, visible);
    player->allowControlHandCards(this);
}

}  // namespace pelvaro

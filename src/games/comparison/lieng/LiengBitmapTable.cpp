/*
 * Takes the table through a hand of Liêng: the ante and deal, the betting and the showing of
 * hands. onCustomEvent lets the shared betting table handle each message first, then the process
 * methods parse and check the bytes before the matching on methods touch the logic or the screen.
 * Bytes that do not fit lead to a request for the table's state. A sync takes its own path,
 * restoring the bets and the turn before the seats.
 */
#include "games/comparison/lieng/LiengBitmapTable.h"

#include <algorithm>

#include "core/net/wire/WireCards.h"
#include "core/session/model/Format.h"

namespace pelvaro {
namespace {

constexpr int kHandSize = LiengCardSuite::kHandSize;

}  // namespace

int LiengBitmapTable::onCustomEvent(const QZEvent& event) {
    if (RoundBetGameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    switch (LiengEvent{event.getType()}) {
        case LiengEvent::Deal: processDealCard(in); break;
        case LiengEvent::Finish: processFinishGame(in); break;
    }
    return 1;
}

// An incomplete hand has type -1 and must leave here, before the type is used as an index. A plain
// hand is named by its points: 2, 5 and 9 add up to 16 and show as 6.
std::string LiengBitmapTable::labelOf(const LiengCardSuite& hand) {
    const int type = hand.getListType();
    if (type < 0) return {};
    return type == LiengCardSuite::kMauthau ? formatPoint(hand.getPoint())
                                            : LiengCardSuite::CARD_SUITE_TEXT[type];
}

// The deal.

void LiengBitmapTable::processDealCard(BufferReader& in) {
    const Seat firstSeat = in.readByte();
    const LiengCardSuite cards(readCards(in));
    const auto* opener = getPlayer(firstSeat);
    // Checked before anything changes, because the opener becomes both the last raiser and the
    // active seat.
    if (!opener || !opener->isReady() || !cards.isComplete()) return requestTableState();
    onDealCard(cards, firstSeat);
}

void LiengBitmapTable::onDealCard(const LiengCardSuite& cards, Seat firstSeat) {
    if (!RoundBetGameBitmapTable::onDealCard()) return;
    getGameLogic().updateGameStateWhenDealCard(firstSeat);
    initPlayersBet();
    if (auto* me = getMe()) me->setNormalAndBitmapHandCardSuite(cards);
    animatePotAndUpdateTablePot();
    animateDealCards(kHandSize);
    getGameLogic().updateGameStatusAfterDealCard();
    beginTurn();
}

void LiengBitmapTable::initPlayersBet() {
    for (auto* player : getGameLogic().getReadyPlayers()) player->animateStartBet(getTableBetMoney());
}

// The end of the hand.

void LiengBitmapTable::processFinishGame(BufferReader& in) {
    const std::vector<Seat> winners = readWinners(in);
    // The hands lie end to end, three cards each, and the first card of each group carries the
    // seat in its tag: a second hand starts at index 3. animateShowPlayersResult relies on this
    // layout.
    BaseCardSuite results;
    bool complete = true;
    while (in.isReadable()) {
        const Seat seat = in.readByte();
        // Read before the seat is checked, so that skipping an empty seat still leaves the reader
        // at the next one.
        const LiengCardSuite hand(readCards(in, kHandSize));
        if (!getPlayer(seat)) continue;
        if (!hand.isComplete()) {
            complete = false;
            continue;
        }
        for (int i = 0; i < kHandSize; ++i) {
            Card card = hand.get(i);
            if (i == 0) card.tag = seat;
            results.add(card);
        }
    }
    if (getGameLogic().notInGameProgress()) return requestTableState();
    onFinishGame(winners, results);
    // A hand that cannot be read is not labelled; the table as the server has it will show it.
    if (!complete) requestTableState();
}

void LiengBitmapTable::onFinishGame(const std::vector<Seat>& winners, const BaseCardSuite& results) {
    GameBitmapTable::onFinishGame();
    cancelTimer();
    animatePotAndMoveTablePotToPlayer(winners);
    animateShowPlayersResult(results);
    finishBetting(winners);
}

// Every group's tag must name an occupied seat, as processFinishGame ensures when it builds the
// list.
void LiengBitmapTable::animateShowPlayersResult(const BaseCardSuite& results) {
    for (int i = 0; i + kHandSize <= results.count(); i += kHandSize) {
        auto* player = getPlayer(results.get(i).tag);
        const LiengCardSuite hand(std::span(results.cards()).subspan(static_cast<std::size_t>(i), kHandSize));
        player->showCardWhenFinishGame(hand);
        const std::string label = labelOf(hand);
        player->setFrameText(label);
        player->setResultText(label);
    }
}

// A sync.

void LiengBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    if (!getGameLogic().notInGameProgress()) {
        LiengTableLogic& logic = getGameLogic();
        logic.setCurrentBet(in.readInt32());
        logic.setTotalBetMoney(in.readInt32());
        logic.setLastRaiser(in.readByte());
        logic.setFirstSeat(in.readByte());
        updateActivePlayerPosition(in.readByte());
        while (in.isReadable()) readSyncedSeat(in);
        startTimer();
    }
    changeButtonState();
}

void LiengBitmapTable::readSyncedSeat(BufferReader& in) {
    const Seat seat = in.readByte();
    const int bet = in.readInt32();
    const bool inRound = in.readByte() == 1;
    // Only my seat's entry carries cards; reading them for another seat would eat into the next
    // entry.
    const LiengCardSuite hand(getGameLogic().itsMe(seat) ? readCards(in, kHandSize) : std::vector<Card>());
    auto* player = getPlayer(seat);
    if (!player) return;
    player->restoreBet(bet, inRound);
    if (player != getMe()) return player->onSyn();
    if (hand.isComplete()) player->onPositionTable0Syn(hand);
}

}  // namespace pelvaro

#include "games/comparison/poker/PokerBitmapTable.h"

#include <algorithm>

#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Money.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "table/widgets/AutoContinue.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr auto kRevealTimer = "reveal";
constexpr float kRevealSeconds = 1;
/// The cards on the table lie in a band of their own across the middle, between the rows of the upper and
/// the lower side seats, drawn this much of the screen's height tall, or down to the least where the window
/// leaves the five less room; the table's pot stands over them, under the top seat's pot, and the banner of
/// the next hand, a little smaller, takes its place once the pots have gone.
constexpr float kCommunityCardHeight = 0.15f;
constexpr float kCommunityCardLeast = 0.1f;
constexpr float kCommunityY = 0.5f;
constexpr float kTablePotY = 0.655f;
constexpr float kBannerY = 0.64f;
constexpr float kBannerScale = 0.75f;
/// Between the community row and a row of a seat, in window heights; the least step of the community row,
/// in card widths, for a corner of each card to stay in sight, and the widest, which leaves a gap.
constexpr float kCommunityGap = 0.02f;
constexpr float kCommunityStepLeast = 0.3f;
constexpr float kCommunityStepMost = 1.08f;
constexpr float kCommunityCards = 5;
/// The cards on the table that are not part of the best hand of the seat just shown.
constexpr Color kOutOfTheHand{140, 140, 140};

bool allValid(const BaseCardSuite& cards) {
    return std::ranges::all_of(cards, &Card::isValid);
}

}  // namespace

void PokerBitmapTable::init() {
    RoundBetGameBitmapTable::init();
    communityRow_ = SingleLineBitmapCardSuite::createWithCardTextureType(CardTexture::Composed);
    communityRow_->setCenter(ui::point(0.5f, kCommunityY));
    communityHeight_ = ui::height(kCommunityCardHeight);
    communityRow_->setCardStep({ui::height(0.1f), 0});
    // The cards of the best hand are chosen in place, not raised out of line.
    communityRow_->allowMultiSelect = true;
    communityRow_->addToParent(*this);
    // The chips stand to the left of the amount.
    setTablePotPoint(ui::point(0.47f, kTablePotY));
    // The banner grows smaller about the middle of the window.
    getAutoContinue().setScale(kBannerScale);
    getAutoContinue().setBannerY(ui::height(0.5f + (kBannerY - 0.5f) / kBannerScale));
}

int PokerBitmapTable::onCustomEvent(const QZEvent& event) {
    if (RoundBetGameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    switch (PokerEvent{event.getType()}) {
        case PokerEvent::Deal: processDealCard(in); break;
        case PokerEvent::CommunityCards: processPickCard(in); break;
        case PokerEvent::Finish: processFinishGame(in); break;
    }
    return 1;
}

void PokerBitmapTable::removeOtherItemsFromTable() {
    RoundBetGameBitmapTable::removeOtherItemsFromTable();
    communityRow_->removeAllCardsFromScreen();
    setGameIconCovered(false);
}

// The deal.

void PokerBitmapTable::processDealCard(BufferReader& in) {
    const Seat firstSeat = in.readByte();
    const PokerCardSuite cards(readCards(in));
    const auto* opener = getPlayer(firstSeat);
    if (!opener || !opener->isReady() || !allValid(cards)) return requestTableState();
    onDealCard(cards, firstSeat);
}

void PokerBitmapTable::onDealCard(const PokerCardSuite& cards, Seat firstSeat) {
    if (!RoundBetGameBitmapTable::onDealCard()) return;
    getGameLogic().updateGameStateWhenDealCard(firstSeat);
    initBigAndSmallBlindBet();
    getGameLogic().setLastRaiser(getGameLogic().getActivePlayerPosition());
    getGameLogic().moveToNextActivePlayer();
    if (auto* me = getMe()) me->setNormalAndBitmapHandCardSuite(cards);
    animateDealCards(PokerBitmapPlayer::kHoleCards);
    getGameLogic().updateGameStatusAfterDealOrPickCard();
    startTimer();
    changeButtonState();
}

void PokerBitmapTable::initBigAndSmallBlindBet() {
    PokerTableLogic& logic = getGameLogic();
    logic.getActivePlayer()->animateStartBet(getTableBetMoney());
    logic.moveToNextActivePlayer();
    logic.getActivePlayer()->animateStartBet(multiplyMoney(2, getTableBetMoney()));
}

// The cards on the table.

void PokerBitmapTable::processPickCard(BufferReader& in) {
    const BaseCardSuite cards(readCards(in));
    if (!allValid(cards)) return requestTableState();
    onPickCard(cards);
}

void PokerBitmapTable::onPickCard(const BaseCardSuite& cards) {
    if (!isValidGameTableWhenReceivePickCard()) return requestTableState();
    PokerTableLogic& logic = getGameLogic();
    logic.updateComunityCards(cards);
    cancelTimer();
    cancelPlayingPlayerFrame();
    animatePotAndUpdateTablePot();
    animatePickCard(cards);
    if (!logic.updateActivePlayerAfterPickCard()) return requestTableState();
    logic.updateGameStatusAfterDealOrPickCard();
    beginTurn();
}

void PokerBitmapTable::animatePickCard(const BaseCardSuite& cards) {
    addCommunityCards(cards);
    communityRow_->animateArrangeCard();
}

void PokerBitmapTable::fitCommunityRow() {
    const float aspect = communityRow_->getCardWidth() / communityRow_->getCardHeight();
    // Between the rows of the seats at the sides, which stand beyond their places: on a narrow window the
    // cards overlap more.
    const Rect middle{0, ui::height(kCommunityY) - ui::height(kCommunityCardHeight) / 2, ui::width(),
                      ui::height(kCommunityCardHeight)};
    float room = ui::width();
    for (const PokerBitmapPlayer* player : getGameLogic().getPlayers()) {
        const ViewPosition position = player->getTablePosition();
        const Rect row = player->getHandRowBox();
        if (position == M6GameBitmapPlayer::kTop || position == M6GameBitmapPlayer::kBottom ||
            !row.intersects(middle))
            continue;
        const float inner = player->isOnTheRight() ? row.x : row.maxX();
        room = std::min(room, 2 * std::abs(inner - ui::width(0.5f)) - ui::height(kCommunityGap));
    }
    // The cards grow smaller rather than overlap, where they can: one raised out of the best hand would
    // stand over its neighbours.
    const float fits = room / (1 + (kCommunityCards - 1) * kCommunityStepMost) / aspect;
    const float height = std::clamp(fits, ui::height(kCommunityCardLeast), ui::height(kCommunityCardHeight));
    for (const auto& view : *communityRow_) view->setScale(view->getScale() * height / communityHeight_);
    communityHeight_ = height;
    const float cardWidth = aspect * height;
    const float step = (room - cardWidth) / (kCommunityCards - 1);
    communityRow_->setCardStep(
        {std::clamp(step, kCommunityStepLeast * cardWidth, kCommunityStepMost * cardWidth), 0});
}

void PokerBitmapTable::addCommunityCards(const BaseCardSuite& cards) {
    // The table's name lies under them.
    if (!cards.empty()) setGameIconCovered(true);
    fitCommunityRow();
    for (const Card& card : cards) {
        const auto view = communityRow_->addCard(card.number, card.suit);
        view->setPosition(ui::center());
        view->setScale(view->getScale() * communityHeight_ / communityRow_->getCardHeight());
    }
}

// The showdown.

void PokerBitmapTable::processFinishGame(BufferReader& in) {
    std::vector<Seat> winners = readWinners(in);
    BaseCardSuite results;
    while (in.isReadable()) {
        const Seat seat = in.readByte();
        const auto cards = readCards(in, PokerBitmapPlayer::kHoleCards);
        const bool shown = getPlayer(seat) && cards.size() == PokerBitmapPlayer::kHoleCards &&
                           std::ranges::all_of(cards, &Card::isValid);
        if (!shown) continue;
        Card first = cards[0];
        first.tag = seat;
        results.add(first);
        results.add(cards[1]);
    }
    if (getGameLogic().notInGameProgress()) return requestTableState();
    onFinishGame(std::move(winners), std::move(results));
}

void PokerBitmapTable::onFinishGame(std::vector<Seat> winners, BaseCardSuite results) {
    GameBitmapTable::onFinishGame();
    revealHold_ = SessionManager::getInstance().holdNetwork();
    cancelTimer();
    // The last bets join the pot in the middle, clear of the hands being shown.
    animatePotAndUpdateTablePot();
    if (!results.empty() && !winners.empty()) moveWinPlayerCardToLastIndex(winners.front(), results);
    results_ = std::move(results);
    winners_ = std::move(winners);
    revealIndex_ = 0;
    schedule(kRevealTimer, kRevealSeconds, [this] { animateCardResult(); });
}

void PokerBitmapTable::moveWinPlayerCardToLastIndex(Seat winner, BaseCardSuite& results) {
    for (int i = 0; i + 1 < results.count(); i += 2) {
        if (results.get(i).tag != winner) continue;
        const Card first = results.get(i);
        const Card second = results.get(i + 1);
        results.removeAt(i + 1);
        results.removeAt(i);
        results.add(first);
        results.add(second);
        return;
    }
}

void PokerBitmapTable::animateCardResult() {
    if (revealIndex_ + 1 >= results_.count()) return finishTask();
    const Card first = results_.get(revealIndex_);
    const Card second = results_.get(revealIndex_ + 1);
    revealIndex_ += 2;
    auto* player = getPlayer(first.tag);
    if (!player) return;  // gone since the finish was read
    player->showCardWhenFinishGame(first, second);
    player->insertCommunityCards(getGameLogic().getComunityCards());
    player->setFrameText(PokerCardSuite::POKER_CARDSUITE_TEXT[player->getListType()]);
    showPokerSuite(player->getBiggestPokerSuite());
}

void PokerBitmapTable::showPokerSuite(const PokerCardSuite& best) {
    // The cards of the best hand stay bright and in line; the rest dim.
    for (const auto& view : *communityRow_) {
        const bool chosen = best.contains(view->getCard());
        view->selectCard(chosen);
        view->setColor(chosen ? colors::kWhite : kOutOfTheHand);
    }
}

void PokerBitmapTable::finishTask() {
    unschedule(kRevealTimer);
    animatePotAndMoveTablePotToPlayer(winners_);
    finishBetting(winners_);
    revealHold_.reset();
}

// A sync.

void PokerBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    if (!getGameLogic().notInGameProgress()) {
        PokerTableLogic& logic = getGameLogic();
        logic.setCurrentBet(in.readInt32());
        logic.setTotalBetMoney(in.readInt32());
        logic.setLastRaiser(in.readByte());
        logic.setFirstSeat(in.readByte());
        updateActivePlayerPosition(in.readByte());
        std::vector<Card> cards = readCountedCards(in);
        std::erase_if(cards, [](const Card& card) { return !card.isValid(); });
        const BaseCardSuite community(std::move(cards));
        logic.updateComunityCards(community);
        animatePickCard(community);
        while (in.isReadable()) readSyncedSeat(in);
        startTimer();
    }
    changeButtonState();
}

void PokerBitmapTable::readSyncedSeat(BufferReader& in) {
    const Seat seat = in.readByte();
    const int bet = in.readInt32();
    const bool inRound = in.readByte() == 1;
    std::vector<Card> hand =
        getGameLogic().itsMe(seat) ? readCards(in, PokerBitmapPlayer::kHoleCards) : std::vector<Card>();
    std::erase_if(hand, [](const Card& card) { return !card.isValid(); });
    auto* player = getPlayer(seat);
    if (!player) return;
    player->restoreBet(bet, inRound);
    if (player == getMe())
        player->onPositionTable0Syn(PokerCardSuite(hand));
    else
        player->onSyn();
}

}  // namespace pelvaro

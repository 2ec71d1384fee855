#include "games/shedding/climbing/ClimbingBitmapTable.h"

#include <algorithm>

#include "core/net/wire/WireCards.h"
#include "core/session/SeatPoints.h"
#include "core/session/SessionManager.h"
#include "engine/Audio.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "table/widgets/AutoContinue.h"

namespace pelvaro {
namespace {

/// In window heights, from the bottom.
constexpr float kMiddleRowY = 0.5f;
/// The longest play that stays in the middle when the hand ends on it: a longer one would leave the side
/// seats no room for what they kept.
constexpr int kLongestLastPlay = 5;
constexpr float kBannerY = 0.365f;
/// In window widths: the step of a row that fits.
constexpr float kMiddleStep = 1.0f / 20;
/// In window heights: what a long row keeps clear of the side seats' places.
constexpr float kMiddleSideGap = 0.012f;

}  // namespace

void ClimbingBitmapTable::init() {
    M4GameBitmapTable::init();
    const auto [w, h] = windowSize();
    // The middle of the felt, low enough to leave room for the cards that the top seat shows when the hand
    // ends; the banner of the next hand and the game's title, which it covers, go below it, under the cards
    // that the side seats show.
    middleRow_ = SingleLineBitmapCardSuite::createWithCardTextureType(CardTexture::Whole);
    middleRow_->setCenter({0.5f * w, kMiddleRowY * h});
    middleRow_->setCardStep({kMiddleStep * w, 0});
    middleRow_->addToParent(*this);
    getAutoContinue().setBannerY(kBannerY * h);
    getAutoContinue().setCoveredY(kBannerY * h);
}

void ClimbingBitmapTable::removePlayerFromTable(Seat seat) {
    M4GameBitmapTable::removePlayerFromTable(seat);
    getGameLogic().forgetDiscarder(seat);
}

bool ClimbingBitmapTable::needConfirmWhenLeaveGame() const {
    return getMe() && !getMe()->isFinishGame() && M4GameBitmapTable::needConfirmWhenLeaveGame();
}

std::optional<BaseCardSuite> ClimbingBitmapTable::readSet(BufferReader& in) const {
    const std::vector<Card> cards = readCards(in);
    if (std::ssize(cards) > getGameLogic().rules().handSize() || !std::ranges::all_of(cards, &Card::isValid))
        return std::nullopt;
    return getGameLogic().rules().ordered(cards);
}

BaseCardSuite ClimbingBitmapTable::readSyncedSet(BufferReader& in) {
    std::vector<Card> cards = readCountedCards(in);
    std::erase_if(cards, [](const Card& card) { return !card.isValid(); });
    return BaseCardSuite(std::move(cards));
}

bool ClimbingBitmapTable::beginDeal(Seat firstSeat) {
    if (!onDealCard()) return false;
    resetTurn();
    getGameLogic().updateGameStateWhenDealCard(firstSeat);
    return true;
}

void ClimbingBitmapTable::takeMyHand(const BaseCardSuite& cards) {
    if (!getMe()) return;
    getMe()->animateDealCard(cards);
    getMe()->allowControlHandCards(this);
}

bool ClimbingBitmapTable::isValidGameTableWhenReceiveDiscard(const BaseCardSuite& cards) const {
    const auto isMine = [this](const Card& card) { return getMe()->getHandListCard().contains(card); };
    return getActivePlayer() && (!isMyTurn() || std::ranges::all_of(cards, isMine));
}

void ClimbingBitmapTable::showDiscard(const BaseCardSuite& cards) {
    removeCurrentDiscardList();
    animateDiscard(*getActivePlayer(), cards);
    // Last, since a moving card silences every other effect.
    if (getGameLogic().rules().isCutter(cards)) Audio::getInstance().playEffect("laught.wav");
}

void ClimbingBitmapTable::animateDiscard(ClimbingBitmapPlayer& player, const BaseCardSuite& cards) {
    if (&player == getMe()) {
        SingleLineBitmapCardSuite& hand = player.getHandRow();
        for (const Card& card : cards) {
            const auto held = hand.findCard(card.number, card.suit);
            if (!held) continue;
            middleRow_->addCard(card.number, card.suit)->setPosition(held->getPosition());
            hand.removeCardFromScreen(card.number, card.suit);
        }
        hand.animateArrangeCard();
        player.removeFromHandCardSuite(cards);
    } else {
        middleRow_->addCards(cards, player.getPosition());
    }
    fitMiddleRow();
    middleRow_->synchronizeAnimateArrangeCard();
}

void ClimbingBitmapTable::animateSynDiscardCard(Seat seat) {
    const Vec2 from = getPlayer(seat) ? getPlayer(seat)->getPosition() : middleRow_->getCenter();
    middleRow_->addCards(getGameLogic().turn().currentSet, from);
    fitMiddleRow();
    middleRow_->animateArrangeCard();
}

void ClimbingBitmapTable::fitMiddleRow() {
    SingleLineBitmapCardSuite& middle = *middleRow_;
    const auto [w, h] = windowSize();
    float step = kMiddleStep * w;
    // Every seat is as wide as any other, and the side seats stand where they do whether taken or not, so
    // that a row stays clear of a player who sits down beside it.
    const auto players = getGameLogic().getPlayers();
    if (middle.count() > 1 && !players.empty()) {
        const GameBitmapPlayer& seat = *players.front();
        const float sideSeat = getPlayerPointInGameFor4Players(M4GameBitmapPlayer::kLeft).x;
        const float reach =
            0.5f * w - sideSeat - seat.getWidth() / 2 - seat.getPlacesReach() - kMiddleSideGap * h;
        const auto steps = static_cast<float>(middle.count() - 1);
        step = std::min(step, (2 * reach - middle.getCardWidth()) / steps);
    }
    middle.setCardStep({step, 0});
}

void ClimbingBitmapTable::removeCurrentDiscardList() {
    middleRow_->removeAllCardsFromScreen();
}

void ClimbingBitmapTable::showWinningHand(ClimbingBitmapPlayer& winner, const BaseCardSuite& cards) {
    if (&winner != getMe() || winner.getHandRow().empty()) showKeptCards(winner, cards);
}

void ClimbingBitmapTable::returnLongLastPlay() {
    auto* player = getPlayer(getGameLogic().turn().lastDiscarder);
    if (!player || !player->isFinishGame() || middleRow_->count() <= kLongestLastPlay) return;
    const BaseCardSuite play = middleRow_->getCardSuite();
    removeCurrentDiscardList();
    showWinningHand(*player, play);
}

void ClimbingBitmapTable::returnMeWhenMyRowIsEmpty() {
    if (getMe() && getMe()->getHandRow().empty()) getMe()->repositionTablePosition0WhenGameNotInProgress();
}

void ClimbingBitmapTable::showKeptCards(ClimbingBitmapPlayer& player, const BaseCardSuite& cards) const {
    if (cards.empty()) return;  // nor lay out again what the seat shows already
    // An empty middle, as after an instant win, leaves its room to the side seats' lines, which still end
    // a gap short of it and so of one another.
    const SingleLineBitmapCardSuite& middle = *middleRow_;
    if (middle.empty()) return player.showKeptCards(cards, 0);
    const auto steps = static_cast<float>(middle.count() - 1);
    player.showKeptCards(cards, (middle.getCardWidth() + std::abs(middle.cardStepX) * steps) / 2);
}

void ClimbingBitmapTable::clearLeaveTurnSprite() {
    for (auto* player : getGameLogic().getReadyPlayers()) player->resetTurn();
}

void ClimbingBitmapTable::resetTurn() {
    clearLeaveTurnSprite();
    processSlash();
    getGameLogic().updateStateWhenResetTurn();
}

void ClimbingBitmapTable::processSlash() {
    if (getGameLogic().processSlash()) showAlertMoneyBaseOnCurrentChangeCash("Bị chặt", "Chặt");
}

void ClimbingBitmapTable::updateNextActivePlayer() {
    if (!getGameLogic().updateNextActivePlayer()) abandonTable();
}

void ClimbingBitmapTable::showTurnButtons() {
    if (!isMyTurn()) return getControlBar().invisibleAllButton();
    const bool offersHint = !isNewTurn() && getGameLogic().canBeatTable();
    if (offersHint) createAutoChooseButton(ButtonSlot::kInnerLeft);
    createDiscardButton(offersHint ? ButtonSlot::kOuterLeft : ButtonSlot::kInnerLeft);
    if (!isNewTurn()) createLeaveTurnButton(ButtonSlot::kInnerRight);
    getControlBar().showBottomButton(offersHint ? 2 : 1, isNewTurn() ? 0 : 1);
}

void ClimbingBitmapTable::createDiscardButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Đánh bài", [this] { discard(); });
}

void ClimbingBitmapTable::createLeaveTurnButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Bỏ lượt", [this] { leaveTurn(); });
}

void ClimbingBitmapTable::createAutoChooseButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Chọn nhanh", [this] { autoChoose(); });
}

void ClimbingBitmapTable::discard() {
    if (!getMe()) return;
    const ClimbingTableLogic& logic = getGameLogic();
    const BaseCardSuite selected = logic.rules().ordered(getMe()->findSelectedCards());
    // A hand that is one set can be led without choosing it.
    const BaseCardSuite& play = selected.empty() && isNewTurn() ? getMe()->getHandListCard() : selected;
    if (logic.ableToDiscard(play)) return SessionManager::getInstance().discard(play);
    showRefusal(selected.empty() ? "Bạn chưa chọn lá bài nào" : "Bài đánh không hợp lệ");
}

void ClimbingBitmapTable::leaveTurn() {
    SessionManager::getInstance().discard(BaseCardSuite());
}

void ClimbingBitmapTable::autoChoose() {
    if (getMe()) getMe()->selectBitmapCard(getGameLogic().autoChoose());
}

bool ClimbingBitmapTable::touchEnded(TouchableBitmapCard& card) {
    if (card.isSelected() || !getMe()) return true;
    BaseCardSuite hint = getGameLogic().autoChoose(card.getCard());
    if (hint.empty()) return true;
    hint.remove(card.getCard());  // the tap itself goes on to select it
    getMe()->selectBitmapCard(hint);
    return true;
}

}  // namespace pelvaro

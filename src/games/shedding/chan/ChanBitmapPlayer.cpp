#include "games/shedding/chan/ChanBitmapPlayer.h"

#include <cmath>

#include "games/shedding/chan/rules/ChanCardSuite.h"

namespace pelvaro {
namespace {

constexpr int kFaultMarkZ = 5;

std::vector<ChanCard> deckCards(std::span<const ChanCard> cards) {
    std::vector<ChanCard> valid;
    std::ranges::copy_if(cards, std::back_inserter(valid), &ChanCardSuite::isValid);
    return valid;
}

}  // namespace

ChanBitmapPlayer::ChanBitmapPlayer(const GamePlayer& player)
    : M4GameBitmapPlayer(player),
      tableRow_(SingleChanBitmapCardSuite::create()),
      chanRow_(DoubleChanBitmapCardSuite::create()),
      handRow_(RoundChanBitmapCardSuite::create()) {
    const Size seat = getContentSize();
    faultMark_ = add(Sprite::create("danh_sai.png"))
                     .fitWidth(0.5f * seat.width)
                     .at(seat.width / 2, seat.height / 2)
                     .z(kFaultMarkZ)
                     .hidden();
}

void ChanBitmapPlayer::addToTable(Node& table) {
    M4GameBitmapPlayer::addToTable(table);
    tableRow_->addToParent(table);
    chanRow_->addToParent(table);
    handRow_->addToParent(table);
}

void ChanBitmapPlayer::removeFromTable() {
    M4GameBitmapPlayer::removeFromTable();
    removeAllCardSuite();
}

void ChanBitmapPlayer::prepareANewGame() {
    M4GameBitmapPlayer::prepareANewGame();
    setFault(false);
}

void ChanBitmapPlayer::removePlayerItems() {
    M4GameBitmapPlayer::removePlayerItems();
    removeAllCardSuite();
}

void ChanBitmapPlayer::removeAllCardSuite() {
    removeAllHandBitmapCardSuite();
    removeAllTableBitmapCardSuite();
    removeAllChanBitmapCardSuite();
}

void ChanBitmapPlayer::setFault(bool fault) {
    fault_ = fault;
    faultMark_->setVisible(fault);
    setAvatarVisible(!fault);
}

bool ChanBitmapPlayer::canChiu(ChanCard card) const {
    return pelvaro::canChiu(getHandCards(), card);
}

void ChanBitmapPlayer::allowControlHandCards() {
    handRow_->setTouchToSelect(true);
    handRow_->setSelectedChange(ChanBitmapCard::getWidth());
    handRow_->setAllowTouch(true);
}

void ChanBitmapPlayer::arrangeHand() {
    handRow_->sortCardsByChansAndCa();
    handRow_->animateArrangeCard();
}

void ChanBitmapPlayer::animateDealCard(std::span<const ChanCard> cards) {
    repositionTablePosition0WhenGameInProgress();
    for (const ChanCard card : deckCards(cards)) handRow_->addCard(card, handRow_->anchor);
    arrangeHand();
}

void ChanBitmapPlayer::synOtherInfor(std::span<const ChanCard> tableCards,
                                     std::span<const ChanCard> chanCards) {
    for (const ChanCard card : deckCards(tableCards)) tableRow_->addCard(card, getPosition());
    tableRow_->animateArrangeCard();
    for (const ChanCard card : deckCards(chanCards)) chanRow_->addCard(card, getPosition());
    chanRow_->animateArrangeCard();
}

void ChanBitmapPlayer::synMyInfor(std::span<const ChanCard> tableCards, std::span<const ChanCard> chanCards,
                                  std::span<const ChanCard> hand) {
    repositionTablePosition0WhenGameInProgress();
    synOtherInfor(tableCards, chanCards);
    for (const ChanCard card : deckCards(hand)) handRow_->addCard(card, handRow_->anchor);
    arrangeHand();
}

void ChanBitmapPlayer::layRows(Vec2 tableAnchor, bool tableCentred, float tableStep, int perRow, int tableZ,
                               Vec2 chanAnchor, float chanStep, int chanZ) {
    const float w = ChanBitmapCard::getWidth();
    tableRow_->anchor = tableAnchor;
    tableRow_->centred = tableCentred;
    tableRow_->columnStep = tableStep;
    tableRow_->rowStep = 1.2f * w;
    tableRow_->cardsPerRow = std::max(1, perRow);
    tableRow_->zIndex = tableZ;
    chanRow_->anchor = chanAnchor;
    chanRow_->centred = false;
    chanRow_->columnStep = chanStep;
    chanRow_->rowStep = 1.2f * w;
    chanRow_->zIndex = chanZ;
}

void ChanBitmapPlayer::setPosition0() {
    M4GameBitmapPlayer::setPosition0();
    const auto [W, H] = windowSize();
    const float w = ChanBitmapCard::getWidth();
    const float h = ChanBitmapCard::getHeight();
    const int perRow = static_cast<int>(std::floor((0.5f * W - 1.3f * h) / (0.9f * w)));
    layRows({0.5f * W + 1.2f * h, 0.8f * h}, false, 0.9f * w, perRow, 40, {0.5f * W - 1.2f * h, 0.8f * h},
            -0.9f * w, 40);
    handRow_->anchor = {0.5f * W, 0.7f * h};
    handRow_->zIndex = 60;
    setAlertPoint(handRow_->anchor);
}

void ChanBitmapPlayer::setPosition1() {
    M4GameBitmapPlayer::setPosition1();
    const auto [W, H] = windowSize();
    const float w = ChanBitmapCard::getWidth();
    const float h = ChanBitmapCard::getHeight();
    const Vec2 seat = getPosition();
    layRows({seat.x - 3 * w, seat.y}, true, -0.9f * w, 8, 30, {W - 0.5f * w, seat.y + 0.8f * h}, -0.9f * w,
            20);
    setAlertPoint(seat);
}

void ChanBitmapPlayer::setPosition2() {
    M4GameBitmapPlayer::setPosition2();
    const auto [W, H] = windowSize();
    const float w = ChanBitmapCard::getWidth();
    const float h = ChanBitmapCard::getHeight();
    const Vec2 seat = getPosition();
    const int perRow = static_cast<int>(std::floor((W - getWidth()) * 0.5f / w));
    layRows({seat.x - 0.8f * getWidth(), H - 0.6f * h}, false, -0.9f * w, perRow, 10,
            {seat.x + 0.8f * getWidth(), H - 0.5f * h}, 0.9f * w, 10);
    // From the seat itself the alerts would float off the window, and the notice that hangs from the top edge
    // would hide them: they rise from under the notice instead.
    setAlertPoint({seat.x, 0.55f * H});
}

void ChanBitmapPlayer::setPosition3() {
    M4GameBitmapPlayer::setPosition3();
    const float w = ChanBitmapCard::getWidth();
    const float h = ChanBitmapCard::getHeight();
    const Vec2 seat = getPosition();
    layRows({seat.x + 3 * w, seat.y}, true, 0.9f * w, 8, 30, {0.5f * w, seat.y + 0.8f * h}, 0.9f * w, 20);
    setAlertPoint(seat);
}

}  // namespace pelvaro

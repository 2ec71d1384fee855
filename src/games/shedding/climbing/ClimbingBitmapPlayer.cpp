#include "games/shedding/climbing/ClimbingBitmapPlayer.h"

#include <algorithm>

#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {
namespace {

constexpr int kPassMarkZ = 300;
constexpr float kHandMargin = 0.025f;
/// A column of shown cards beside a side seat: how far from the seat in seat widths, the height of its middle
/// and the most that its first and last cards lie apart, in window heights.
constexpr float kColumnAside = 0.85f;
constexpr float kColumnY = 0.6f;
constexpr float kColumnSpread = 0.375f;

}  // namespace

ClimbingBitmapPlayer::ClimbingBitmapPlayer(const GamePlayer& player, int handSize)
    : M4GameBitmapPlayer(player),
      handSize_(handSize),
      cardsCount_(handSize),
      passMark_(place(Sprite::create("lostturn.png")).fitHeight(0.5f * getHeight()).z(kPassMarkZ).hidden()) {}

void ClimbingBitmapPlayer::addToTable(Node& table) {
    M4GameBitmapPlayer::addToTable(table);
    table.addChild(passMark_);
}

void ClimbingBitmapPlayer::removeFromTable() {
    M4GameBitmapPlayer::removeFromTable();
    passMark_->removeFromParent();
}

void ClimbingBitmapPlayer::prepareANewGame() {
    M4GameBitmapPlayer::prepareANewGame();
    resetTurn();
}

void ClimbingBitmapPlayer::removeFromHandCardSuite(const BaseCardSuite& cards) {
    BaseCardSuite hand = getHand();
    for (const Card& card : cards) hand.remove(card);
    setHand(std::move(hand));
}

void ClimbingBitmapPlayer::leaveTurn() {
    place(passMark_).at(getPosition()).visible(true);
}

void ClimbingBitmapPlayer::resetTurn() {
    passMark_->setVisible(false);
}

void ClimbingBitmapPlayer::animateDealCard(const BaseCardSuite& cards) {
    setNormalAndBitmapHandCardSuite(cards);
    getHandRow().setFaceState(FaceState::Up);
    getHandRow().animateArrangeCard();
    passMark_->setPosition(getPosition());  // the seat has just stepped aside
}

void ClimbingBitmapPlayer::allowControlHandCards(ICardEventListener* listener) {
    SingleLineBitmapCardSuite& row = getHandRow();
    row.setAllowTouch(true);
    row.setTouchToMove(true);
    row.setTouchToSelect(true);
    row.setSelectedChange(0, 0.2f * getHeight());
    row.allowMultiSelect = true;
    row.setView(listener);
}

void ClimbingBitmapPlayer::dontAllowControlHandCards() {
    getHandRow().setAllowTouch(false);
}

void ClimbingBitmapPlayer::selectBitmapCard(const BaseCardSuite& cards) {
    for (const auto& view : getHandRow()) view->selectCard(cards.contains(view->getCard()));
}

BaseCardSuite ClimbingBitmapPlayer::findSelectedCards() const {
    return getHandRow().getSelectedCards();
}

void ClimbingBitmapPlayer::setPosition0() {
    M4GameBitmapPlayer::setPosition0();
    const auto [w, h] = windowSize();
    getHandRow().setCenter({(w + getWidth()) / 2, 0.2f * h});
    // A full hand reaches from the seat to the edge of the window, and no further.
    const float room = w - getWidth() - getHandRow().getCardWidth() - kHandMargin * h;
    const auto cards = static_cast<float>(handSize_);
    getHandRow().setCardStep({std::min((w - getWidth()) / cards, room / (cards - 1)), 0});
    setSplashPoint({0.5f * w, 0.2f * h});
}

void ClimbingBitmapPlayer::setPosition1() {
    M4GameBitmapPlayer::setPosition1();
    layRowOnSeat({});
}

void ClimbingBitmapPlayer::setPosition2() {
    M4GameBitmapPlayer::setPosition2();
    layRowOnSeat({});
}

void ClimbingBitmapPlayer::setPosition3() {
    M4GameBitmapPlayer::setPosition3();
    layRowOnSeat({});
}

std::pair<Vec2, float> ClimbingBitmapPlayer::besideSideSeat(int cards, float step) const {
    const auto [w, h] = windowSize();
    const float toMiddle = getTablePosition() == kRight ? -1.0f : 1.0f;
    const Vec2 middle{getPosition().x + toMiddle * kColumnAside * getWidth(), kColumnY * h};
    return {middle, std::min(step, kColumnSpread * h / static_cast<float>(std::max(1, cards - 1)))};
}

void ClimbingBitmapPlayer::layRowOnSeat(Vec2 step) {
    getHandRow().setCenter(getPosition());
    getHandRow().setCardStep(step);
}

}  // namespace pelvaro

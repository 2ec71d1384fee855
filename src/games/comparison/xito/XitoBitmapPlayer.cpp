/*
 * Keeps a seat's card row in step with what is known of its hand. A hand goes from two dealt cards
 * through the flip of one and the picked cards to the reveal of the hidden one, which joins the
 * visible suite so that the whole hand can be ranked. Whether the seat has shown its card decides
 * how my row is laid out, so that flag is set before the row is laid again.
 */
#include "games/comparison/xito/XitoBitmapPlayer.h"

#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr Color kHiddenTint{190, 190, 190};
/// Before my choice, my two cards lie wide apart.
constexpr int kDealtCards = 2;

}  // namespace

void XitoBitmapPlayer::simulateMyFaceUpCard(TouchableBitmapCard& view) {
    view.setColor(colors::kWhite);
}

void XitoBitmapPlayer::simulateMyFaceDownCard(TouchableBitmapCard& view) {
    view.setColor(kHiddenTint);
}

float XitoBitmapPlayer::handRowStep() const {
    return isMine() && !shown_ ? wideCardStep() : narrowCardStep();
}

int XitoBitmapPlayer::handRowCards() const {
    return isMine() && !shown_ ? kDealtCards : XitoCardSuite::kHandSize;
}

void XitoBitmapPlayer::prepareANewGame() {
    RoundBetGameBitmapPlayer::prepareANewGame();
    // Cleared before the row is laid out below, so that my seat gets its wide two-card layout
    // back.
    shown_ = false;
    visible_.clear();
    layHandRowBeside();
}

void XitoBitmapPlayer::animateForfeit() {
    RoundBetGameBitmapPlayer::animateForfeit();
    getHandRow().setFaceState(FaceState::Down);
}

void XitoBitmapPlayer::allowControlHandCards(ICardEventListener* listener) {
    getHandRow().setAllowTouch(true);
    getHandRow().setView(listener);
}

bool XitoBitmapPlayer::flipMyCard(const Card& card) {
    // The card is taken out of a copy, so when the row or the hand lacks it the method answers
    // false with the seat unchanged.
    BaseCardSuite hidden = getHand();
    const auto view = getHandRow().findCard(card.number, card.suit);
    if (!view || !hidden.remove(card)) return false;
    shown_ = true;
    setHand(std::move(hidden));
    simulateMyFaceUpCard(*view);
    visible_ = XitoCardSuite(std::vector{card});
    // The hidden card first, as at every other seat.
    getHandRow().moveCard(getHandRow().indexOf(*view), getHandRow().count() - 1);
    layHandRowBeside();
    getHandRow().animateArrangeCard();
    return true;
}

void XitoBitmapPlayer::flipCard(const Card& card) {
    shown_ = true;
    fillHandRow(kDealtCards);
    // Index 1 is the card shown and index 0 stays hidden, the place where opponentShowCard later
    // puts the last card.
    const auto view = getHandRow().get(1);
    view->setValue(card.number, card.suit);
    if (view->getFaceState() == FaceState::Down) view->animateReverseFace();
    visible_ = XitoCardSuite(std::vector{card});
}

void XitoBitmapPlayer::pickCard(const Card& card) {
    visible_.addCardInOrder(card);
    place(getHandRow().addCard(card.number, card.suit)).at(ui::center());
}

void XitoBitmapPlayer::opponentShowCard(const Card& card) {
    // With the hidden card added, the visible suite holds the seat's full hand for the final
    // ranking.
    visible_.addCardInOrder(card);
    fillHandRow(1);
    const auto view = getHandRow().get(0);
    view->setValue(card.number, card.suit);
    if (view->getFaceState() == FaceState::Down) view->animateReverseFace();
}

void XitoBitmapPlayer::showMyHiddenCard(const Card& card) {
    visible_.addCardInOrder(card);
    if (const auto view = getHandRow().findCard(card.number, card.suit)) simulateMyFaceUpCard(*view);
}

void XitoBitmapPlayer::onPositionTable0Syn(const XitoCardSuite& hidden, const XitoCardSuite& visible) {
    setHand(hidden);
    visible_ = visible;
    shown_ = !visible.empty();
    SingleLineBitmapCardSuite& row = getHandRow();
    // A seat that is out of the round gets its cards back face down, and its hidden cards are not
    // tinted.
    const FaceState face = isInRound() ? FaceState::Up : FaceState::Down;
    for (const Card& card : hidden) {
        const auto view = row.addCard(card.number, card.suit);
        view->setFaceState(face);
        if (isInRound()) simulateMyFaceDownCard(*view);
    }
    for (const Card& card : visible) row.addCard(card.number, card.suit)->setFaceState(face);
    layHandRowBeside();
    row.arrangeCard();
}

void XitoBitmapPlayer::onSyn(const XitoCardSuite& visible) {
    visible_ = visible;
    shown_ = !visible.empty();
    SingleLineBitmapCardSuite& row = getHandRow();
    // The unknown cards go in before the visible ones to keep the hidden part at the front: two of
    // them before the choice, one after it.
    fillHandRow(visible.empty() ? kDealtCards : 1);
    for (const Card& card : visible)
        row.addCard(card.number, card.suit)->setFaceState(isInRound() ? FaceState::Up : FaceState::Down);
    row.arrangeCard();
}

}  // namespace pelvaro

#include "games/shedding/climbing/ClimbingBitmapPlayer.h"

#include <algorithm>

#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kPassMarkZ = 300;
/// The cards that a seat shows when the hand ends lie over a long play left in the middle, under the
/// splashes.
constexpr int kShownZ = 100;
constexpr float kHandMargin = 0.025f;
/// The cards that a seat shows when the hand ends: their size against a hand's; in window heights, how far
/// apart two cards of a line and two lines lie, and their gap from the plate or, beside a side seat, from
/// its places, where its amounts and its ribbon stand.
constexpr float kShownScale = 0.7f;
constexpr float kShownStep = 0.042f;
constexpr float kShownClosestStep = 0.034f;
constexpr float kShownLineStep = 0.06f;
constexpr float kShownGap = 0.012f;
/// A side seat lays more cards than this in two lines, to keep them out of the middle, and in three lines
/// where two would reach it; three lines lie closer, of smaller cards, to stay clear of the top seat's
/// cards, and still leave each card's rank and suit in sight above the line in front of it.
constexpr int kLongestSideLine = 7;
constexpr int kMostSideLines = 3;
constexpr float kShownTightLineStep = 0.056f;
constexpr float kShownTightScale = 0.64f;
/// The smallest that a side seat's cards are made to keep short of a long play, against a hand's.
constexpr float kShownSmallestScale = 0.4f;

}  // namespace

ClimbingBitmapPlayer::ClimbingBitmapPlayer(const GamePlayer& player, int handSize)
    : M4GameBitmapPlayer(player),
      handSize_(handSize),
      cardsCount_(handSize),
      passMark_(place(Sprite::create("lostturn.png")).fitHeight(0.5f * getHeight()).z(kPassMarkZ).hidden()),
      shownRow_(MultiLineBitmapCardSuite::createWithCardTextureType(CardTexture::Whole)) {
    shownRow_->zIndex = kShownZ;
}

void ClimbingBitmapPlayer::addToTable(Node& table) {
    M4GameBitmapPlayer::addToTable(table);
    table.addChild(passMark_);
    shownRow_->addToParent(table);
}

void ClimbingBitmapPlayer::removeFromTable() {
    M4GameBitmapPlayer::removeFromTable();
    passMark_->removeFromParent();
}

void ClimbingBitmapPlayer::prepareANewGame() {
    M4GameBitmapPlayer::prepareANewGame();
    resetTurn();
}

void ClimbingBitmapPlayer::removePlayerItems() {
    M4GameBitmapPlayer::removePlayerItems();
    shownRow_->removeAllCardsFromScreen();
}

bool ClimbingBitmapPlayer::holdsCard(const Node& card) const {
    return M4GameBitmapPlayer::holdsCard(card) || shownRow_->holds(card);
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
    // A full hand reaches from my places beside the seat to the edge of the window, and no further.
    const float lead = getWidth() + getPlacesReach();
    getHandRow().setCenter({(w + lead) / 2, 0.2f * h});
    const float room = w - lead - getHandRow().getCardWidth() - kHandMargin * h;
    const auto cards = static_cast<float>(handSize_);
    getHandRow().setCardStep({std::min((w - lead) / cards, room / (cards - 1)), 0});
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

void ClimbingBitmapPlayer::showKeptCards(const BaseCardSuite& cards, float middleReach) {
    if (getTablePosition() == kBottom) {
        getHandRow().addCards(cards, getPosition());
        getHandRow().animateArrangeCard();
        return;
    }
    MultiLineBitmapCardSuite& row = *shownRow_;
    const bool sideways = getTablePosition() != kTop;
    const float gap = ui::height(kShownGap) + (sideways ? getPlacesReach() : 0);
    // A side seat's lines end short of the play left in the middle: they close up as far as their corners
    // stay legible, beyond that take one more line, and beyond three lines grow smaller, closest step and
    // all, down to the smallest cards that still read.
    const float room = std::abs(getPosition().x - ui::center().x) - getWidth() / 2 - gap - middleReach -
                       ui::height(kShownGap);
    const auto lineLength = [&](int lines) { return (cards.count() + lines - 1) / lines; };
    float scale = kShownScale;
    const auto stepToFit = [&](int lines) {
        const int length = lineLength(lines);
        return length > 1 ? (room - scale * row.getCardWidth()) / static_cast<float>(length - 1)
                          : ui::height(kShownStep);
    };
    int lines = 1;
    float step = ui::height(kShownStep);
    if (sideways) {
        lines = cards.count() > kLongestSideLine ? 2 : 1;
        while (lines < kMostSideLines && stepToFit(lines) < ui::height(kShownClosestStep)) ++lines;
        if (lines > 2) scale = kShownTightScale;
        if (stepToFit(lines) < ui::height(kShownClosestStep)) {
            // The line at its closest, with its cards and steps in proportion, just fills the room.
            const float closest = row.getCardWidth() + ui::height(kShownClosestStep) / kShownScale *
                                                           static_cast<float>(lineLength(lines) - 1);
            scale = std::max(kShownSmallestScale, std::min(scale, room / closest));
        }
        step = std::min(ui::height(kShownStep), stepToFit(lines));
        step = std::max(step, scale / kShownScale * ui::height(kShownClosestStep));
    }
    const float shrink = scale / kShownScale;
    const float cardWidth = scale * row.getCardWidth();
    const float lineStep = shrink * ui::height(lines > 2 ? kShownTightLineStep : kShownLineStep);
    const float reach = cardWidth + step * static_cast<float>(lineLength(lines) - 1);
    const float depth = scale * row.getCardHeight() + lineStep * static_cast<float>(lines - 1);
    // The end of the longest line, or the top of the block, keeps a gap from the plate.
    Vec2 middle = getPosition();
    switch (getTablePosition()) {
        case kRight: middle.x -= getWidth() / 2 + gap + reach / 2; break;
        case kLeft: middle.x += getWidth() / 2 + gap + reach / 2; break;
        default: middle.y -= getHeight() / 2 + gap + depth / 2; break;
    }
    row.setCenter(middle);
    row.setCardStep({step, 0});
    row.setLineStep({0, lineStep});
    // Each line starts where its share of the cards does, so that the last lines are the longer.
    int line = 0;
    for (int i = 0; i < cards.count(); ++i) {
        const Card& card = cards.get(i);
        const bool newLine = line + 1 < lines && i == (line + 1) * cards.count() / lines;
        if (newLine) ++line;
        const auto view =
            newLine ? row.addCardInNewLine(card.number, card.suit) : row.addCard(card.number, card.suit);
        view->setScale(scale * view->getScale());
        view->setPosition(getPosition());
    }
    row.animateArrangeCard();
}

void ClimbingBitmapPlayer::layRowOnSeat(Vec2 step) {
    getHandRow().setCenter(getPosition());
    getHandRow().setCardStep(step);
}

}  // namespace pelvaro

#include "games/shedding/phom/PhomBitmapPlayer.h"

#include <algorithm>

#include "core/session/model/Format.h"
#include "games/shedding/phom/PhomCardRows.h"
#include "table/GameBitmapTable.h"

namespace pelvaro {
namespace {

constexpr float kHandMargin = 0.025f;
/// Of a hand's card: the size of the cards in the rows on the table.
constexpr float kSmallCard = 0.75f;
/// Of a hand's card: the size of the cards of the other seats, whose rows share the table: small enough that
/// a seat's stack of rows fits its area.
constexpr float kOtherCard = 0.57f;
/// In the height of a row's card: how far apart the cards of a row lie, those of a hand row that another seat
/// shows, and the meld lines, which leave each card's rank and suit in sight above the line in front of it.
constexpr float kRowStep = 0.3f;
constexpr float kShownHandStep = 0.22f;
constexpr float kLineStep = 0.4f;
/// In the height of a row's card: how far apart the meld lines of a whole hand shown by ù may lie, over the
/// room of its empty hand row.
constexpr float kSpreadLineStep = 0.5f;
/// In the height of a row's card: the strip of the discards that the melds leave uncovered, and of the last
/// meld line that the hand row leaves.
constexpr float kDiscardsAbove = 0.38f;
constexpr float kHandBelow = 0.35f;
/// In window heights: the top of the other seats' areas, just under the top seat.
constexpr float kAreaTop = 0.765f;
/// In window widths: the width of a side seat's area and of the top seat's, between them.
constexpr float kSideWidth = 0.23f;
constexpr float kMiddleWidth = 0.19f;
/// In seat widths: the gap between the top seat and its discards.
constexpr float kSplashClear = 0.3f;
/// In window heights: the gap between a side seat's places and its area, and between areas.
constexpr float kAreaGap = 0.012f;
/// In seat heights: how far the top seat's discards come down from its middle, off the rail as far as the
/// other areas under them allow.
constexpr float kTopDiscardsDrop = 0.2f;
/// In window heights: the gap between my discards and my hand under them.
constexpr float kOwnDiscardsGap = 0.01f;
/// In window heights: the middle of my hand row.
constexpr float kOwnHandY = 0.2f;

}  // namespace

PhomBitmapPlayer::PhomBitmapPlayer(const GamePlayer& player)
    : M4GameBitmapPlayer(player),
      discardRow_(make<SmallCardRow<SingleLineBitmapCardSuite>>(CardTexture::Whole)),
      meldRows_(make<SmallCardRow<MultiLineBitmapCardSuite>>(CardTexture::Whole)) {
    discardRow_->cardScale = meldRows_->cardScale = kSmallCard;
}

float PhomBitmapPlayer::smallCardHeight() const {
    return rowScale_ * cardHeight();
}

float PhomBitmapPlayer::smallCardWidth() const {
    return rowScale_ * cardWidth();
}

void PhomBitmapPlayer::setRowScale(float scale, float rowRoom) {
    rowScale_ = discardRow_->cardScale = meldRows_->cardScale = scale;
    rowRoom_ = rowRoom;
}

// Another seat's hand row closes up to stay in its area, however many cards it shows.
void PhomBitmapPlayer::fitHandCards() {
    if (getTablePosition() == kBottom) return;
    SingleLineBitmapCardSuite& row = getHandRow();
    for (const auto& view : row) scaleCard(*view, rowScale_);
    const float widest = kShownHandStep * smallCardHeight();
    const int gaps = std::max(1, row.count() - 1);
    row.setCardStep({std::min(widest, (rowRoom_ - smallCardWidth()) / static_cast<float>(gaps)), 0});
}

// Another seat's meld lines close up, as its hand row does, when one grows longer than its area.
void PhomBitmapPlayer::fitMeldCards() {
    if (getTablePosition() == kBottom) return;
    int longest = 1;
    for (int line = 0; line <= meldRows_->getCurrentLine(); ++line) {
        const auto inLine = [line](const auto& view) { return view->getTag() == line; };
        longest = std::max(longest, static_cast<int>(std::ranges::count_if(*meldRows_, inLine)));
    }
    const float widest = kRowStep * smallCardHeight();
    const float fits = longest > 1 ? (rowRoom_ - smallCardWidth()) / static_cast<float>(longest - 1) : widest;
    meldRows_->setCardStep({std::min(widest, fits), 0});
}

void PhomBitmapPlayer::addCardsToHandRow(const BaseCardSuite& cards) {
    getHandRow().addCards(cards, getPosition());
    fitHandCards();
    getHandRow().animateArrangeCard();
}

void PhomBitmapPlayer::addCardToHandRow(Ref<TouchableBitmapCard> card) {
    getHandRow().addCard(std::move(card));
    fitHandCards();
    getHandRow().animateArrangeCard();
}

float PhomBitmapPlayer::cardHeight() const {
    return getHandRow().getCardHeight();
}

float PhomBitmapPlayer::cardWidth() const {
    return getHandRow().getCardWidth();
}

void PhomBitmapPlayer::addToTable(Node& table) {
    M4GameBitmapPlayer::addToTable(table);
    discardRow_->addToParent(table);
    meldRows_->addToParent(table);
}

void PhomBitmapPlayer::removeFromTable() {
    M4GameBitmapPlayer::removeFromTable();
    discardRow_->removeFromParent();
    meldRows_->removeFromParent();
}

void PhomBitmapPlayer::prepareANewGame() {
    M4GameBitmapPlayer::prepareANewGame();
    setTablePosition(getTablePosition());
    handList_.clear();
    points_ = kNoPoints;
    takeCount_ = 0;
    pickArrange_ = false;
    resetCardSuiteOrder();
}

void PhomBitmapPlayer::removePlayerItems() {
    M4GameBitmapPlayer::removePlayerItems();
    discardRow_->removeAllCardsFromScreen();
    meldRows_->removeAllCardsFromScreen();
}

bool PhomBitmapPlayer::holdsCard(const Node& card) const {
    return M4GameBitmapPlayer::holdsCard(card) || discardRow_->holds(card) || meldRows_->holds(card);
}

PhomCardSuite PhomBitmapPlayer::getShownPhom(int meld) const {
    PhomCardSuite cards;
    for (const auto& view : *meldRows_) {
        if (view->meldId == meld) cards.addCardInOrder(view->getCard());
    }
    return cards;
}

bool PhomBitmapPlayer::hasShownPhoms() const {
    return !meldRows_->empty();
}

void PhomBitmapPlayer::removeAllHandBitmapCardSuite() {
    getHandRow().removeAllCardsFromScreen();
}

void PhomBitmapPlayer::clearCards() {
    removePlayerItems();
    handList_.clear();
    takeCount_ = 0;
    points_ = kNoPoints;
    resetCardSuiteOrder();
}

void PhomBitmapPlayer::allowControlHandCards(ICardEventListener* listener) {
    SingleLineBitmapCardSuite& row = getHandRow();
    row.setAllowTouch(true);
    row.setTouchToMove(true);
    row.setTouchToSelect(true);
    row.setSelectedChange(0, 0.2f * getHeight());
    row.setView(listener);
}

void PhomBitmapPlayer::dontAllowControlHandCards() {
    getHandRow().setAllowTouch(false);
}

void PhomBitmapPlayer::animateArrangeListCardInPhomOrder() {
    findBestPhoms();
    if (getBestFinalPoint() >= arrangedPoints_) {
        pickArrange_ = false;
        return;
    }
    arrangedPoints_ = getBestFinalPoint();
    removeAllPhomMark();
    SingleLineBitmapCardSuite& row = getHandRow();
    int slot = 0;
    const auto bringForward = [&](const Card& card) {
        const int position = row.findCardPosition(card.number, card.suit);
        if (position < 0) return;
        row.moveCard(position, slot++);
        const auto view = row.get(slot - 1);
        view->meldId = card.group;
        if (card.group != 0) createPhomMark(*view, card.group);
    };
    for (int meld = 1; meld <= PhomCardSuite::kMaxMeld; ++meld) {
        for (const Card& card : handList_)
            if (card.group == meld) bringForward(card);
    }
    for (const Card& card : handList_)
        if (card.group == 0) bringForward(card);
    row.animateArrangeCard();
}

int PhomBitmapPlayer::findInserPositionInPhomBitmapListCard(int number) const {
    const SingleLineBitmapCardSuite& row = getHandRow();
    for (int i = row.count() - 1; i >= 0; --i) {
        if (row.get(i)->meldId != 0 || row.get(i)->getNumber() <= number) return i + 1;
    }
    return 0;
}

void PhomBitmapPlayer::recommendPhoms() {
    findBestPhoms();
    SingleLineBitmapCardSuite& row = getHandRow();
    row.unselecCards();
    row.allowMultiSelect = true;
    for (const auto& view : row) {
        const Card* card = handList_.findCard(view->getNumber(), view->getSuit());
        if (card && card->group != 0) view->selectCard(true);
    }
}

PhomCardSuite PhomBitmapPlayer::getSelectedCards() const {
    PhomCardSuite cards;
    for (const Card& card : getHandRow().getSelectedCards())
        cards.addCardInOrder(Card::create(card.number, card.suit));
    return cards;
}

PhomCardSuite PhomBitmapPlayer::createPhomsAndRemoveItFromHandCardSuite() {
    PhomCardSuite melds;
    for (int i = handList_.count() - 1; i >= 0; --i) {
        const Card card = handList_.get(i);
        if (card.group == 0) continue;
        melds.addCardInOrder(card);
        handList_.removeAt(i);
        getHandRow().removeCardFromScreen(card.number, card.suit);
    }
    getHandRow().animateArrangeCard();
    return melds;
}

void PhomBitmapPlayer::removeAllPhomMark() {
    for (const auto& view : getHandRow()) {
        view->removePhomMark();
        view->meldId = 0;
    }
}

void PhomBitmapPlayer::animateDealCard(const PhomCardSuite& cards) {
    setNormalAndBitmapHandCardSuite(cards);
    getHandRow().setFaceState(FaceState::Up);
    handList_ = cards;
    resetCardSuiteOrder();
    animateArrangeListCardInPhomOrder();
}

void PhomBitmapPlayer::animatePickCard(Card card) {
    handList_.addCardInOrder(card);
    arrangedPoints_ += card.number;
    SingleLineBitmapCardSuite& row = getHandRow();
    auto view = TouchableBitmapCard::createWithTextureType(CardTexture::Whole, card.number, card.suit);
    view->setPosition(windowSize().center());
    row.addCard(findInserPositionInPhomBitmapListCard(card.number), view);
    pickArrange_ = true;
    row.animateArrangeCard(guarded([this] { animateArrangeListCardInPhomOrder(); }));
}

void PhomBitmapPlayer::removeFromMyHandCardSuite(int number, int suit) {
    arrangedPoints_ -= number;
    handList_.remove(Card::create(number, suit));
}

std::optional<Vec2> PhomBitmapPlayer::removeSendedCard(int number, int suit) {
    SingleLineBitmapCardSuite& row = getHandRow();
    const auto view = row.findCard(number, suit);
    if (!view) return std::nullopt;
    const Vec2 from = view->getPosition();
    row.removeCardFromScreen(number, suit);
    row.animateArrangeCard();
    handList_.remove(Card::create(number, suit));
    return from;
}

void PhomBitmapPlayer::removeCardsInHandList(const BaseCardSuite& cards) {
    for (const Card& card : cards) {
        if (!handList_.remove(card)) continue;
        getHandRow().removeCardFromScreen(card.number, card.suit);
    }
    getHandRow().animateArrangeCard();
}

void PhomBitmapPlayer::animateShowPhoms(const BaseCardSuite& melds) {
    for (int meld = 1; meld <= PhomCardSuite::kMaxMeld; ++meld) {
        PhomCardSuite cards;
        for (const Card& card : melds)
            if (card.group == meld) cards.addCardInOrder(card);
        bool first = true;
        for (const Card& card : cards) {
            const bool newLine = first && !meldRows_->empty();
            const auto view = newLine ? meldRows_->addCardInNewLine(card.number, card.suit)
                                      : meldRows_->addCard(card.number, card.suit);
            view->meldId = meld;
            view->setPosition(getPosition());
            first = false;
        }
    }
    fitMeldCards();
    if (getTablePosition() == kBottom) meldRows_->centerY = ownMeldsY();
    meldRows_->animateArrangeCard();
    repositionTableListCardAfterShowPhoms();
}

std::optional<PhomBitmapPlayer::PhomInsertPosition> PhomBitmapPlayer::findInserPositionInPhoms(
    int meld, int number) const {
    std::optional<PhomInsertPosition> position;
    for (int i = 0; i < meldRows_->count(); ++i) {
        const auto& view = meldRows_->get(i);
        if (view->meldId != meld) continue;
        if (view->getNumber() > number) return PhomInsertPosition{i, view->getTag()};
        position = PhomInsertPosition{i + 1, view->getTag()};
    }
    return position;
}

bool PhomBitmapPlayer::animateSendCard(Vec2 from, int number, int suit, int meld) {
    const auto position = findInserPositionInPhoms(meld, number);
    if (!position) return false;
    auto view = TouchableBitmapCard::createWithTextureType(CardTexture::Whole, number, suit);
    view->meldId = meld;
    view->setPosition(from);
    view->setTag(position->line);
    meldRows_->addCard(position->index, view);
    fitMeldCards();
    meldRows_->animateArrangeCard();
    return true;
}

void PhomBitmapPlayer::spreadPhomLines() {
    if (meldRows_->empty()) return;
    const float sc = smallCardHeight();
    const int lines = meldRows_->getCurrentLine() + 1;
    const float handY = getHandRow().getCenter().y;
    const auto gaps = static_cast<float>(lines - 1);
    // Mine come down into my empty hand row, the last line where my hand lay, so that they stand among my
    // own rows at the bottom.
    if (getTablePosition() == kBottom) {
        const float step = kSpreadLineStep * sc;
        meldRows_->setCenter({meldRows_->centerX, handY + 0.5f * step * gaps});
        meldRows_->setLineStep({0, -step});
        return meldRows_->animateArrangeCard();
    }
    // Another seat's spread from where the first of three lines lies down to its hand row.
    const float firstY = handY + (2 * kLineStep + kHandBelow) * sc;
    const float step = lines > 1 ? std::min(kSpreadLineStep * sc, (firstY - handY) / gaps) : 0;
    meldRows_->setCenter({meldRows_->centerX, firstY - 0.5f * step * gaps});
    meldRows_->setLineStep({0, -step});
    meldRows_->animateArrangeCard();
}

// The hand rows of the other seats lie along the edge already. The melds grow towards the discards as lines
// are added: the discards stay clear of the top line of melds by a card's corner.
void PhomBitmapPlayer::repositionTableListCardAfterShowPhoms() {
    if (discardRow_->empty() || meldRows_->empty() || getTablePosition() == kTop) return;
    const float half = 0.5f * smallCardWidth();
    // Where the rows will lie once they have arranged, whatever their cards are doing now.
    const auto spanX = [&](float centerX, float step, int longest) {
        const float reach = 0.5f * static_cast<float>(longest - 1) * std::abs(step) + half;
        return std::pair(centerX - reach, centerX + reach);
    };
    int longest = 0;
    for (int line = 0; line <= meldRows_->getCurrentLine(); ++line) {
        const auto inLine = [line](const auto& view) { return view->getTag() == line; };
        longest = std::max(longest, static_cast<int>(std::ranges::count_if(*meldRows_, inLine)));
    }
    const auto [discardLow, discardHigh] =
        spanX(discardRow_->centerX, discardRow_->cardStepX, discardRow_->count());
    const auto [meldLow, meldHigh] = spanX(meldRows_->centerX, meldRows_->cardStepX, longest);
    if (discardHigh < meldLow || meldHigh < discardLow) return;
    const float wanted = meldRows_->getTopLineY() + 0.3f * smallCardHeight();
    if (discardRow_->centerY >= wanted) return;
    discardRow_->centerY = wanted;
    discardRow_->animateArrangeCard();
}

void PhomBitmapPlayer::synMyInfor(const BaseCardSuite& discards, const BaseCardSuite& melds,
                                  const BaseCardSuite& taken, const PhomCardSuite& hand) {
    repositionTablePosition0WhenGameInProgress();
    discardRow_->addCards(discards, getPosition());
    getHandRow().addCards(hand, getPosition());
    handList_ = hand;
    for (const Card& card : taken) {
        Card* held = handList_.findCard(card.number, card.suit);
        const auto view = getHandRow().findCard(card.number, card.suit);
        if (!held || !view) continue;
        held->tag = 1;
        view->addTakenMark();
    }
    discardRow_->arrangeCard();
    resetCardSuiteOrder();
    animateArrangeListCardInPhomOrder();
    if (!melds.empty()) animateShowPhoms(melds);
}

void PhomBitmapPlayer::synOtherInfor(const BaseCardSuite& discards, const BaseCardSuite& melds,
                                     const BaseCardSuite& taken) {
    discardRow_->addCards(discards, getPosition());
    discardRow_->arrangeCard();
    if (!melds.empty()) return animateShowPhoms(melds);
    addCardsToHandRow(taken);
}

int PhomBitmapPlayer::calculatePoint(const BaseCardSuite& cards) {
    points_ = hasShownPhoms() ? PhomCardSuite(cards.cards()).sumOfNumbers() : kMom;
    return points_;
}

void PhomBitmapPlayer::showPoint() {
    const std::string text = isMom() ? "Móm" : formatPoint(points_);
    setFrameText(text);
    showAlertMoney(text);
}

void PhomBitmapPlayer::showRankSplash() {
    if (isMom()) setRank(4);
    showSplash(static_cast<Splash>(std::clamp(getRank(), 0, static_cast<int>(Splash::Chay))));
}

void PhomBitmapPlayer::applyLayout(const Layout& layout) {
    SingleLineBitmapCardSuite& hand = getHandRow();
    hand.setCenter(layout.hand);
    hand.setCardStep(layout.handStep);
    hand.zIndex = layout.handZ;
    discardRow_->setCenter(layout.discards);
    discardRow_->setCardStep(layout.discardStep);
    discardRow_->zIndex = layout.discardZ;
    meldRows_->setCenter(layout.melds);
    meldRows_->setCardStep(layout.meldStep);
    meldRows_->setLineStep(layout.lineStep);
    meldRows_->zIndex = layout.meldZ;
}

// My hand lies along the bottom edge; my discards and melds above it, side by side. Every other seat lays its
// rows out in an area of its own: a side seat beside it, towards the middle; the top seat below it, its
// discards beside it under the header. Each area is a stack, each row showing the marks of the row above:
// discards, then the meld lines, then the hand row (taken cards and, at the end, the cards kept).
void PhomBitmapPlayer::setPosition0() {
    M4GameBitmapPlayer::setPosition0();
    const auto [w, h] = windowSize();
    const float ch = cardHeight();
    setRowScale(kSmallCard, w);
    const float step = 0.3f * smallCardHeight();
    // A full hand reaches from my places beside the seat to the edge of the window, and no further.
    const float lead = getWidth() + getPlacesReach();
    const Vec2 hand{(w + lead) / 2, kOwnHandY * h};
    const float room = w - lead - cardWidth() - kHandMargin * h;
    const float handStep = std::min((w - lead) / kHandSize, room / (kHandSize - 1));
    applyLayout({.hand = hand,
                 .handStep = {handStep, 0},
                 .discards = hand + Vec2{-0.24f * w, 0.5f * (ch + smallCardHeight()) + kOwnDiscardsGap * h},
                 .discardStep = {step, 0},
                 .melds = {hand.x + 0.03f * w, ownMeldsY()},
                 .meldStep = {step, 0},
                 .lineStep = {0, -kLineStep * smallCardHeight()},
                 .handZ = 50,
                 .discardZ = 30,
                 .meldZ = 40});
}

// My meld lines stand over my hand, centred on their middle line, and the first of them under the table's
// name, which it would hide: the more lines, the lower their middle.
float PhomBitmapPlayer::ownMeldsY() const {
    const float h = windowSize().height;
    const float sc = smallCardHeight();
    const float lines = static_cast<float>(meldRows_->getCurrentLine());
    const float firstUnderTheName = GameBitmapTable::getGameIconBottom() - kOwnDiscardsGap * h - 0.5f * sc;
    return std::min(kOwnHandY * h + 0.9f * cardHeight(), firstUnderTheName - 0.5f * lines * kLineStep * sc);
}

void PhomBitmapPlayer::setPosition1() {
    M4GameBitmapPlayer::setPosition1();
    layOutBesideSeat(-1);
}

void PhomBitmapPlayer::setPosition2() {
    M4GameBitmapPlayer::setPosition2();
    const auto [w, h] = windowSize();
    setRowScale(kOtherCard, kMiddleWidth * w);
    const float sc = smallCardHeight();
    const float step = kRowStep * sc;
    const Vec2 seat = getPosition();
    const float discardsReach = 0.5f * (3 * step + smallCardWidth());
    applyLayout({.hand = {0.5f * w, kAreaTop * h - (2 * kLineStep + kHandBelow + 0.5f) * sc},
                 .handStep = {kShownHandStep * sc, 0},
                 .discards = {seat.x - (0.5f + kSplashClear) * getWidth() - discardsReach,
                              seat.y - kTopDiscardsDrop * getHeight()},
                 .discardStep = {step, 0},
                 .melds = {0.5f * w, kAreaTop * h - (kLineStep + 0.5f) * sc},
                 .meldStep = {step, 0},
                 .lineStep = {0, -kLineStep * sc},
                 .handZ = 20,
                 .discardZ = 0,
                 .meldZ = 10});
}

void PhomBitmapPlayer::setPosition3() {
    M4GameBitmapPlayer::setPosition3();
    layOutBesideSeat(1);
}

void PhomBitmapPlayer::layOutBesideSeat(float toMiddle) {
    const auto [w, h] = windowSize();
    const Vec2 seat = getPosition();
    // The area begins beyond the seat's places and ends short of the top seat's, between the two.
    const float gap = kAreaGap * h;
    const float nearEdge = seat.x + toMiddle * (0.5f * getWidth() + getPlacesReach() + gap);
    const float farEdge = 0.5f * w - toMiddle * (0.5f * kMiddleWidth * w + gap);
    const float areaWidth = std::min(kSideWidth * w, std::abs(farEdge - nearEdge));
    // Small enough that a line of four discards fits across the area, and that the hand row at its foot
    // ends over the table's name, which the right seat's area reaches.
    const float top = kAreaTop * h;
    const float depth = kDiscardsAbove + 2 * kLineStep + kHandBelow + 1;
    const float acrossScale = areaWidth / (cardWidth() + 3 * kRowStep * cardHeight());
    const float downScale = (top - GameBitmapTable::getGameIconTop() - gap) / (depth * cardHeight());
    setRowScale(std::min({kOtherCard, acrossScale, downScale}), areaWidth);
    const float sc = smallCardHeight();
    const float step = kRowStep * sc;
    const float x = nearEdge + toMiddle * 0.5f * areaWidth;
    // The meld rows are centred on their middle line, and three lines at most are shown.
    const float melds = top - (kDiscardsAbove + kLineStep + 0.5f) * sc;
    applyLayout({.hand = {x, top - (kDiscardsAbove + 2 * kLineStep + kHandBelow + 0.5f) * sc},
                 .handStep = {kShownHandStep * sc, 0},
                 .discards = {x, top - 0.5f * sc},
                 .discardStep = {step, 0},
                 .melds = {x, melds},
                 .meldStep = {step, 0},
                 .lineStep = {0, -kLineStep * sc},
                 .handZ = 20,
                 .discardZ = 0,
                 .meldZ = 10});
}

}  // namespace pelvaro

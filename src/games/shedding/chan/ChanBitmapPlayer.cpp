#include "games/shedding/chan/ChanBitmapPlayer.h"

#include <cmath>

#include "games/shedding/chan/rules/ChanCardSuite.h"
#include "table/widgets/GameControlButtonBar.h"

namespace pelvaro {
namespace {

constexpr int kFaultMarkZ = 5;
/// Over every row of cards, so that a card thrown from the seat leaves from under its plate rather than
/// cross its name and cash.
constexpr int kSeatZ = 90;
/// Of a card's usual size: the cards of the other seats, whose rows share the table with my hand.
constexpr float kOtherCards = 0.6f;
/// Cards to a line of another seat's table row.
constexpr int kPerRow = 5;
/// In card widths: from a seat's edge to the middle of its rows' first cards, clear of the seat's timer and
/// of a highlighted card's larger size.
constexpr float kAside = 1.0f;
/// In window heights: what my pairs keep clear of the bottom buttons; and of a card's usual size, their size,
/// which leaves them under the side seat's rows.
constexpr float kEdge = 0.015f;
constexpr float kMyPairs = 0.8f;
/// In window heights from the top: where the other seats' rows begin; the top seat's pairs begin under the
/// header's buttons.
constexpr float kSideRowsTop = 0.235f;
constexpr float kTopRowsTop = 0.03f;
constexpr float kTopPairsTop = 0.12f;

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
    setZOrder(kSeatZ);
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

bool ChanBitmapPlayer::holdsCard(const Node& card) const {
    return M4GameBitmapPlayer::holdsCard(card) || tableRow_->holds(card) || chanRow_->holds(card) ||
           handRow_->holds(card);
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

void ChanBitmapPlayer::layRows(const RowLayout& table, const RowLayout& chan) {
    const auto lay = [](SingleChanBitmapCardSuite& row, const RowLayout& layout, float rowGap) {
        const float w = layout.scale * ChanBitmapCard::getWidth();
        row.anchor = layout.anchor;
        row.cardScale = layout.scale;
        row.centred = layout.centred;
        row.linesDown = layout.linesDown;
        row.columnStep = layout.toward * 0.9f * w;
        row.rowStep = 1.2f * w + layout.scale * rowGap;
        row.cardsPerRow = std::max(1, layout.perRow);
        row.zIndex = layout.z;
    };
    // The last card of the table row, on offer, is drawn larger, and still leaves the signs at the top of
    // the card above it in sight.
    lay(*tableRow_, table, 0.5f * (ChanBitmapCard::getFocusHeight() - ChanBitmapCard::getHeight()));
    lay(*chanRow_, chan, 0);
}

void ChanBitmapPlayer::setPosition0() {
    M4GameBitmapPlayer::setPosition0();
    const auto [W, H] = windowSize();
    const float w = ChanBitmapCard::getWidth();
    const float h = ChanBitmapCard::getHeight();
    const int perRow = static_cast<int>(std::floor((0.5f * W - 1.3f * h) / (0.9f * w)));
    // Low enough that the card on offer, drawn larger, stays under the clock of the seat on the right. My
    // pairs stand on the bottom buttons.
    const float pairW = kMyPairs * w;
    const float pairH = kMyPairs * h;
    layRows({.anchor = {0.5f * W + 1.2f * h, 0.77f * h}, .toward = 1, .perRow = perRow, .z = 40},
            {.anchor = {0.5f * W - 1.2f * h + 0.5f * (w - pairW),
                        GameControlButtonBar::getButtonHeight() + kEdge * H + 1.2f * pairW + 0.5f * pairH},
             .scale = kMyPairs,
             .toward = -1,
             .z = 40});
    // The pairs close up rather than run into the seat's own plate, which stands at the left edge in a hand.
    chanRow_->widest = chanRow_->anchor.x - (getWidth() + 0.6f * pairW);
    handRow_->anchor = {0.5f * W, kHandAnchor * h};
    handRow_->zIndex = 60;
}

void ChanBitmapPlayer::setPosition1() {
    M4GameBitmapPlayer::setPosition1();
    layBesideSeat(-1);
}

// The top seat's cards hang beside it, under the header: its table row on the left, its pairs on the right,
// lower, clear of the buttons.
void ChanBitmapPlayer::setPosition2() {
    M4GameBitmapPlayer::setPosition2();
    const auto [W, H] = windowSize();
    const float w = kOtherCards * ChanBitmapCard::getWidth();
    const float h = kOtherCards * ChanBitmapCard::getHeight();
    const Vec2 seat = getPosition();
    const float aside = 0.5f * getWidth() + kAside * w;
    layRows({.anchor = {seat.x - aside, H - kTopRowsTop * H - 0.5f * h},
             .scale = kOtherCards,
             .toward = -1,
             .linesDown = true,
             .perRow = kPerRow,
             .z = 10},
            {.anchor = {seat.x + aside, H - kTopPairsTop * H - 0.5f * h}, .scale = kOtherCards, .z = 10});
}

void ChanBitmapPlayer::setPosition3() {
    M4GameBitmapPlayer::setPosition3();
    layBesideSeat(1);
}

// A side seat's cards stand beside it, towards the middle: its table row, and over it, lower, its pairs, the
// marks of the table row's first two lines showing above them.
void ChanBitmapPlayer::layBesideSeat(float toMiddle) {
    const float H = windowSize().height;
    const float w = kOtherCards * ChanBitmapCard::getWidth();
    const float h = kOtherCards * ChanBitmapCard::getHeight();
    const Vec2 seat = getPosition();
    const float x = seat.x + toMiddle * (0.5f * getWidth() + kAside * w);
    const float top = (1 - kSideRowsTop) * H;
    layRows({.anchor = {x, top - 0.5f * h},
             .scale = kOtherCards,
             .toward = toMiddle,
             .linesDown = true,
             .perRow = kPerRow,
             .z = 20},
            {.anchor = {x, top - 2.6f * w - 0.5f * h}, .scale = kOtherCards, .toward = toMiddle, .z = 40});
}

}  // namespace pelvaro

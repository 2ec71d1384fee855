#include "games/comparison/maubinh/MaubinhBitmapPlayer.h"

#include <fmt/format.h>

#include "core/session/model/Format.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kDimmedOpacity = 60;
constexpr int kAutoWinSplashOpacity = 150;
constexpr auto kDone = "Xong";
/// Another player's open rows, in window heights: small enough that three rows beside a seat, beyond its
/// places, end above the next-hand banner and short of the top seat's rows.
constexpr float kOpenCardHeight = 0.11f;
constexpr float kOpenStep = 0.045f;
/// The middle of a side seat's rows, and the gap between them and the seat's places.
constexpr float kSideOpenY = 0.61f;
constexpr float kOpenGap = 0.012f;

/// The middle of my rows, in window heights: while I arrange them, clear of the window's bottom edge and
/// below the table's name; once they are done and close up, as much lower as their rows stand further apart,
/// so that the front row stays under the count to the next hand.
constexpr float kArrangeY = 0.22f;
constexpr float kDoneY = 0.2f;
/// How far apart my rows stand once done: far enough that each card's rank and suit show above the row in
/// front of it.
constexpr float kDoneCardStep = 0.06f;
constexpr float kDoneRowStep = 0.08f;

float cardWidthAtFullSize() {
    return ui::height(0.2f) * 93 / 125;
}

}  // namespace

MaubinhBitmapPlayer::MaubinhBitmapPlayer(const GamePlayer& player)
    : M4GameBitmapPlayer(player),
      arrangeView_(MauBinhBitmapCardSuite::create()),
      openView_(MultiLineBitmapCardSuite::createWithCardTextureType(CardTexture::Whole)) {
    setLocalSteps();
}

void MaubinhBitmapPlayer::setLocalSteps() {
    arrangeView_->setCenter(ui::point(0.5f, kArrangeY));
    arrangeView_->cardStep = {cardWidthAtFullSize(), 0};
    arrangeView_->rowStep = {0, ui::height(0.1f)};
}

void MaubinhBitmapPlayer::setNormalAndBitmapHandCardSuite(const BaseCardSuite& hand) {
    setHand(hand);
    arrangeView_->removeAllCardsFromScreen();
    arrangeView_->initCard(hand, FaceState::Up);
    repositionTablePosition0WhenGameInProgress();
}

void MaubinhBitmapPlayer::allowControlHandCards(ICardEventListener* listener) {
    arrangeView_->setAllowTouch(true);
    arrangeView_->allowTouchToArrangeCard(true);
    arrangeView_->setView(listener);
}

void MaubinhBitmapPlayer::dontAllowControlHandCards() {
    arrangeView_->setAllowTouch(false);
}

void MaubinhBitmapPlayer::resetBitmapCard() {
    const int shared = std::min(getHand().count(), arrangeView_->count());
    for (int i = 0; i < shared; ++i)
        arrangeView_->get(i)->setValue(getHand().get(i).number, getHand().get(i).suit);
}

void MaubinhBitmapPlayer::onDiscard() {
    showAlertMoney(kDone);
    setFrameText(kDone);
    done_ = true;
}

void MaubinhBitmapPlayer::myDiscardSuccess() {
    dontAllowControlHandCards();
    compactHand();
}

void MaubinhBitmapPlayer::compactHand() {
    arrangeView_->setCenter(ui::point(0.5f, kDoneY));
    arrangeView_->cardStep = {ui::height(kDoneCardStep), 0};
    arrangeView_->rowStep = {0, ui::height(kDoneRowStep)};
    arrangeView_->showText(false);
    arrangeView_->animateArrangeCard();
}

void MaubinhBitmapPlayer::showResult(int row) {
    const MaubinhCardSuite hand = getHandCardSuite();
    showAlertMoney(fouled_ ? "Binh lủng" : ChiMauBinhCardSuite::typeName(hand.getChi(row).getListType()));
    const int first = MaubinhCardSuite::kRowBounds[static_cast<std::size_t>(row)];
    const int end = std::min(MaubinhCardSuite::kRowBounds[static_cast<std::size_t>(row) + 1], hand.count());
    if (getTablePosition() != kLocalPosition) return openCards(first, end);
    for (int i = 0; i < arrangeView_->count(); ++i)
        arrangeView_->get(i)->setOpacity(MaubinhCardRows::rowOf(i) == row ? 255 : kDimmedOpacity);
}

void MaubinhBitmapPlayer::openCards(int first, int end) {
    for (int i = first; i < end; ++i) {
        const Card& card = getHand().get(i);
        const bool startsLine = MaubinhCardRows::rowOf(i) != MaubinhCardRows::rowOf(i - 1) || i == first;
        const auto view = startsLine && !openView_->empty()
                              ? openView_->addCardInNewLine(card.number, card.suit)
                              : openView_->addCard(card.number, card.suit);
        view->setPosition(getPosition());
        view->setScale(view->getScale() * ui::height(kOpenCardHeight) / openView_->getCardHeight());
    }
    openView_->animateArrangeCard();
}

void MaubinhBitmapPlayer::showAutoWin(int kind) {
    showAlertMoney(MaubinhCardSuite::autoWinText(kind));
    if (getTablePosition() != kLocalPosition) {
        openView_->removeAllCardsFromScreen();
        openCards(0, getHand().count());
    }
    if (getCurrentChangeCash() != 0) showAlertMoney(formatAlertMoney(getCurrentChangeCash()));
    showAutoWinSplash();
}

void MaubinhBitmapPlayer::showAutoWinSplash() {
    showSplash(Splash::ThangTrang).setOpacity(kAutoWinSplashOpacity);
}

void MaubinhBitmapPlayer::showMoneyChange() {
    const int change = getCurrentChangeCash();
    if (change > 0) showAlertMoney(fmt::format("Thắng\n+{}$", change));
    if (change < 0) showAlertMoney(fmt::format("Thua\n{}$", change));
}

void MaubinhBitmapPlayer::addToTable(Node& table) {
    M4GameBitmapPlayer::addToTable(table);
    arrangeView_->addToParent(table);
    openView_->addToParent(table);
}

void MaubinhBitmapPlayer::removeFromTable() {
    arrangeView_->removeText();
    M4GameBitmapPlayer::removeFromTable();
}

void MaubinhBitmapPlayer::removePlayerItems() {
    M4GameBitmapPlayer::removePlayerItems();
    arrangeView_->removeAllCardsFromScreen();
    openView_->removeAllCardsFromScreen();
}

bool MaubinhBitmapPlayer::holdsCard(const Node& card) const {
    return M4GameBitmapPlayer::holdsCard(card) || arrangeView_->holds(card) || openView_->holds(card);
}

void MaubinhBitmapPlayer::prepareANewGame() {
    M4GameBitmapPlayer::prepareANewGame();
    setHand({});  // the last hand's cards are no longer anybody's
    done_ = autoWinner_ = fouled_ = false;
    unsetFrameText();
    arrangeView_->showText(false);
    if (getTablePosition() == kLocalPosition) setLocalSteps();
}

void MaubinhBitmapPlayer::setPosition0() {
    M4GameBitmapPlayer::setPosition0();
    setLocalSteps();
}

// The open rows stand beside the seat, towards the middle of the table, beyond the places where its words
// and amounts stand, so that they leave its name and cash in sight: on the seat itself, as a full hand of
// cards, they would cover it.
void MaubinhBitmapPlayer::setPosition1() {
    M4GameBitmapPlayer::setPosition1();
    layOpenView({getPositionX() - sideOpenReach(), ui::height(kSideOpenY)}, {0, -ui::height(kOpenStep)},
                {ui::height(kOpenStep), 0});
}

float MaubinhBitmapPlayer::sideOpenReach() const {
    const float rows = kOpenCardHeight * ui::height() * 93 / 125 + 2 * ui::height(kOpenStep);
    return getWidth() / 2 + getPlacesReach() + ui::height(kOpenGap) + rows / 2;
}

// Under the seat, above the table's name.
void MaubinhBitmapPlayer::setPosition2() {
    M4GameBitmapPlayer::setPosition2();
    layOpenView({getPositionX(), ui::height(0.635f)}, {ui::height(kOpenStep), 0},
                {0, -ui::height(kOpenStep)});
}

void MaubinhBitmapPlayer::setPosition3() {
    M4GameBitmapPlayer::setPosition3();
    layOpenView({getPositionX() + sideOpenReach(), ui::height(kSideOpenY)}, {0, -ui::height(kOpenStep)},
                {-ui::height(kOpenStep), 0});
}

void MaubinhBitmapPlayer::layOpenView(Vec2 centre, Vec2 cardStep, Vec2 lineStep) {
    openView_->setCenter(centre);
    openView_->setCardStep(cardStep);
    openView_->setLineStep(lineStep);
}

}  // namespace pelvaro

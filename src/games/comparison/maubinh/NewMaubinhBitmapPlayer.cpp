#include "games/comparison/maubinh/NewMaubinhBitmapPlayer.h"

#include <algorithm>
#include <utility>

#include "core/session/model/Format.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "table/widgets/GameBitmapNumber.h"
#include "ui/Layout.h"
#include "ui/Palette.h"

namespace pelvaro {
namespace {

constexpr int kMoneyTag = 93853;
constexpr int kMoneyZ = 9999999;
constexpr int kResultZ = 9999;
constexpr int kSeatZ = 110;
constexpr float kMoneyRiseSeconds = 2;
constexpr float kAutoWinSplashSeconds = 1;
constexpr int kResultPictureTag = 475332;
constexpr int kResultNumberTag = 475333;
constexpr float kResultGrowSeconds = 0.8f;
/// In seat heights: the gap between my seat and its places over it, the ribbon place under the word place
/// while the final result fills it, and how far the top seat's places, on its left, reach below it.
constexpr float kPlacesGap = 0.03f;
constexpr float kResultShare = 0.48f;
constexpr float kTopPlacesDrop = 0.3f;
/// Where my seat stands once my rows are made, in window heights.
constexpr float kMyFinishY = 0.15f;
/// In the result picture's height: the size of its amount and how far under the picture's middle it stands,
/// on the dark panel, which is this share of the picture's width.
constexpr float kResultAmountFill = 0.35f;
constexpr float kResultAmountDrop = 0.245f;
constexpr float kResultAmountWidth = 0.8f;
constexpr std::string_view kShowCardsTimer = "showAllCards";
constexpr std::string_view kBannerTimer = "autoWinBanner";

}  // namespace

NewMaubinhBitmapPlayer::NewMaubinhBitmapPlayer(const GamePlayer& player)
    : M4GameBitmapPlayer(player),
      cardView_(NewMaubinhBitmapCardSuite::create()),
      opponentHeight1_(ui::height(0.12f)),
      opponentHeight2_(ui::height(0.17f)),
      myHeight_(ui::height(0.2f)) {
    const Size seat = getContentSize();
    scoop_ = add(Sprite::create("sap3chi.png"))
                 .fitHeight(0.4f * seat.height)
                 .atFraction(0.5f, 0.6f)
                 .z(kResultZ)
                 .hidden();
    setZOrder(kSeatZ);
}

// Cards and flags.

void NewMaubinhBitmapPlayer::setNormalAndBitmapHandCardSuite(const BaseCardSuite& hand) {
    setHand(hand);
    cardView_->removeAllCardsFromScreen();
    cardView_->initCard(hand, FaceState::Down);
    setMyCardLayoutAndPositionWhenDealcard();
}

void NewMaubinhBitmapPlayer::setFacedownCardSuite() {
    cardView_->removeAllCardsFromScreen();
    cardView_->initFacedownCard();
    setOpponentCardLayoutAndPositionWhenDealcard();
}

void NewMaubinhBitmapPlayer::allowControlHandCards() {
    cardView_->setAllowTouch(true);
    cardView_->allowTouchToArrangeCard(true);
    cardView_->setView(nullptr);
}

void NewMaubinhBitmapPlayer::dontAllowControlHandCards() {
    cardView_->setAllowTouch(false);
    cardView_->allowTouchToArrangeCard(false);
}

void NewMaubinhBitmapPlayer::onRearrangeCard() {
    done_ = false;
    cardView_->showText(true);
}

void NewMaubinhBitmapPlayer::myDiscardSuccess() {
    dontAllowControlHandCards();
    setMyCardLayoutAndPositionAfterReplaceCard();
    cardView_->showText(false);
    cardView_->showAutoWinResultImage(-1);
    cardView_->resetCardOpacity();
    cardView_->arrangeCardsInOrder();
    cardView_->animateArrangeCard();
    done_ = true;
}

int NewMaubinhBitmapPlayer::getRowMoney(Seat seat, int row) const {
    if (seat < 0 || seat >= kSeats || row < 0 || row >= kRows) return 0;
    return rowMoney_[static_cast<std::size_t>(seat)][static_cast<std::size_t>(row)];
}

void NewMaubinhBitmapPlayer::setRowMoney(Seat seat, int row, int amount) {
    if (seat < 0 || seat >= kSeats || row < 0 || row >= kRows) return;
    rowMoney_[static_cast<std::size_t>(seat)][static_cast<std::size_t>(row)] = amount;
}

void NewMaubinhBitmapPlayer::resetBitmapCard() {
    const int shared = std::min(getHand().count(), cardView_->count());
    for (int i = 0; i < shared; ++i)
        cardView_->get(i)->setValue(getHand().get(i).number, getHand().get(i).suit);
}

// What the finish shows.

float NewMaubinhBitmapPlayer::fitToSeat(const GameBitmapNumber& number, float width) {
    return std::min(1.0f, width / number.getWidth());
}

void NewMaubinhBitmapPlayer::animateMoney(int amount) {
    removeMoneyText();
    const Size seat = getContentSize();
    const auto number = GameBitmapNumber::create(amount, 1, 0.26f * seat.height, true);
    const float scale = fitToSeat(*number, seat.width);
    add(number)
        .scale(scale)
        .at((seat.width + scale * number->getWidth()) / 2, -0.2f * seat.height)
        .tag(kMoneyTag)
        .z(kMoneyZ);
    number->runAction(act::moveBy(kMoneyRiseSeconds, {0, seat.height}));
    Audio::getInstance().playEffect("alert.wav");
}

void NewMaubinhBitmapPlayer::removeMoneyText() {
    scoop_->setVisible(false);
    removeChildByTag(kMoneyTag);
}

void NewMaubinhBitmapPlayer::showSap3Chi(int amount) {
    animateMoney(amount);
    scoop_->setVisible(true);
}

// The result stands in the seat's ribbon place, under its plate: the word, and the finish's amount, signed
// and in money as every amount is; the plate beside it tells what the seat's cash did.
void NewMaubinhBitmapPlayer::showFinalResult(int amount) {
    removeMoneyText();
    if (amount == 0) return;
    removeFinalResult();
    // An instant winner's ribbon stands where the result does, which tells the win with its amount: half
    // hidden behind it, the ribbon would only clutter the result's edges.
    if (autoWinSplash_) autoWinSplash_->setVisible(false);
    showsFinalResult_ = true;
    const Rect room = getRibbonPlace();
    const auto result = Node::create();
    const Sprite& picture = *result->add(Sprite::create(amount > 0 ? "ketquathang.png" : "ketquathua.png"))
                                 .fitInside(room.width, room.height)
                                 .tag(kResultPictureTag);
    const Size size = picture.getScaledSize();
    // The amount fills the dark panel in the lower part of the picture, drawn at the size it is shown.
    const auto number = Label::create(formatAlertMoney(amount), {.size = kResultAmountFill * size.height,
                                                                 .face = Face::Heavy,
                                                                 .align = Align::Center,
                                                                 .outlineColor = palette::kMoneyOutline,
                                                                 .outlineWidth = 0.03f * size.height});
    number->setColor(amount > 0 ? palette::kGain : palette::kLoss);
    const Size text = number->getContentSize();
    const float scale = std::min(1.0f, kResultAmountWidth * size.width / std::max(text.width, 1.0f));
    result->add(number).at(0, -kResultAmountDrop * size.height).tag(kResultNumberTag).z(1);
    number->setScale(0.1f * scale);
    number->runAction(act::scaleTo(kResultGrowSeconds, scale));
    finalResult_ = result;
    addToRibbonPlace(result);
    movePlacesWithSeat();
    Audio::getInstance().playEffect("alert.wav");
}

void NewMaubinhBitmapPlayer::removeFinalResult() {
    if (const Node* result = finalResult_.get()) removeFromRibbonPlace(*result);
    finalResult_.reset();
    if (!std::exchange(showsFinalResult_, false)) return;
    movePlacesWithSeat();
}

float NewMaubinhBitmapPlayer::sideOfPlaces() const {
    return getTablePosition() == kTop ? -1 : M4GameBitmapPlayer::sideOfPlaces();
}

// The top seat's rows and mine begin on our right: the top seat's places stand on its left, a little
// lower, under the header's cash, and mine over me.
Rect NewMaubinhBitmapPlayer::placesColumn() const {
    switch (getTablePosition()) {
        case kTop: {
            Rect column = M4GameBitmapPlayer::placesColumn();
            column.y -= kTopPlacesDrop * getHeight();
            return column;
        }
        case kBottom: return placesColumnAcross(true, kPlacesGap);
        default: return M4GameBitmapPlayer::placesColumn();
    }
}

float NewMaubinhBitmapPlayer::ribbonHeight(float columnWidth) const {
    return showsFinalResult_ ? kResultShare * getHeight() : M4GameBitmapPlayer::ribbonHeight(columnWidth);
}

void NewMaubinhBitmapPlayer::showAutoWin() {
    Audio::getInstance().playEffect("laught.wav");
    showAutoWinSplash();
    if (getTablePosition() != kLocalPosition)
        scheduleOnce(kShowCardsTimer, 1, [this] { animateShowAllCards(); });
    scheduleOnce(kBannerTimer, 2, [this] { showAutoWinBanner(); });
}

void NewMaubinhBitmapPlayer::showAutoWinSplash() {
    Sprite& splash = addSplash(Splash::Maubinh);
    autoWinSplash_ = &splash;
    const float scale = splash.getScale();
    splash.setScale(5 * scale);
    splash.runAction(act::scaleTo(kAutoWinSplashSeconds, scale));
}

void NewMaubinhBitmapPlayer::showAutoWinBanner() {
    if (autoWinKind_ > 0 && autoWinKind_ <= MaubinhCardSuite::RongCuon)
        cardView_->showAutoWinResultImage(autoWinKind_);
}

void NewMaubinhBitmapPlayer::animateShowAllCards() {
    for (int row = 0; row < kRows; ++row) cardView_->animateFlipCards(row);
    if (autoWinKind_ == 0 && fouled_) cardView_->showBinhlungImage(true);
}

void NewMaubinhBitmapPlayer::showResult(int row) {
    if (getTablePosition() != kLocalPosition) cardView_->animateFlipCards(row);
    cardView_->showChiWhenFinishGame(row);
    if (fouled_) return cardView_->showBinhlungImage(true);
    cardView_->showChiResultImage(row, getHandCardSuite().getChi(row).getListType());
}

void NewMaubinhBitmapPlayer::removeItemWhenFinishGame() {
    unschedule(kShowCardsTimer);
    unschedule(kBannerTimer);
    cardView_->showChiResultImage(-1, 0);
    cardView_->showChiWhenFinishGame(-1);
    cardView_->showAutoWinResultImage(-1);
    cardView_->showBinhlungImage(false);
    cardView_->showDoneReplaceImage(false);
    cardView_->showInReplaceImage(false);
    removeSplash();
    removeMoneyText();
    removeFinalResult();
}

// Layouts.

void NewMaubinhBitmapPlayer::setCardLayout(float height, float step, float rowStep) {
    cardView_->setCardSize(height);
    cardView_->cardStep = {step * height, 0};
    cardView_->rowStep = {0, rowStep * height};
}

void NewMaubinhBitmapPlayer::setMyCardLayoutAndPositionWhenDealcard() {
    setOpponentCardLayout1();
    cardView_->setCenter({ui::width(0.5f) + ui::height(0.04f), ui::height(0.15f)});
}

void NewMaubinhBitmapPlayer::setMyCardLayoutAndPositionWhenReplaceCard() {
    setMyCardLayout2();
    cardView_->setCenter({ui::width(0.5f) + ui::height(0.11f), ui::height(0.29f)});
}

void NewMaubinhBitmapPlayer::setMyCardLayoutAndPositionAfterReplaceCard() {
    setMyCardLayout1();
    cardView_->setCenter({ui::width(0.5f) + ui::height(0.1f), ui::height(0.22f)});
}

// `topLift` places the top seat's cards: so many card heights right of the middle and down from the top.
Vec2 NewMaubinhBitmapPlayer::opponentCardCentre(float height, Vec2 topLift) const {
    switch (getTablePosition()) {
        // A little in from the window's edge, which the longest row would otherwise touch.
        case kRight: return {ui::width() - 1.1f * height, ui::height(0.5f) - height};
        case kLeft: return {1.1f * height, ui::height(0.5f) - height};
        default: return {ui::width(0.5f) + topLift.x * height, ui::height() - topLift.y * height};
    }
}

void NewMaubinhBitmapPlayer::setOpponentCardLayoutAndPositionWhenDealcard() {
    setOpponentCardLayout1();
    cardView_->setCenter(opponentCardCentre(opponentHeight1_, {0.2f, 1.3f}));
}

void NewMaubinhBitmapPlayer::setOpponentCardLayoutAndPositionWhenShowcard() {
    setOpponentCardLayout2();
    // The top seat's rows come down from the window's top edge, above the heading of the reveal.
    cardView_->setCenter(opponentCardCentre(opponentHeight2_, {0.4f, 1.3f}));
}

void NewMaubinhBitmapPlayer::setAvatarBeforeDealCard() {
    setPosition(getPlayerPoint());
}

void NewMaubinhBitmapPlayer::setAvatarWhenDealCard() {
    const float h = ui::height();
    switch (getTablePosition()) {
        case kBottom: setPosition(ui::width(0.5f) - 0.21f * h, 0.2f * h); break;
        case kRight: setPosition(ui::width() - 0.13f * h, 0.6f * h); break;
        case kTop: setPosition(ui::width(0.5f) - 0.21f * h, 0.87f * h); break;
        default: setPosition(0.13f * h, 0.6f * h); break;
    }
}

void NewMaubinhBitmapPlayer::setAvatarWhenReplaceCard() {
    if (getTablePosition() == kBottom) setPositionX(-ui::width(0.5f));
}

// A little lower than at the deal, so that my plate and my result stand over me clear of the table's
// notices in the middle.
void NewMaubinhBitmapPlayer::setAvatarAfterReplaceCard() {
    if (getTablePosition() != kBottom) return;
    setPosition(ui::width(0.5f) - ui::height(0.25f), ui::height(kMyFinishY));
    movePlacesWithSeat();
}

// Life.

void NewMaubinhBitmapPlayer::prepareANewGame() {
    M4GameBitmapPlayer::prepareANewGame();
    setHand({});  // the last hand's cards are no longer anybody's
    done_ = fouled_ = false;
    autoWinKind_ = result_ = 0;
    rowMoney_ = {};
    removeItemWhenFinishGame();
    cardView_->showText(false);
    if (getTablePosition() == kBottom) {
        cardView_->setCardSize(ui::height(0.2f));
        cardView_->cardStep = {ui::height(0.2f) * 93 / 125, 0};
        cardView_->rowStep = {0, ui::height(0.1f)};
        cardView_->showAutoWinResultImage(-1);
    }
}

void NewMaubinhBitmapPlayer::addToTable(Node& table) {
    M4GameBitmapPlayer::addToTable(table);
    cardView_->addToParent(table);
}

void NewMaubinhBitmapPlayer::removeFromTable() {
    cardView_->removeText();
    M4GameBitmapPlayer::removeFromTable();
}

void NewMaubinhBitmapPlayer::removePlayerItems() {
    M4GameBitmapPlayer::removePlayerItems();
    removeItemWhenFinishGame();
    cardView_->removeAllCardsFromScreen();
}

bool NewMaubinhBitmapPlayer::holdsCard(const Node& card) const {
    return M4GameBitmapPlayer::holdsCard(card) || cardView_->holds(card);
}

void NewMaubinhBitmapPlayer::setPosition0() {
    M4GameBitmapPlayer::setPosition0();
    cardView_->setSelectedChange(0, ui::height(0.04f));
}

void NewMaubinhBitmapPlayer::setPosition1() {
    M4GameBitmapPlayer::setPosition1();
    cardView_->showText(false);
}

void NewMaubinhBitmapPlayer::setPosition2() {
    M4GameBitmapPlayer::setPosition2();
    cardView_->showText(false);
}

void NewMaubinhBitmapPlayer::setPosition3() {
    M4GameBitmapPlayer::setPosition3();
    cardView_->showText(false);
}

}  // namespace pelvaro

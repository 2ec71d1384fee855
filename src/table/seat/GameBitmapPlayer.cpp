#include "table/seat/GameBitmapPlayer.h"

#include <algorithm>

#include "core/platform/Device.h"
#include "core/session/GamePlayer.h"
#include "core/session/model/Format.h"
#include "engine/Audio.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/widgets/BitmapAlertText.h"

namespace pelvaro {
namespace {

constexpr int kSplashZ = 200;
constexpr int kResultZ = 905;
constexpr int kAlertZ = 910;
/// Plus the view position.
constexpr int kSplashTag = 764564;
constexpr float kAlertRiseSeconds = 1;
constexpr float kAlertFadeSeconds = 0.5f;
/// The column of the seat's places, in seat widths: its gap from the plate, and its width.
constexpr float kPlacesGap = 0.04f;
constexpr float kPlacesWidth = 1.0f;
/// And in seat heights: as tall as the plate, less a margin above and below; the word place stands on the
/// ribbon, and above it the column leaves the top corners of the seat's cards in sight.
constexpr float kPlacesHeight = 0.9f;
constexpr float kWordHeight = 0.42f;
/// A result ribbon is this many times as wide as it is high.
constexpr float kRibbonAspect = 240.0f / 72;
/// The share of the word place's height that an alert fills (it rises through the rest), and of its width
/// that any text fills.
constexpr float kAlertFill = 0.85f;
constexpr float kTextWidth = 0.85f;
/// The plate of the hand's total: the share of the word place it fills, its width over its height, the share
/// of it that the caption's band takes, and how much of the band and of the rest their text fills.
constexpr float kPlateFill = 0.96f;
constexpr float kPlateAspect = 2.0f;
constexpr float kBandShare = 1.0f / 3;
constexpr float kCaptionFill = 0.9f;
constexpr float kAmountFill = 0.8f;
constexpr auto kTotalCaption = "Cả ván";
/// How far a splash overshoots while it grows in.
constexpr float kSplashOvershoot = 1.15f;

const Color kCaptionColor{0xe8, 0xd9, 0xa8};

}  // namespace

GameBitmapPlayer::GameBitmapPlayer(const GamePlayer& player, Ref<SingleLineBitmapCardSuite> handRow)
    : BaseBitmapPlayer(player.name, player.money), seat_(player.seat), handRow_(std::move(handRow)) {
    setAvatar(player.avatar + ".png");
    setStatus(static_cast<SeatStatus>(player.status));
    setLevel(player.level);
    setFriend(player.isFriend);
}

Rect GameBitmapPlayer::placesColumn() const {
    const float w = getWidth();
    const float h = getHeight();
    const Vec2 seat = getPosition();
    const float side = sideOfPlaces();
    if (side == 0) return {seat.x - w / 2, seat.y - h / 2, w, h};
    const float width = kPlacesWidth * w;
    const float x = seat.x + side * (0.5f * w + kPlacesGap * w + width / 2) - width / 2;
    return {std::clamp(x, 0.0f, ui::width() - width), seat.y - kPlacesHeight * h / 2, width,
            kPlacesHeight * h};
}

Rect GameBitmapPlayer::placesColumnAcross(bool above, float gap) const {
    const float w = getWidth();
    const float h = getHeight();
    const Vec2 seat = getPosition();
    const float height = ribbonHeight(w) + kWordHeight * h;
    const float y = above ? seat.y + h / 2 + gap * h : seat.y - h / 2 - gap * h - height;
    return {seat.x - w / 2, y, w, height};
}

float GameBitmapPlayer::getPlacesReach() const {
    return (kPlacesGap + kPlacesWidth) * getWidth();
}

float GameBitmapPlayer::ribbonHeight(float columnWidth) const {
    return columnWidth / kRibbonAspect;
}

Rect GameBitmapPlayer::getWordPlace() const {
    const Rect column = placesColumn();
    const float ribbon = ribbonHeight(column.width);
    return {column.x, column.y + ribbon, column.width,
            std::min(kWordHeight * getHeight(), column.height - ribbon)};
}

Rect GameBitmapPlayer::getRibbonPlace() const {
    const Rect column = placesColumn();
    return {column.x, column.y, column.width, ribbonHeight(column.width)};
}

bool GameBitmapPlayer::isPlaceItem(const Node& node) const {
    for (const Node* part = &node; part; part = part->getParent()) {
        if (totalPlate_ && part == totalPlate_.get()) return true;
        if (std::ranges::any_of(splashes_, [&](const Ref<Node>& held) { return held.get() == part; }))
            return true;
    }
    return false;
}

bool GameBitmapPlayer::isHandTotalShown() const {
    return totalPlate_ && totalPlate_->getParent() && totalPlate_->isVisible();
}

void GameBitmapPlayer::beginHandResult() {
    forgetHandResult();
    handStartCash_ = getCash();
}

void GameBitmapPlayer::forgetHandResult() {
    resultShown_ = false;
    handStartCash_.reset();
    updateHandResult();
}

void GameBitmapPlayer::showHandResult() {
    if (!handStartCash_ || sideOfPlaces() == 0) return;
    resultShown_ = true;
    updateHandResult();
}

void GameBitmapPlayer::onCashChanged() {
    updateHandResult();
}

std::int64_t GameBitmapPlayer::handNet() const {
    return handStartCash_ ? std::int64_t{getCash()} - *handStartCash_ : 0;
}

void GameBitmapPlayer::updateHandResult() {
    Node* table = getParent();
    const std::int64_t net = handNet();
    // The steps of a settlement float first; their sum stands once they have played.
    const bool shown = resultShown_ && !alertRunning_ && table && net != 0;
    if (!shown) {
        if (totalPlate_) totalPlate_->setVisible(false);
        return;
    }
    if (!totalPlate_) makeHandTotalPlate();
    if (totalPlate_->getParent() != table) {
        totalPlate_->removeFromParent();
        table->addChild(totalPlate_, kResultZ);
    }
    const Rect place = getWordPlace();
    totalPlate_->setPosition(place.center());
    pelvaro::place(totalBack_)
        .scale(1)
        .fitInside(kPlateFill * place.width, kPlateFill * place.height)
        .at({0, 0});
    const Size size = totalBack_->getScaledSize();
    pelvaro::place(totalCaption_)
        .scale(1)
        .fitInside(kTextWidth * size.width, kCaptionFill * kBandShare * size.height);
    if (totalCaption_->getScale() > 1) totalCaption_->setScale(1);
    totalCaption_->setPosition({0, size.height * (0.5f - kBandShare / 2)});
    totalAmount_->setString(formatAlertMoney(net));
    totalAmount_->setColor(net > 0 ? palette::kGain : palette::kLoss);
    pelvaro::place(totalAmount_)
        .scale(1)
        .fitInside(kTextWidth * size.width, kAmountFill * (1 - kBandShare) * size.height);
    if (totalAmount_->getScale() > 1) totalAmount_->setScale(1);
    totalAmount_->setPosition({0, -size.height * kBandShare / 2});
    totalPlate_->setVisible(true);
}

// Rasterised at the sizes it is shown at: the plate fills the word place, the caption its band and the
// amount the rest.
void GameBitmapPlayer::makeHandTotalPlate() {
    const Rect place = getWordPlace();
    const float height = kPlateFill * std::min(place.height, place.width / kPlateAspect);
    totalPlate_ = Node::create();
    totalBack_ = Sprite::create("hand_total.png");
    totalPlate_->addChild(totalBack_);
    totalCaption_ = Label::create(
        kTotalCaption,
        {.size = kCaptionFill * kBandShare * height, .face = Face::Bold, .align = Align::Center});
    totalCaption_->setColor(kCaptionColor);
    totalPlate_->addChild(totalCaption_, 1);
    totalAmount_ = Label::create("", {.size = kAmountFill * (1 - kBandShare) * height,
                                      .face = Face::Heavy,
                                      .align = Align::Center,
                                      .outlineColor = palette::kMoneyOutline,
                                      .outlineWidth = std::max(1.5f, 0.04f * height)});
    totalPlate_->addChild(totalAmount_, 1);
}

void GameBitmapPlayer::addToTable(Node& table) {
    table.addChild(refOf(this));
    handRow_->addToParent(table);
}

void GameBitmapPlayer::removeFromTable() {
    removePlayerItems();
    if (totalPlate_) totalPlate_->removeFromParent();
    removeFromParent();
}

void GameBitmapPlayer::prepareANewGame() {
    removePlayerItems();
}

void GameBitmapPlayer::removePlayerItems() {
    removeSplash();
    handRow_->removeAllCardsFromScreen();
}

void GameBitmapPlayer::setNormalAndBitmapHandCardSuite(const BaseCardSuite& hand) {
    hand_ = hand;
    for (const Card& card : hand_) handRow_->addCard(card.number, card.suit)->setPosition(ui::center());
    handRow_->setFaceState(FaceState::Down);
}

bool GameBitmapPlayer::holdsCard(const Node& card) const {
    return handRow_->holds(card);
}

void GameBitmapPlayer::vibrate() {
    if (tablePosition_ == kLocalPosition) AppStoreNavigator::vibrate();
}

Sprite& GameBitmapPlayer::addSplash(Splash splash) {
    const Rect ribbon = getRibbonPlace();
    const Ref<Sprite> picture = place(Sprite::create(SPLASH_FILES[static_cast<std::size_t>(splash)]))
                                    .fitInside(ribbon.width, ribbon.height)
                                    .tag(kSplashTag + tablePosition_);
    addToRibbonPlace(picture);
    return *picture;
}

void GameBitmapPlayer::addToRibbonPlace(Ref<Node> item) {
    item->setPosition(getRibbonPlace().center());
    if (Node* table = getParent()) table->addChild(item, kSplashZ);
    splashes_.push_back(std::move(item));
}

void GameBitmapPlayer::removeFromRibbonPlace(const Node& item) {
    const auto found =
        std::ranges::find_if(splashes_, [&](const Ref<Node>& held) { return held.get() == &item; });
    if (found == splashes_.end()) return;
    (*found)->removeFromParent();
    splashes_.erase(found);
}

void GameBitmapPlayer::movePlacesWithSeat() {
    for (const auto& splash : splashes_) splash->setPosition(getRibbonPlace().center());
    if (risingAlert_) {
        const Vec2 centre = getWordPlace().center();
        risingAlert_->setPosition(risingAlert_->getPosition() + (centre - alertPlaceCentre_));
        alertPlaceCentre_ = centre;
    }
    updateHandResult();
}

Sprite& GameBitmapPlayer::showSplash(Splash splash) {
    Sprite& picture = addSplash(splash);
    const float scale = picture.getScale();
    picture.setScale(0.2f * scale);
    // It bounces in height only: its place is as wide as it is, and the cards beyond begin where it ends.
    picture.runAction(
        act::sequence({act::scaleTo(0.4f, scale, kSplashOvershoot * scale), act::scaleTo(0.15f, scale)}));
    return picture;
}

void GameBitmapPlayer::removeSplash() {
    for (const auto& splash : splashes_) splash->removeFromParent();
    splashes_.clear();
}

void GameBitmapPlayer::showAlertMoney(std::string text) {
    alerts_.push_back(std::move(text));
    dequeue();
}

void GameBitmapPlayer::showAlertMoney(std::string_view label, int amount) {
    showAlertMoney(std::string(label) + (label.empty() ? "" : "\n") + formatAlertMoney(amount));
}

void GameBitmapPlayer::showCurrentChangeCash(std::string_view lossLabel, std::string_view winLabel) {
    const int change = getCurrentChangeCash();
    if (change != 0) showAlertMoney(change < 0 ? lossLabel : winLabel, change);
}

void GameBitmapPlayer::dequeue() {
    if (!getParent()) alerts_.clear();
    if (alertRunning_ || alerts_.empty()) return updateHandResult();
    alertRunning_ = true;
    updateHandResult();
    animateMoney(alerts_.front());
    alerts_.pop_front();
}

void GameBitmapPlayer::animateMoney(const std::string& text) {
    Audio::getInstance().stopAllEffects();
    Audio::getInstance().playEffect("alert.wav");
    const auto alert = BitmapAlertText::create(text);
    // Small enough to rise through the word place without leaving it.
    const Rect place = getWordPlace();
    const Size size = alert->getTextSize();
    const float room = kAlertFill * place.height;
    alert->setScale(std::min(
        {1.0f, kTextWidth * place.width / std::max(size.width, 1.0f), room / std::max(size.height, 1.0f)}));
    const float rise = place.height - alert->getScale() * size.height;
    // The alert is the table's, and plays to its end even if the player leaves meanwhile.
    risingAlert_ = alert;
    alertPlaceCentre_ = place.center();
    const Node* self = alert.get();
    getParent()
        ->add(alert)
        .at(place.center() - Vec2{0, rise / 2})
        .z(kAlertZ)
        ->runAction(act::sequence({
            act::moveBy(kAlertRiseSeconds, {0, rise}),
            act::call(guarded([this] { onAlertRisen(); })),
            act::fadeOut(kAlertFadeSeconds),
            act::call(guarded([this, self] {
                if (risingAlert_.get() == self) alertFinishCallback();
            })),
            act::removeSelf(),
        }));
}

void GameBitmapPlayer::onAlertRisen() {
    // The last step of a settlement gives way at once to the hand's total where one follows, rather than
    // fade out beside the totals that already stand.
    if (!alerts_.empty() || !resultShown_ || handNet() == 0 || !risingAlert_) return;
    risingAlert_->setVisible(false);
    alertFinishCallback();
}

void GameBitmapPlayer::alertFinishCallback() {
    alertRunning_ = false;
    risingAlert_.reset();
    dequeue();
}

}  // namespace pelvaro

#include "table/seat/GameBitmapPlayer.h"

#include <algorithm>

#include "core/platform/Device.h"
#include "core/session/GamePlayer.h"
#include "core/session/model/Format.h"
#include "engine/Audio.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapAlertText.h"

namespace pelvaro {
namespace {

constexpr int kSplashZ = 200;
constexpr int kAlertZ = 910;
/// Plus the view position.
constexpr int kSplashTag = 764564;
constexpr float kAlertRiseSeconds = 1;
constexpr float kAlertFadeSeconds = 0.5f;

}  // namespace

GameBitmapPlayer::GameBitmapPlayer(const GamePlayer& player, Ref<SingleLineBitmapCardSuite> handRow)
    : BaseBitmapPlayer(player.name, player.money), seat_(player.seat), handRow_(std::move(handRow)) {
    setAvatar(player.avatar + ".png");
    setStatus(static_cast<SeatStatus>(player.status));
    setLevel(player.level);
    setFriend(player.isFriend);
}

void GameBitmapPlayer::addToTable(Node& table) {
    table.addChild(refOf(this));
    handRow_->addToParent(table);
}

void GameBitmapPlayer::removeFromTable() {
    removePlayerItems();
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

void GameBitmapPlayer::vibrate() {
    if (tablePosition_ == kLocalPosition) AppStoreNavigator::vibrate();
}

Sprite& GameBitmapPlayer::addSplash(Splash splash) {
    splashes_.push_back(place(Sprite::create(SPLASH_FILES[static_cast<std::size_t>(splash)]))
                            .fitHeight(ui::height(0.3f))
                            .at(splashPoint_));
    // A seat at the window's edge keeps its whole splash on screen.
    const float half = splashes_.back()->getScaledSize().width / 2;
    if (half < ui::width(0.5f))
        splashes_.back()->setPositionX(std::clamp(splashPoint_.x, half, ui::width() - half));
    if (Node* table = getParent()) table->addChild(splashes_.back(), kSplashZ, kSplashTag + tablePosition_);
    return *splashes_.back();
}

Sprite& GameBitmapPlayer::showSplash(Splash splash) {
    Sprite& picture = addSplash(splash);
    const float scale = picture.getScale();
    picture.setScale(0.2f * scale);
    picture.runAction(act::sequence({act::scaleTo(0.4f, 2 * scale), act::scaleTo(0.15f, scale)}));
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
    if (alertRunning_ || alerts_.empty()) return;
    alertRunning_ = true;
    animateMoney(alerts_.front());
    alerts_.pop_front();
}

void GameBitmapPlayer::animateMoney(const std::string& text) {
    Audio::getInstance().stopAllEffects();
    Audio::getInstance().playEffect("alert.wav");
    const auto alert = BitmapAlertText::create(text);
    float rise = ui::height(0.15f);
    if (alertBox_.width > 0) {
        const Size size = alert->getTextSize();
        alert->setScale(std::min({1.0f, alertBox_.width / size.width, alertBox_.height / size.height}));
        rise = alertRise_;
    }
    // The alert is the table's, and plays to its end even if the player leaves meanwhile.
    getParent()
        ->add(alert)
        .at(alertPoint_)
        .z(kAlertZ)
        ->runAction(act::sequence({
            act::moveBy(kAlertRiseSeconds, {0, rise}),
            act::fadeOut(kAlertFadeSeconds),
            act::call(guarded([this] { alertFinishCallback(); })),
            act::removeSelf(),
        }));
}

void GameBitmapPlayer::alertFinishCallback() {
    alertRunning_ = false;
    dequeue();
}

}  // namespace pelvaro

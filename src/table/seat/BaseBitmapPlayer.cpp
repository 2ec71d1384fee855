/*
 * Draws a player's seat as a scaled plate with child nodes on it, and keeps the name, cash, level,
 * status and turn clock behind them in step with the picture. Setters store the value first and
 * then refresh the nodes that show it. Money changes go through setCash, which also updates the
 * local player's account and tells subclasses through onCashChanged. The status, the tab text and
 * the frame's visibility meet in setFrameSprite, while the clock runs on a one-second schedule
 * that ends itself.
 */
#include "table/seat/BaseBitmapPlayer.h"

#include <algorithm>

#include "core/net/requests/TableRequests.h"
#include "core/session/SessionManager.h"
#include "core/session/SharedPreferences.h"
#include "core/session/model/Format.h"
#include "core/session/model/Money.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/widgets/TiledSprite.h"

namespace pelvaro {
namespace {

// Used directly as tile indices, so the order must match the tiles in player_frames.png.
enum FrameTile { kNotReadyFrame, kReadyFrame, kTextFrame, kFrameTileCount };
enum Depth { kAvatarZ, kFrameZ, kClockZ, kMarkZ, kOwnerBadgeZ = 100 };

constexpr int kLevelTileCount = 9;
/// The opacity of a seat whose player is not ready, and of one that is.
constexpr std::uint8_t invisible = 80;
constexpr std::uint8_t visible = 255;
constexpr auto kClockTimer = "turn clock";

/// Shrinks a text that would stick out of the seat.
void setFittedText(const Ref<Label>& label, const std::string& text) {
    label->setString(text);
    // The scale goes back to 1 first, so a shrink made for an earlier, longer text does not carry
    // over. The label must already have a parent, whose width is the limit.
    place(label).scale(1).maxWidth(0.9f * label->getParent()->getContentSize().width);
}

}  // namespace

// The order matters: the labels must exist before setName and setCash write to them, and setName
// decides isMe_, which setCash reads. The onCashChanged call made from here reaches only the empty
// base version, since a subclass is not yet constructed.
BaseBitmapPlayer::BaseBitmapPlayer(const std::string& name, int cash) : Sprite("bg_avatar.png") {
    initPlayerTexture();
    setName(name);
    setCash(cash);
    setTouchEnabled(true);
}

void BaseBitmapPlayer::initPlayerTexture() {
    const Size size = getContentSize();
    setScale(getHeight() / std::max(size.height, 1.0f));

    avatar_ = add(Sprite::create()).centered().z(kAvatarZ);
    frame_ = add(TiledSprite::createWithFile("player_frames.png", 1, kFrameTileCount))
                 .atFraction(0.5f, 0.56f)
                 .z(kFrameZ);
    const auto addLabel = [&](float y) {
        return ui::label(*this, "", size.width / 6, Face::Bold).atFraction(0.5f, y).z(kMarkZ);
    };
    nameLabel_ = addLabel(0.87f);
    cashLabel_ = addLabel(0.13f).color(colors::kYellow);
    frameLabel_ = addLabel(1.04f).color(colors::kRed).hidden();

    float y = 0.15f * size.height;
    for (auto& icon : levelIcons_) {
        icon = add(TiledSprite::createWithFile("level_icon.png", 1, kLevelTileCount))
                   .fitWidth(0.12f * size.width)
                   .at(0.12f * size.width, y)
                   .z(kMarkZ);
        // Stacks the icons upward without gaps, by the height they have after fitting.
        y += icon->getScaledSize().height;
    }
    ownerBadge_ = ui::picture(*this, "table_owner.png")
                      .fitWidth(0.25f * size.width)
                      .atFraction(0.05f, 0.95f)
                      .z(kOwnerBadgeZ);
}

float BaseBitmapPlayer::getHeight() const {
    return ui::height(0.2f);
}

float BaseBitmapPlayer::getWidth() const {
    const Size size = getContentSize();
    return getHeight() * size.width / std::max(size.height, 1.0f);
}

void BaseBitmapPlayer::setName(const std::string& name) {
    name_ = name;
    // Compares the raw name; the shortened or formatted one is only for the label.
    isMe_ = name == SessionManager::getInstance().getPlayer().getName();
    setFittedText(nameLabel_, formatPlayerName(name));
}

void BaseBitmapPlayer::setAvatar(const std::string& file) {
    const Size size = getContentSize();
    avatar_->setTexture(file);
    place(avatar_).fitInside(0.5f * size.width, 0.5f * size.height);
}

void BaseBitmapPlayer::setAvatarVisible(bool visible) {
    avatar_->setVisible(visible);
}

void BaseBitmapPlayer::setLevel(int level) {
    level_ = level;
    // Every fifth level starts the column again, in the next colour.
    const int perColumn = static_cast<int>(levelIcons_.size());
    // With five icons, level 7 gives tile 7 / 5 = 1 and shows icons 0 to 2, as 7 % 5 = 2. Level 0
    // still shows one icon, and from level 45 on the tile stays at the last one, 8.
    for (int i = 0; i < perColumn; ++i) {
        levelIcons_[i]->setCurrentTiled(0, std::min(level / perColumn, kLevelTileCount - 1));
        levelIcons_[i]->setVisible(level % perColumn >= i);
    }
}

void BaseBitmapPlayer::setCash(int cash) {
    cash_ = std::max(cash, 0);
    setFittedText(cashLabel_, formatAvatarMoney(cash_));
    if (isMe_) SessionManager::getInstance().getPlayer().money = cash_;
    // Comes last, so that an override reading getCash sees the new amount.
    onCashChanged();
}

void BaseBitmapPlayer::increaseCash(int amount) {
    setCash(addMoney(cash_, amount));
    // Takes the whole amount even where setCash stopped at 0. payUpTo limits the payment
    // beforehand, so there the two agree: asked for 50 with 30 in cash, it pays 30.
    currentChangeCash_ = addMoney(currentChangeCash_, amount);
}

int BaseBitmapPlayer::payUpTo(int amount) {
    const int paid = std::min(amount, cash_);
    increaseCash(negateMoney(paid));
    return paid;
}

void BaseBitmapPlayer::creditWin(int gross) {
    // Does not go through increaseCash, which would add the win after the fee to the current
    // change instead of the gross win.
    setCash(addMoney(cash_, creditAfterFee(gross)));
    currentChangeCash_ = addMoney(currentChangeCash_, gross);
}

void BaseBitmapPlayer::setStatus(SeatStatus status) {
    // Stored before the rest, because isReady and setFrameSprite read it.
    status_ = status;
    setDimmed(!isReady());
    ownerBadge_->setVisible(isReady() && status != SeatStatus::Ready);
    setFrameSprite();
}

void BaseBitmapPlayer::setDimmed(bool dimmed) {
    setOpacity(dimmed ? invisible : visible);
    avatar_->setOpacity(getOpacity());
}

void BaseBitmapPlayer::setFrameSprite() {
    // A text that is still up keeps its tab, without which it could not be read.
    const FrameTile plain = isReady() ? kReadyFrame : kNotReadyFrame;
    frame_->setCurrentTiled(0, hasFrameText_ ? kTextFrame : plain);
    // Hiding the frame hides the word too but keeps hasFrameText_, so showFrame brings both back.
    frameLabel_->setVisible(hasFrameText_ && frame_->isVisible());
}

void BaseBitmapPlayer::setFrameText(const std::string& text) {
    setFittedText(frameLabel_, text);
    hasFrameText_ = true;
    setFrameSprite();
}

void BaseBitmapPlayer::unsetFrameText() {
    hasFrameText_ = false;
    setFrameSprite();
}

std::string BaseBitmapPlayer::getFrameText() const {
    return frameLabel_->isVisible() ? frameLabel_->getString() : std::string();
}

void BaseBitmapPlayer::hideFrame() {
    frame_->setVisible(false);
    setFrameSprite();
}

void BaseBitmapPlayer::showFrame() {
    frame_->setVisible(true);
    setFrameSprite();
}

void BaseBitmapPlayer::startTimer(float seconds) {
    // Takes the old clock off the seat while clock_ still points to it; the assignment below would
    // otherwise leave it behind as a child.
    cancelTimer();
    constexpr float kLongestClock = 24 * 60 * 60;
    // Drops fractions of a second, so 12.9 runs as 12; the upper limit keeps the conversion to int
    // in range.
    timeDuration_ = static_cast<int>(std::clamp(seconds, 0.0f, kLongestClock));
    clockTicks_ = 0;
    // Not reset by cancelTimer, so a caller holding an earlier value from getRunningTimer can tell
    // that its run is over.
    ++timerRuns_;
    clock_ = add(ProgressTimer::create(place(Sprite::create("time_frame.png")).color(palette::kGreen)))
                 .centered()
                 .z(kClockZ);
    clock_->setReverseDirection(true);
    clock_->runFromTo(static_cast<float>(timeDuration_), 100, 0);
    schedule(kClockTimer, 1, [this] { changeTimeSpriteColor(); });
}

void BaseBitmapPlayer::changeTimeSpriteColor() {
    ++clockTicks_;
    // Multiplies before dividing to keep whole-number precision: a 30-second clock turns yellow at
    // tick 20, red at 25 and ends at 30. With a duration of 0 or 1 both marks are 0, which the
    // count, already at 1 here, never meets.
    if (clockTicks_ == timeDuration_ * 2 / 3) clock_->getSprite().setColor(palette::kYellow);
    if (clockTicks_ == timeDuration_ * 5 / 6) {
        clock_->getSprite().setColor(palette::kRed);
        if (SharedPreferences::isVibrationMode()) vibrate();
    }
    // Must stay last, as it resets clock_, which the colour changes above use.
    if (clockTicks_ >= timeDuration_) cancelTimer();
}

// Also called by startTimer when no clock exists, and from within the scheduled callback that it
// removes.
void BaseBitmapPlayer::cancelTimer() {
    unschedule(kClockTimer);
    removeChild(clock_.get());
    clock_.reset();
}

bool BaseBitmapPlayer::onTouchBegan(const Touch& touch) {
    return containsPoint(touch.location);
}

void BaseBitmapPlayer::onTouchEnded(const Touch&) {
    auto& session = SessionManager::getInstance();
    // The session fields are filled before the request goes out, so they already describe this
    // seat when the answer arrives.
    session.viewedPlayerName = name_;
    // The profile offers friendship only while this is 0.
    session.viewedPlayerStatus = isFriend_ || isMe_;
    session.mayKickViewedPlayer = !isMe_;
    send<GetOverviewOtherProfileCommand>(name_);
}

}  // namespace pelvaro

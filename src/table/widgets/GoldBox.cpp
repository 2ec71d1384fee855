/*
 * Counts down to a reward and asks the server for it when the chest is tapped with no time left.
 * The clock text, the tap and the warning all read secondsLeft_, which a new time sets and the
 * one-second timer lowers. Setting a time does not start that timer, so startGoldBoxCountDown has
 * to be called as well. The chest stays open only through open(), which also schedules its
 * shutting.
 */
#include "table/widgets/GoldBox.h"

#include <fmt/format.h>

#include "core/net/requests/TableRequests.h"
#include "ui/Layout.h"
#include "ui/Palette.h"

namespace pelvaro {
namespace {

enum ChestLook { kShut, kOpen };

constexpr float kOpenSeconds = 4;
constexpr int kPlateZ = -1;
constexpr int kOverPlate = 1;
constexpr Color kTimeColor = palette::kGoldLight;
constexpr auto kCountDownTimer = "count-down";

}  // namespace

// Minutes are not carried into hours: 125 gives 02:05 and 3600 gives 60:00.
std::string formatClock(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

GoldBox::GoldBox(std::function<void(const std::string&)> warn) : warn_(std::move(warn)) {
    chest_ = add(MenuItemToggle::create({"goldbox_close.png", "goldbox_open.png"}, [this] {
                 goldBoxCallback();
             })).fitHeight(ui::height(0.1f));
    // Beside the chest rather than under it, where the seat at the top right has its name and marks on
    // a wide window; on a plate that runs under the chest, so that the time reads as the chest's.
    label_ = add(Label::create("00:00", {.size = ui::height(0.04f), .face = Face::Bold, .outlineWidth = 2}))
                 .anchor(1, 0.5f)
                 .at(-0.06f * ui::height(), 0)
                 .z(kOverPlate);
    const float plateHeight = 1.5f * label_->getContentSize().height;
    // The plate begins 0.4 of its height to the left of the text and ends at the origin, where the
    // chest stands.
    const float plateLeft = -0.06f * ui::height() - label_->getContentSize().width - 0.4f * plateHeight;
    ui::picture(*this, "goldbox_timer.png")
        .stretch(-plateLeft, plateHeight)
        .anchor(0, 0.5f)
        .at(plateLeft, -0.01f * ui::height())
        .z(kPlateZ);
    hideGoldBox();
}

void GoldBox::onGoldBoxRemainTimeReturn(int seconds) {
    if (seconds >= 0)
        setGoldBoxTime(seconds);
    else
        hideGoldBox();
}

void GoldBox::postpone(int seconds) {
    secondsLeft_ = seconds;
    setGoldBoxTimeString();
    showGoldBoxWarning();
}

void GoldBox::open() {
    chest_->setSelectedIndex(kOpen);
    scheduleOnce("shut", kOpenSeconds, [this] { closeGoldBox(); });
}

void GoldBox::startGoldBoxCountDown() {
    // A running timer is dropped first, so that a restart begins a full second anew.
    cancelGoldBoxCountDown();
    schedule(kCountDownTimer, 1, [this] { goldBoxCountDown(); });
}

void GoldBox::cancelGoldBoxCountDown() {
    unschedule(kCountDownTimer);
}

void GoldBox::setGoldBoxTime(int seconds) {
    secondsLeft_ = seconds;
    setGoldBoxTimeString();
    setVisible(true);
}

void GoldBox::setGoldBoxTimeString() {
    label_->setString(formatClock(secondsLeft_));
    // Also ends the red blinking that the countdown starts at zero.
    label_->setColor(kTimeColor);
}

void GoldBox::hideGoldBox() {
    setVisible(false);
}

void GoldBox::closeGoldBox() {
    chest_->setSelectedIndex(kShut);
}

void GoldBox::goldBoxCallback() {
    // The tap has flipped the chest, which only the server's answer may open.
    closeGoldBox();
    if (secondsLeft_ < 1)
        send<GetGoldBoxRewardCommand>();
    else
        showGoldBoxWarning();
}

void GoldBox::goldBoxCountDown() {
    if (secondsLeft_ > 0) {
        --secondsLeft_;
        setGoldBoxTimeString();
    } else {
        // The timer runs on at zero: each tick swaps gold and red until a new time is set or the
        // countdown is cancelled.
        label_->setColor(label_->getColor() == palette::kRed ? kTimeColor : palette::kRed);
    }
}

void GoldBox::showGoldBoxWarning() {
    // 125 seconds read as "2 phút 5 giây"; 45 seconds drop the minutes and read as "45 giây".
    const int minutes = secondsLeft_ / 60;
    warn_("Bạn hãy đợi thêm " + (minutes > 0 ? std::to_string(minutes) + " phút " : "") +
          std::to_string(secondsLeft_ % 60) + " giây để nhận thưởng");
}

}  // namespace pelvaro

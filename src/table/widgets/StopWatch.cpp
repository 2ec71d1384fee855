/*
 * Shows a number that a one-second timer lowers, and tells nobody when it ends. Started at 3, it
 * shows 3, 2 and 1 for a second each and hides on the third tick.
 */
#include "table/widgets/StopWatch.h"

#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kStopWatchZ = 950;
constexpr auto kTimer = "clock";

}  // namespace

StopWatch::StopWatch() {
    ui::picture(*this, "stop_watch.png").fitHeight(ui::height(0.2f));
    label_ = ui::label(*this, "", ui::height(0.07f), Face::Bold);
    setZOrder(kStopWatchZ);
    setVisible(false);
}

void StopWatch::startWatch(int seconds) {
    // This hides the clock as well, so it has to come before setVisible(true).
    cancelWatch();
    secondsLeft_ = std::max(seconds, 0);
    label_->setString(std::to_string(secondsLeft_));
    setVisible(true);
    schedule(kTimer, 1, [this] { clockTask(); });
}

void StopWatch::clockTask() {
    label_->setString(std::to_string(--secondsLeft_));
    if (secondsLeft_ < 1) cancelWatch();
}

void StopWatch::cancelWatch() {
    setVisible(false);
    unschedule(kTimer);
}

}  // namespace pelvaro

/*
 * Keeps the player waiting behind a modal panel, with one named timer driving either kind of wait.
 * show() repeats the timer and reports the growing wait to a listener; showWithoutReconnect() uses
 * it once, to close the panel. Both go through open(), which first ends any earlier wait.
 */
#include "ui/dialogs/BusyIndicator.h"

#include <algorithm>
#include <limits>

#include "core/session/ServerSettings.h"
#include "ui/Layout.h"
#include "ui/widgets/Spinner.h"

namespace pelvaro {
namespace {

constexpr std::string_view kTimer = "wait";

}  // namespace

BusyIndicator::BusyIndicator() : BaseDialog(kStandardPanel, ui::height(0.45f), ui::height(0.15f)) {
    // Whole seconds only: 2500 ms gives 2, and 900 ms gives 0, which setTimeOut raises to 1.
    const int wholeSeconds = ServerSettings::current()->timeout / 1000;
    setTimeOut(wholeSeconds);
    setCloseOnOutsideTouch(false);
    setZOrder(zorder::kBusyIndicator);

    const Rect panel = getPanel();
    auto text = ui::label(*this, "Xin chờ..", ui::height(0.05f));
    text.at(panel.maxX() - 0.7f * text->getContentSize().width, panel.center().y);
    spinner_ = add(make<Spinner>())
                   .fitHeight(0.8f * panel.height)
                   .at(panel.x + 0.6f * panel.height, panel.center().y);
}

void BusyIndicator::show(Node* parent, BusyIndicatorEventListener* listener) {
    open(parent);
    timeoutListener_ = listener ? listener : dynamic_cast<BusyIndicatorEventListener*>(parent);
    waitedSeconds_ = 0;
    // The period is captured, so a later setTimeOut does not falsify the sum of a wait already
    // running.
    schedule(kTimer, period_, [this, period = period_] { onPeriodElapsed(period); });
}

void BusyIndicator::showWithoutReconnect(Node* parent, int seconds) {
    open(parent);
    scheduleOnce(kTimer, seconds, [this] { close(); });
}

void BusyIndicator::close() {
    unschedule(kTimer);
    removeFromParent();
}

void BusyIndicator::setTimeOut(float seconds) {
    period_ = std::max(seconds, 1.0f);
}

void BusyIndicator::open(Node* parent) {
    // Stops the old timer and leaves the old parent before a new one is given, so the panel can be
    // shown again while it is up.
    close();
    spinner_->setRotation(0);
    if (parent) parent->addChild(shared_from_this());
}

void BusyIndicator::onPeriodElapsed(double period) {
    if (!timeoutListener_) return close();
    waitedSeconds_ += period;
    timeoutListener_->onActionTimeout(
        static_cast<int>(std::min<double>(waitedSeconds_ * 1000, std::numeric_limits<int>::max())));
}

}  // namespace pelvaro

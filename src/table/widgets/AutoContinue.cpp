#include "table/widgets/AutoContinue.h"

#include "table/widgets/GameBitmapNumber.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kBannerZ = 300;
constexpr auto kTimer = "count-down";
/// In window heights: how tall the banner stands, and how far below the height that a table gives it, so
/// that the tables keep the places they chose for it.
constexpr float kBannerHeight = 0.081f;
constexpr float kBelowGivenY = 0.0195f;

}  // namespace

AutoContinue::AutoContinue(Callback timeUp) : timeUp_(std::move(timeUp)) {
    banner_ = ui::picture(*this, "continue_text.png")
                  .fitHeight(ui::height(kBannerHeight))
                  .at(ui::point(0.5f, 0.51f) - Vec2{0, ui::height(kBelowGivenY)});
    setZOrder(kBannerZ);
    setVisible(false);
}

void AutoContinue::start(int seconds) {
    unschedule(kTimer);
    continueTimeCount_ = seconds;
    schedule(kTimer, 1, [this] { autoContinueTask(); });
}

void AutoContinue::cancel() {
    unschedule(kTimer);
    showBanner(false);
}

void AutoContinue::showBanner(bool shown) {
    shown = shown && (!bannerShown_ || bannerShown_());
    setVisible(shown);
    if (covered_) covered_->setVisible(!shown);
}

void AutoContinue::setBannerY(float y) {
    banner_->setPositionY(y - ui::height(kBelowGivenY));
}

void AutoContinue::setCoveredY(float y) {
    if (covered_) covered_->setPositionY(y);
}

void AutoContinue::autoContinueTask() {
    if (--continueTimeCount_ <= 0) {
        cancel();
        timeUp_();
        return;
    }
    removeChild(number_.get());
    number_ = add(GameBitmapNumber::create(continueTimeCount_, 2, ui::height(0.04f), false))
                  .at(banner_->getPosition() + Vec2{ui::height(0.24f), 0});
    showBanner(true);
}

}  // namespace pelvaro

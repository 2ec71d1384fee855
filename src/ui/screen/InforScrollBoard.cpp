#include "ui/screen/InforScrollBoard.h"

#include "core/session/SessionManager.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr float kStripHeight = 0.08f;
constexpr float kSecondsPerWindowWidth = 5;

}  // namespace

InforScrollBoard::InforScrollBoard() {
    ui::picture(*this, "black.jpg").stretch(ui::width(), ui::height(kStripHeight)).opacity(200);
    text_ = ui::label(*this, {}, ui::height(0.05f)).anchor(0, 0).at(0, ui::height(-0.03f));
    unshow();
}

void InforScrollBoard::show(int, const std::string& text) {
    setZOrder(zorder::kMarquee);
    setPosition(ui::width(0.5f),
                SessionManager::getInstance().noticeBoardHeight - ui::height(kStripHeight / 2));
    setVisible(true);
    text_->setString(text);
    text_->stopAllActions();
    resetTextPosition();

    const float distance = ui::width() + text_->getContentSize().width;
    const Action pass = act::moveBy(distance * kSecondsPerWindowWidth / ui::width(), {-distance, 0});
    text_->runAction(act::sequence(
        {pass, act::call([this] { resetTextPosition(); }), pass, act::call([this] { unshow(); })}));
}

void InforScrollBoard::unshow() {
    setPosition(ui::width(0.5f), ui::width() + ui::height());
    // A screen that is scaled or turned would bring the parked strip into view.
    setVisible(false);
}

void InforScrollBoard::resetTextPosition() {
    text_->setPositionX(ui::width(0.5f));
}

}  // namespace pelvaro

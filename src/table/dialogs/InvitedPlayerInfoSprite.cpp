/*
 * Builds a row from a tick box and the line that `makeInviteeLine` lays out, and keeps the tick in
 * one flag that taps and outside callers change through `setTicked`, so flag and picture stay in
 * step.
 */
#include "table/dialogs/InvitedPlayerInfoSprite.h"

#include "core/session/PlayerInfo.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

const char* tickPicture(bool ticked) {
    return ticked ? "LoginCheckboxSelected.png" : "LoginCheckbox.png";
}

}  // namespace

InvitedPlayerInfoSprite::InvitedPlayerInfoSprite(const PlayerInfo& player, Size size) : name_(player.name) {
    setContentSize(size);
    const float box = 0.7f * size.height;
    tickBox_ = ui::picture(*this, tickPicture(ticked_)).fitWidth(box).at(box, size.height / 2);

    const float left = 1.65f * box;
    // The line ends half a box before the row's right edge: at a height of 100 the box is 70, the
    // line starts at 115.5 and ends 35 short of the edge.
    add(makeInviteeLine(player, {size.width - left - box / 2, size.height}, box, 0.75f * box)).at(left, 0);
    setCallback([this] { setTicked(!ticked_); });
}

Ref<InvitedPlayerInfoSprite> InvitedPlayerInfoSprite::create(const PlayerInfo& player, Size size) {
    return make<InvitedPlayerInfoSprite>(player, size);
}

void InvitedPlayerInfoSprite::setTicked(bool ticked) {
    ticked_ = ticked;
    tickBox_->setTexture(tickPicture(ticked));
}

}  // namespace pelvaro

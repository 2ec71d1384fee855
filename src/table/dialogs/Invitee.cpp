/*
 * Lays out a player's line from both ends: the avatar goes to the left and the money to the right
 * edge, and the name gets the width that remains.
 */
#include "table/dialogs/Invitee.h"

#include "core/session/PlayerInfo.h"
#include "core/session/model/Format.h"
#include "core/session/model/ShoppingItem.h"
#include "ui/Layout.h"

namespace pelvaro {

Ref<Node> makeInviteeLine(const PlayerInfo& player, Size size, float avatarWidth, float fontSize) {
    auto line = Node::create();
    const float y = size.height / 2;
    ui::picture(*line, avatarPicture(player.avatarItem)).fitWidth(avatarWidth).at(avatarWidth / 2, y);
    const Label& money = *ui::label(*line, formatMoney(player.money), fontSize)
                              .color(colors::kYellow)
                              .anchor(1, 0.5f)
                              .at(size.width, y);

    const float nameX = 1.15f * avatarWidth;
    // The money must be placed before this, since its left edge limits the name. Half a font size
    // stays free between them, so a longer amount leaves less room for the name.
    ui::label(*line, player.name, fontSize)
        .maxWidth(money.getBoundingBox().x - nameX - fontSize / 2)
        .anchor(0, 0.5f)
        .at(nameX, y);
    return line;
}

}  // namespace pelvaro

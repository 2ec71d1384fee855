#pragma once

#include "engine/Node.h"

namespace pelvaro {

struct PlayerInfo;

/// Whom a list of players to invite holds.
enum class InviteTab { Friends = 0, WaitingRoom = 1 };

constexpr const char* getInviteTabTitle(InviteTab tab) {
    return tab == InviteTab::WaitingRoom ? "Phòng chờ" : "Bạn bè";
}

/// A player's avatar, name and money in one line, placed by its bottom-left corner.
Ref<Node> makeInviteeLine(const PlayerInfo& player, Size size, float avatarWidth, float fontSize);

}  // namespace pelvaro

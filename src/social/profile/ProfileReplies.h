#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/session/PlayerAchievement.h"
#include "core/session/model/ShoppingItem.h"

namespace pelvaro {

class BufferReader;

/// What the server tells about a player's profile.
struct ProfileInfo {
    int money = 0;
    std::int8_t avatar = 0;
    std::string alias;
    std::int8_t gender = 0;
    std::string email;
    std::int64_t value = 0;
    std::string address;
    std::string lastText;
    /// Both come, or neither.
    std::optional<bool> mayRename;
    std::optional<bool> mayLink;
};

ProfileInfo readProfile(BufferReader& in);
/// Only the games that the client knows.
std::vector<PlayerAchievement> readAchievements(BufferReader& in);
/// Past the kind byte.
std::vector<PlayerShoppingItem> readOwnedItems(BufferReader& in);

}  // namespace pelvaro

/*
 * Turns the server's profile replies into objects. The fields have no names on the wire, so each
 * reader has to take them in exactly the order and width in which they are sent; one read too many
 * or too few shifts all that follows.
 */
#include "social/profile/ProfileReplies.h"

#include "core/net/wire/BufferReader.h"

namespace pelvaro {
namespace {

struct AchievementRecord {
    PlayerAchievement achievement;
    bool known = false;
};

// A record for an unknown game is still read to its end and only marked, so that the next record
// starts at the right byte; readAchievements drops it later.
AchievementRecord readAchievement(BufferReader& in) {
    const GameId game = in.readAs<GameId>();
    const int wins = in.readInt32();
    const int games = in.readInt32();
    const int earned = in.readInt32();
    const int best = in.readInt32();
    const int percent = in.readInt32();
    const int level = in.readInt32();
    const int rank = in.readInt32();
    // The order of the parameters differs from that on the wire, with best before earned, hence
    // the named locals. The rank is raised by one: 0 becomes 1.
    PlayerAchievement achievement =
        PlayerAchievement::create(wins, games, best, earned, game, level, percent, rank + 1);
    std::vector<Badge> badges;
    // The order of the categories is the order of their three numbers on the wire.
    for (const BadgeCategory category :
         {BadgeCategory::Wins, BadgeCategory::VerySpecialWins, BadgeCategory::FairlySpecialWins})
        badges.push_back(Badge::create(category, in.readInt32(), game));
    achievement.setBadges(std::move(badges));
    return {std::move(achievement), isValidGameId(game)};
}

PlayerShoppingItem readOwnedItem(BufferReader& in) {
    PlayerShoppingItem item =
        PlayerShoppingItem::create(ShoppingItemManager::getInstance().getShoppingItem(in.readByte()));
    item.setRemainingMillis(in.readInt64());
    return item;
}

}  // namespace

ProfileInfo readProfile(BufferReader& in) {
    ProfileInfo profile;
    profile.money = in.readInt32();
    profile.avatar = in.readByte();
    profile.alias = in.readString();
    profile.gender = in.readByte();
    profile.email = in.readString();
    profile.value = in.readInt64();
    profile.address = in.readString();
    profile.lastText = in.readString();
    // A reply may end after lastText. The two flags then stay empty, which is not the same as
    // false: ProfileScene skips the matching calls on its layer.
    if (in.isReadable()) {
        profile.mayRename = in.readByte() != 0;
        profile.mayLink = in.readByte() != 0;
    }
    return profile;
}

std::vector<PlayerAchievement> readAchievements(BufferReader& in) {
    std::vector<PlayerAchievement> known;
    for (AchievementRecord& record : readList(in, readAchievement))
        if (record.known) known.push_back(std::move(record.achievement));
    return known;
}

std::vector<PlayerShoppingItem> readOwnedItems(BufferReader& in) {
    return readList(in, readOwnedItem);
}

}  // namespace pelvaro

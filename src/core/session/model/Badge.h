#pragma once

#include <cstdint>
#include <string>

#include "core/session/model/GameId.h"

namespace pelvaro {

enum class BadgeCategory : std::int8_t { Wins = 0, VerySpecialWins = 1, FairlySpecialWins = 2 };

/// An honour earned in one game by counting wins of a kind.
struct Badge {
    BadgeCategory category = BadgeCategory::Wins;
    GameId gameId = GameId::None;
    int count = 0;
    /// Wins still needed for the next level.
    int missing = 0;
    /// 0 to 5.
    int level = 0;

    static Badge create(BadgeCategory category, int count, GameId gameId);
    /// The level that `count` wins reach.
    static int getBadgeType(int count);

    std::string getBadgeCategoryName() const;
    std::string getSimpleDescription() const;
    std::string getSimpleDescriptionForDialog() const;
    std::string getDetailDescription() const;
    std::string getBadgeFileName() const;
};

}  // namespace pelvaro

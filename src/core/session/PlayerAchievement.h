#pragma once

#include <utility>
#include <vector>

#include "core/session/model/Badge.h"

namespace pelvaro {

/// One player's record in one game.
struct PlayerAchievement {
    int winCount = 0;
    int gameCount = 0;
    /// The most won in a single game.
    int bestHand = 0;
    int earnMoney = 0;
    GameId gameId = GameId::None;
    int level = 0;
    /// Progress towards the next level.
    int percent = 0;
    int rank = 0;
    std::vector<Badge> badges;

    static PlayerAchievement create(int winCount, int gameCount, int bestHand, int earnMoney, GameId gameId,
                                    int level, int percent, int rank) {
        return {winCount, gameCount, bestHand, earnMoney, gameId, level, percent, rank, {}};
    }
    int getWinCount() const { return winCount; }
    int getGameCount() const { return gameCount; }
    int getBestHand() const { return bestHand; }
    int getEarnMoney() const { return earnMoney; }
    GameId getGameId() const { return gameId; }
    int getLevel() const { return level; }
    int getPercent() const { return percent; }
    int getRank() const { return rank; }
    const std::vector<Badge>& getBadges() const { return badges; }
    void setBadges(std::vector<Badge> value) { badges = std::move(value); }
};

}  // namespace pelvaro

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/session/model/GameId.h"

namespace pelvaro {

enum class RecommendLevel { Suggest = 0, Force = 1 };

/// The advice to play a game in an app of its own.
class GameInstallRecommend {
public:
    /// Reads "level;url;text;game id[;package id]"; nothing when the entry is refused.
    static std::optional<GameInstallRecommend> create(std::string_view entry);

    GameId getGameId() const { return gameId_; }
    RecommendLevel getRecommendLevel() const { return level_; }
    const std::string& getGameURL() const { return url_; }
    const std::string& getRecommendText() const { return text_; }
    /// The package id; may be empty.
    const std::string& getBundleId() const { return bundleId_; }
    bool isInstalled() const;

private:
    RecommendLevel level_ = RecommendLevel::Suggest;
    GameId gameId_ = GameId::None;
    std::string url_;
    std::string text_;
    std::string bundleId_;
};

/// At most one recommendation for each game.
class GameRecommends {
public:
    /// Takes in a ","-separated list of entries; the games that it does not name keep theirs.
    void init(std::string_view entries);
    std::optional<GameInstallRecommend> getRecommend(GameId game) const;

private:
    std::map<GameId, GameInstallRecommend> recommends_;
};

}  // namespace pelvaro

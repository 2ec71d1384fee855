#include "core/session/GameRecommends.h"

#include "core/platform/Device.h"
#include "core/session/model/Text.h"

namespace pelvaro {
namespace {

bool canBeRecommended(int id) {
    if (id < 0 || id >= kGameIdCount) return false;
    const auto game = static_cast<GameId>(id);
    return isValidGameId(game) || game == GameId::Xeng || game == GameId::ChanUnused;
}

}  // namespace

std::optional<GameInstallRecommend> GameInstallRecommend::create(std::string_view entry) {
    enum Field { Level, Url, Text, Game, Package, FieldCount };
    std::vector<std::string> fields = split(entry, ';');
    if (fields.size() <= Game) return std::nullopt;
    fields.resize(FieldCount);

    const bool forced = fields[Level] == "force";
    const int game = leadingInteger(fields[Game]);
    if ((!forced && fields[Level] != "suggest") || fields[Url].empty() || !canBeRecommended(game))
        return std::nullopt;

    GameInstallRecommend recommend;
    recommend.level_ = forced ? RecommendLevel::Force : RecommendLevel::Suggest;
    recommend.gameId_ = static_cast<GameId>(game);
    recommend.url_ = fields[Url];
    recommend.text_ = fields[Text];
    recommend.bundleId_ = fields[Package];
    return recommend;
}

bool GameInstallRecommend::isInstalled() const {
    return !bundleId_.empty() && PromoteAppHandler::isInstalled(bundleId_);
}

void GameRecommends::init(std::string_view entries) {
    for (const std::string& entry : split(entries, ','))
        if (const auto recommend = GameInstallRecommend::create(entry))
            recommends_.insert_or_assign(recommend->getGameId(), *recommend);
}

std::optional<GameInstallRecommend> GameRecommends::getRecommend(GameId game) const {
    const auto found = recommends_.find(game);
    if (found == recommends_.end()) return std::nullopt;
    return found->second;
}

}  // namespace pelvaro

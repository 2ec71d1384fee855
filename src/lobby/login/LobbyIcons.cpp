/*
 * Chooses the lobby's icons and their order: the offered ids go through one filter, a built-in
 * order steps in if none survives, and the guild tile evens out an odd count.
 */
#include "lobby/login/LobbyIcons.h"

#include <algorithm>

namespace pelvaro {
namespace {

using enum GameId;

constexpr GameId kDefaultOrder[] = {
    Event, Lode,  TLMNDemla, NewMaubinh, Coup,  Soccer,      Phom,    Cotuong, Xam,  Chan,          Bacay,
    TLMN,  Poker, Xito,      Maubinh,    Lieng, LeaderBoard, XiDzach, Shop,    Xeng, SocialNetwork, ThongBao};
constexpr GameId kNeedPayments[] = {Soccer, Lode, ThongBao, Shop};

template <class Ids>
bool holds(const Ids& ids, GameId id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

LobbyIcons LobbyIcons::build(const std::vector<GameId>& offered, bool payments) {
    LobbyIcons icons;
    const auto offerAll = [&](const std::vector<GameId>& source) {
        for (const GameId id : source) icons.addScreenIconById(id, source, payments);
    };
    offerAll(offered);
    if (icons.ids.empty()) offerAll({std::begin(kDefaultOrder), std::end(kDefaultOrder)});
    // The grid has two rows, and the guild tile fills its last column.
    if (icons.ids.size() % 2 != 0) icons.addScreenIconById(Guild, icons.ids, payments);
    return icons;
}

void LobbyIcons::addScreenIconById(GameId id, const std::vector<GameId>& source, bool payments) {
    // Ids out of range and repeats are dropped, so an id keeps its first place.
    if (toInt(id) < 0 || toInt(id) >= kGameIdCount || holds(ids, id)) return;
    if (!payments) {
        const auto hidden =
            std::ranges::count_if(kNeedPayments, [&](GameId paid) { return holds(source, paid); });
        // The guild tile is also refused when an odd number of paid icons is hidden: of Phom, Xam,
        // Soccer and Guild, Soccer goes and Guild with it, which leaves two icons and a full
        // column.
        if (holds(kNeedPayments, id) || (id == Guild && hidden % 2 != 0)) return;
    }
    // Taken before the push, so it is the index that the icon is about to get.
    if (id == ThongBao) noticesPosition = static_cast<int>(ids.size());
    ids.push_back(id);
}

}  // namespace pelvaro

#pragma once

#include <vector>

#include "core/session/model/GameId.h"

namespace pelvaro {

/// The tiles of the main screen, in order.
struct LobbyIcons {
    std::vector<GameId> ids;
    /// Where the notices tile stands; -1 without one.
    int noticesPosition = -1;

    /// From the server's list, or from the built-in one when that gives none.
    static LobbyIcons build(const std::vector<GameId>& offered, bool payments);

private:
    void addScreenIconById(GameId id, const std::vector<GameId>& source, bool payments);
};

}  // namespace pelvaro

#pragma once

#include <string>
#include <utility>

namespace pelvaro {

/// A player seated at a table, as the server describes them.
struct GamePlayer {
    std::string name;
    int money = 0;
    int status = 0;
    int seat = 0;
    /// The name of an entry of the shop's catalogue.
    std::string avatar;
    int level = 0;
    bool isFriend = false;
    /// Only watches; the board games alone have observers.
    bool isObserver = false;

    static GamePlayer create(std::string name, int money, int status, int seat, std::string avatar, int level,
                             bool isFriend) {
        return {std::move(name), money, status, seat, std::move(avatar), level, isFriend};
    }
};

}  // namespace pelvaro

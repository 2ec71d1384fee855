#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/session/model/GameId.h"

namespace pelvaro {

/// A player in a list.
struct PlayerInfo {
    int money = 0;
    std::string name;
    /// An index into the shop's catalogue.
    std::int8_t avatarItem = 0;
    /// For a friend, whether they are online.
    bool flag = false;

    static PlayerInfo create(int money, std::string name, std::int8_t avatarItem, bool flag) {
        return {money, std::move(name), avatarItem, flag};
    }
    const std::string& getName() const { return name; }
};

/// How another player stands to the logged-in one.
enum class Prospect : std::int8_t { Stranger = -1, Friend = 0, AsksToBeFriend = 1 };

/// A row of the friends screen.
struct FriendInfo : PlayerInfo {
    Prospect prospect = Prospect::Friend;
    /// The game the friend is in; negative for none.
    GameId gameId = GameId::None;

    static FriendInfo create(std::string name, int money, std::int8_t avatarItem, bool online,
                             Prospect prospect) {
        return {{money, std::move(name), avatarItem, online}, prospect};
    }
    bool isOnline() const { return flag; }
    void setProspect(Prospect value) { prospect = value; }
    GameId getGameId() const { return gameId; }
    void setGameId(GameId value) { gameId = value; }
};

/// A row of a leaderboard.
struct LeaderBoardPlayerInfo : PlayerInfo {
    int point = 0;
    int level = 0;
    bool isFriend = false;

    static LeaderBoardPlayerInfo create(std::string name, int money, std::int8_t avatarItem) {
        return {{money, std::move(name), avatarItem}};
    }
    static LeaderBoardPlayerInfo create(std::string name, int point, std::int8_t avatarItem, int level,
                                        int money) {
        return {{money, std::move(name), avatarItem}, point, level};
    }
    int getPoint() const { return point; }
    void setPoint(int value) { point = value; }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    void setFriend(bool value) { isFriend = value; }
};

/// A row of a room's waiting list.
struct WaitingPlayerInfor : PlayerInfo {
    std::int8_t friendship = 0;
    /// 1 when the player is free to play; anything else is busy.
    std::int8_t free = 0;

    static WaitingPlayerInfor create(std::string name, int money, std::int8_t avatarItem, bool flag,
                                     std::int8_t friendship) {
        return {{money, std::move(name), avatarItem, flag}, friendship};
    }
    bool isFree() const { return free == 1; }
};

}  // namespace pelvaro

#include <algorithm>

#include "core/session/SessionManager.h"
#include "core/session/model/LeaderBoards.h"

namespace pelvaro {

void SessionManager::setLeaderBoardItems(std::span<const GameId> games) {
    leaderBoardItems_.clear();
    for (int board = 0; board < std::ssize(kLeaderBoards); ++board) {
        const GameId game = kLeaderBoards[board].game;
        if (game == GameId::None || std::find(games.begin(), games.end(), game) != games.end())
            leaderBoardItems_.push_back(board);
    }
}

int SessionManager::getLeaderBoardItemRealIndex(int item) const {
    return item >= 0 && item < getLeaderBoardItemCount() ? leaderBoardItems_[item] : 0;
}

GameId SessionManager::getLeaderBoardItemAtIndex(int item) const {
    return kLeaderBoards[getLeaderBoardItemRealIndex(item)].game;
}

std::string SessionManager::getLeaderBoardItemIconAtIndex(int item) const {
    return kLeaderBoards[getLeaderBoardItemRealIndex(item)].icon;
}

std::string SessionManager::getLeaderBoardItemLabelAtIndex(int item) const {
    return kLeaderBoards[getLeaderBoardItemRealIndex(item)].label;
}

}  // namespace pelvaro

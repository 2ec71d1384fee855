/*
 * Gives players their place at the board: the left side if free, then the right, and the observer
 * position when both are taken or the player only watches. A change between watching and playing
 * also refreshes the count of ready players. Moving the local player to the left is a separate
 * step, which callers run after places have been assigned.
 */
#include "games/board/CoTableLogic.h"

#include <algorithm>

namespace pelvaro {

ViewPosition CoTableLogic::findTablePosition() const {
    for (const ViewPosition position : {CoBitmapPlayer::kLeft, CoBitmapPlayer::kRight})
        if (!playerAt(position)) return position;
    return kObserverPosition;
}

CoBitmapPlayer* CoTableLogic::playerAt(ViewPosition position) const {
    for (auto* player : getPlayers())
        if (player->getTablePosition() == position) return player;
    return nullptr;
}

std::vector<CoBitmapPlayer*> CoTableLogic::getSeatedPlayers() const {
    auto players = getPlayers();
    std::erase_if(players, [](const auto* player) { return player->isObserver(); });
    return players;
}

bool CoTableLogic::isEnoughtPlayer() const {
    return getSeatedPlayers().size() > 1;
}

bool CoTableLogic::isAllPlayersInReady() const {
    // Also true when nobody is seated, since all_of holds for an empty list; isEnoughtPlayer is
    // the test that rules that out.
    return std::ranges::all_of(getSeatedPlayers(), [](const auto* player) { return player->isReady(); });
}

ViewPosition CoTableLogic::tablePositionFor(const GamePlayer& player) const {
    return player.isObserver ? kObserverPosition : findTablePosition();
}

bool CoTableLogic::onObserverStatusChange(Seat seat, bool toObserver) {
    CoBitmapPlayer* player = getPlayer(seat);
    if (!player) return false;
    if (toObserver) {
        player->setTablePosition(kObserverPosition);
        // A watcher must not keep an old ready status, which would be counted just below.
        player->setStatus(SeatStatus::NotReady);
    } else {
        player->setTablePosition(findTablePosition());
    }
    updateNumberOfReadyPlayer();
    return true;
}

void CoTableLogic::updateMyPositionToLeftSide() {
    CoBitmapPlayer* me = getMe();
    if (!me || me->getTablePosition() != CoBitmapPlayer::kRight) return;
    // Whoever sits on the left changes places with the local player, so no side is held twice.
    if (CoBitmapPlayer* left = playerAt(CoBitmapPlayer::kLeft))
        left->setTablePosition(CoBitmapPlayer::kRight);
    me->setTablePosition(CoBitmapPlayer::kLeft);
}

}  // namespace pelvaro

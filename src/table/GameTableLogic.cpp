/*
 * Keeps one slot per seat, empty or holding a player, and answers questions about the table by
 * scanning those slots in seat order. Lookups by seat pass through one range check and lookups by
 * name through the seat found, so an unknown player ends as null. My own seat is the origin from
 * which newcomers are placed on screen, so it has to be known before players are added. The ready
 * count is a stored number: adding or removing a player refreshes it, but a status set directly on
 * a player does not.
 */
#include "table/GameTableLogic.h"

#include <algorithm>

#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"

namespace pelvaro {
namespace {

/// Never negative.
int wrap(int value, int count) {
    // The remainder keeps the sign of the dividend, so -1 % 4 is -1; adding 4 and reducing again
    // gives 3.
    return (value % count + count) % count;
}

}  // namespace

// The number of slots made here is also what getMaxGamePlayer() reports.
GameTableLogic::GameTableLogic(int maxPlayers) : seats_(static_cast<std::size_t>(maxPlayers)) {}

void GameTableLogic::initGameLogic() {
    status_ = GameStatus::Waiting;
}

GameBitmapPlayer* GameTableLogic::getPlayer(Seat seat) const {
    return hasSeat(seat) ? seats_[seat].get() : nullptr;
}

GameBitmapPlayer* GameTableLogic::getPlayer(const std::string& name) const {
    return getPlayer(getPlayerPositionByName(name));
}

Seat GameTableLogic::getPlayerPositionByName(const std::string& name) const {
    for (const auto* player : getPlayers())
        if (player->getName() == name) return player->getSeat();
    return kNoSeat;
}

GameBitmapPlayer* GameTableLogic::getTableOwner() const {
    for (auto* player : getPlayers())
        if (player->isTableOwner()) return player;
    return nullptr;
}

std::vector<GameBitmapPlayer*> GameTableLogic::getPlayers() const {
    std::vector<GameBitmapPlayer*> players;
    for (const auto& player : seats_)
        if (player) players.push_back(player.get());
    return players;
}

std::vector<GameBitmapPlayer*> GameTableLogic::getReadyPlayers() const {
    auto players = getPlayers();
    // Erasing keeps the order of the rest, so the result stays in seat order.
    std::erase_if(players, [](const auto* player) { return !player->isReady(); });
    return players;
}

int GameTableLogic::getNumberOfPlayerInTable() const {
    return static_cast<int>(getPlayers().size());
}

bool GameTableLogic::isAllPlayersInReady() const {
    // An empty table counts as all ready, since 0 equals 0; isEnoughtPlayer() is the separate
    // check for numbers.
    return getReadyPlayers().size() == getPlayers().size();
}

void GameTableLogic::updateNumberOfReadyPlayer() {
    readyCount_ = static_cast<int>(getReadyPlayers().size());
}

bool GameTableLogic::updateMyPosition(std::span<const GamePlayer> players) {
    const std::string& myName = SessionManager::getInstance().getPlayer().getName();
    const auto me = std::find_if(players.begin(), players.end(),
                                 [&](const auto& player) { return player.name == myName; });
    if (me == players.end()) return false;
    // Players already seated keep the view position they were given.
    myPosition_ = me->seat;
    return true;
}

ViewPosition GameTableLogic::tablePositionFor(const GamePlayer& player) const {
    return wrap(player.seat - myPosition_, getMaxGamePlayer());
}

GameBitmapPlayer* GameTableLogic::addPlayerToTable(const GamePlayer& player) {
    if (!hasSeat(player.seat) || !isEmpty(player.seat)) return nullptr;
    const auto view = createPlayer(player);
    view->setTablePosition(tablePositionFor(player));
    seats_[player.seat] = view;
    updateNumberOfReadyPlayer();
    return view.get();
}

void GameTableLogic::removePlayerFromTable(Seat seat) {
    if (isEmpty(seat)) return;
    // The player must leave the table before the slot drops its reference.
    seats_[seat]->removeFromTable();
    seats_[seat].reset();
    updateNumberOfReadyPlayer();
}

void GameTableLogic::updatePlayersStatusSprite() {
    for (auto* player : getPlayers()) player->setStatus(player->getStatus());
}

void GameTableLogic::allPlayersPrepareANewGame() {
    for (auto* player : getPlayers()) player->prepareANewGame();
}

Seat GameTableLogic::nearestReadyPosition(Seat seat, int direction) const {
    // The last step comes back round to the starting seat. From seat 3 of 4 going forward, the
    // order is 0, 1, 2, 3.
    for (int steps = 1; steps <= getMaxGamePlayer(); ++steps) {
        const auto* player = getPlayer(wrap(seat + steps * direction, getMaxGamePlayer()));
        if (player && player->isReady()) return player->getSeat();
    }
    return seat;
}

void GameTableLogic::increasePlayerMoney(const std::string& name, int amount) {
    if (auto* player = getPlayer(name)) player->increaseCash(amount);
}

void GameTableLogic::updateGameStatus(GameStatus status) {
    // Compared before the old status is overwritten, so a repeated Finished does not show the
    // results twice.
    const bool ends = isHandInProgress(status_) && status == GameStatus::Finished;
    status_ = status;
    if (ends)
        for (auto* player : getReadyPlayers()) player->showHandResult();
}

void GameTableLogic::resetAllCurrentChangeCash() {
    for (auto* player : getReadyPlayers()) player->setCurrentChangeCash(0);
}

std::vector<GameResultItem> GameTableLogic::getGameResult() const {
    std::vector<GameResultItem> rows;
    for (const auto* player : getReadyPlayers())
        rows.push_back(
            {player->getName(), player->getResultText(), formatAlertMoney(player->getResultMoney())});
    return rows;
}

}  // namespace pelvaro

#pragma once

#include <concepts>
#include <span>
#include <string>
#include <vector>

#include "core/session/GamePlayer.h"
#include "table/GameResultItem.h"
#include "table/seat/GameBitmapPlayer.h"

namespace pelvaro {

/// The client's model of a table: who sits where, the stake, the status and whose turn it is. A game derives
/// its logic through `LogicWithSeats`. Every operation takes any seat number: one outside the table is empty.
class GameTableLogic {
public:
    explicit GameTableLogic(int maxPlayers);
    GameTableLogic(const GameTableLogic&) = delete;
    GameTableLogic& operator=(const GameTableLogic&) = delete;
    virtual ~GameTableLogic() = default;

    /// Back to waiting. Runs for a new table and before every hand; a game also resets its own state.
    virtual void initGameLogic();

    GameStatus getStatus() const { return status_; }
    /// The end of a hand puts up every seat's net result.
    void updateGameStatus(GameStatus status);
    bool notInGameProgress() const { return !isHandInProgress(status_); }
    int getTableBetMoney() const { return tableBetMoney_; }
    void setTableBetMoney(int bet) { tableBetMoney_ = bet; }

    // The seats. A lookup gives null for nobody.

    int getMaxGamePlayer() const { return static_cast<int>(seats_.size()); }
    bool isEmpty(Seat seat) const { return getPlayer(seat) == nullptr; }
    GameBitmapPlayer* getPlayer(Seat seat) const;
    GameBitmapPlayer* getPlayer(const std::string& name) const;
    GameBitmapPlayer* getMe() const { return getPlayer(myPosition_); }
    GameBitmapPlayer* getActivePlayer() const { return getPlayer(activePosition_); }
    GameBitmapPlayer* getTableOwner() const;
    /// In seat order.
    std::vector<GameBitmapPlayer*> getPlayers() const;
    /// Those who take part in the hand, in seat order.
    std::vector<GameBitmapPlayer*> getReadyPlayers() const;
    Seat getPlayerPositionByName(const std::string& name) const;
    Seat getMyPosition() const { return myPosition_; }
    bool itsMe(Seat seat) const { return seat == myPosition_; }
    int getNumberOfPlayerInTable() const;
    virtual bool isAllPlayersInReady() const;
    virtual bool isEnoughtPlayer() const { return getNumberOfPlayerInTable() > 1; }
    /// As last counted.
    int getNumberOfReadyPlayers() const { return readyCount_; }
    void setNumberOfReadyPlayers(int count) { readyCount_ = count; }
    void updateNumberOfReadyPlayer();

    /// Finds my seat by my login name; false, and no change, when I am not among the players.
    bool updateMyPosition(std::span<const GamePlayer> players);
    /// Null when the seat is taken or is none of this table's.
    GameBitmapPlayer* addPlayerToTable(const GamePlayer& player);
    void removePlayerFromTable(Seat seat);
    void updatePlayersStatusSprite();
    void allPlayersPrepareANewGame();

    // The turn.

    Seat getActivePlayerPosition() const { return activePosition_; }
    void updateActivePlayerPosition(Seat seat) { activePosition_ = seat; }
    /// Never while I have no seat, so that a turn of mine always has `getMe()`: the server may name a seat
    /// that the table has let go.
    bool isMyTurn() const { return getMe() && activePosition_ == myPosition_; }
    void moveToNextActivePlayer() { activePosition_ = nextReadyPosition(activePosition_); }
    /// The nearest ready seat after, or before, this one; this one when there is no other.
    Seat nextReadyPosition(Seat seat) const { return nearestReadyPosition(seat, 1); }
    Seat backReadyPosition(Seat seat) const { return nearestReadyPosition(seat, -1); }

    // Money.

    void increasePlayerMoney(const std::string& name, int amount);
    /// Starts a settlement: the current change of every ready seat is 0 again.
    void resetAllCurrentChangeCash();
    std::vector<GameResultItem> getGameResult() const;

protected:
    virtual Ref<GameBitmapPlayer> createPlayer(const GamePlayer& player) = 0;
    /// Where a newcomer is drawn: counted round the table from my own seat.
    virtual ViewPosition tablePositionFor(const GamePlayer& player) const;

private:
    bool hasSeat(Seat seat) const { return seat >= 0 && seat < getMaxGamePlayer(); }
    Seat nearestReadyPosition(Seat seat, int direction) const;

    std::vector<Ref<GameBitmapPlayer>> seats_;
    GameStatus status_ = GameStatus::Waiting;
    Seat myPosition_ = kNoSeat;
    Seat activePosition_ = kNoSeat;
    int readyCount_ = 0;
    int tableBetMoney_ = 0;
};

/// The logic `Base`, seating players of the class `Player` and handing them out as such:
/// `class PokerTableLogic : public LogicWithSeats<PokerBitmapPlayer, RoundBetGameTableLogic>`.
/// `Player` is constructed from a `GamePlayer`; a family of games may name an abstract one.
template <std::derived_from<GameBitmapPlayer> Player, class Base = GameTableLogic>
class LogicWithSeats : public Base {
public:
    using Base::Base;

    Player* getPlayer(Seat seat) const { return typed(GameTableLogic::getPlayer(seat)); }
    Player* getPlayer(const std::string& name) const { return typed(GameTableLogic::getPlayer(name)); }
    Player* getMe() const { return typed(GameTableLogic::getMe()); }
    Player* getActivePlayer() const { return typed(GameTableLogic::getActivePlayer()); }
    Player* getTableOwner() const { return typed(GameTableLogic::getTableOwner()); }
    std::vector<Player*> getPlayers() const { return typed(GameTableLogic::getPlayers()); }
    std::vector<Player*> getReadyPlayers() const { return typed(GameTableLogic::getReadyPlayers()); }

protected:
    Ref<GameBitmapPlayer> createPlayer(const GamePlayer& player) override {
        if constexpr (std::is_constructible_v<Player, const GamePlayer&>) return make<Player>(player);
        return nullptr;
    }

private:
    static Player* typed(GameBitmapPlayer* player) { return static_cast<Player*>(player); }
    static std::vector<Player*> typed(const std::vector<GameBitmapPlayer*>& players) {
        std::vector<Player*> result;
        for (GameBitmapPlayer* player : players) result.push_back(typed(player));
        return result;
    }
};

}  // namespace pelvaro

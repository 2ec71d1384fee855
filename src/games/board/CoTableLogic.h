#pragma once

#include "games/board/CoBitmapPlayer.h"
#include "table/GameTableLogic.h"

namespace pelvaro {

/// Who sits where at a board-game table: two players at table positions 0 and 1, and any number of
/// observers, who have a seat but no place on screen.
class CoTableLogic : public LogicWithSeats<CoBitmapPlayer> {
public:
    static constexpr int kPlaces = 20;

    CoTableLogic() : LogicWithSeats(kPlaces) {}

    /// 0 while nobody plays on the left, else 1 while nobody plays on the right, else -1.
    ViewPosition findTablePosition() const;
    bool isEnoughtPlayer() const override;
    bool isAllPlayersInReady() const override;
    /// Null while nobody holds it.
    CoBitmapPlayer* playerAt(ViewPosition position) const;
    /// The players who hold a place on screen, in seat order.
    std::vector<CoBitmapPlayer*> getSeatedPlayers() const;
    /// False when nobody sits there.
    bool onObserverStatusChange(Seat seat, bool toObserver);
    /// So that the local player always sits on the left.
    void updateMyPositionToLeftSide();

protected:
    ViewPosition tablePositionFor(const GamePlayer& player) const override;
};

class CotuongTableLogic : public CoTableLogic {
protected:
    Ref<GameBitmapPlayer> createPlayer(const GamePlayer& player) override {
        return make<CotuongBitmapPlayer>(player);
    }
};

class CoupTableLogic : public CoTableLogic {
protected:
    Ref<GameBitmapPlayer> createPlayer(const GamePlayer& player) override {
        return make<CoupBitmapPlayer>(player);
    }
};

}  // namespace pelvaro

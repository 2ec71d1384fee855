#pragma once

#include "games/comparison/lieng/LiengBitmapPlayer.h"
#include "table/betting/RoundBetGameTableLogic.h"

namespace pelvaro {

/// The antes and the turn of a hand of Liêng.
class LiengTableLogic : public LogicWithSeats<LiengBitmapPlayer, RoundBetGameTableLogic> {
public:
    /// The seat that acts first, and so ends a round in which nobody raises.
    Seat getFirstSeat() const { return firstSeat_; }
    void setFirstSeat(Seat seat) { firstSeat_ = seat; }
    /// Everybody antes one stake; the first seat opens.
    void updateGameStateWhenDealCard(Seat firstSeat);
    void updateGameStatusAfterDealCard() { updateGameStatus(GameStatus::Betting); }

private:
    Seat firstSeat_ = 0;
};

}  // namespace pelvaro

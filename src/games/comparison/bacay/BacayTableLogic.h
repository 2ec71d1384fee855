#pragma once

#include <set>

#include "games/comparison/bacay/BacayBitmapPlayer.h"
#include "table/GameTableLogic.h"

namespace pelvaro {

/// The model of a deal of Ba cây: who has shown their cards, and the settlement of every player against the
/// owner of the table once all have. With no owner no money moves.
class BacayTableLogic : public LogicWithSeats<BacayBitmapPlayer> {
public:
    BacayTableLogic() : LogicWithSeats(M6GameBitmapPlayer::kSeatCount) {}

    void initGameLogic() override;
    bool hasShown(Seat seat) const { return shown_.contains(seat); }

    /// My cards, face down; the turn is mine.
    void onDealCard(const BacayCardSuite& cards);
    /// Another seat shows its cards.
    void onDiscard(BacayBitmapPlayer& player, const BacayCardSuite& cards);
    void onMyDiscard();
    /// Once every player of the deal has shown: the settlement, status 100, and true.
    bool onFinishGame();
    void updateMoneyAfterFinishGame();

private:
    /// Each seat once, however often the server says so.
    std::set<Seat> shown_;
};

}  // namespace pelvaro

#pragma once

#include "games/comparison/maubinh/MaubinhTableLogic.h"
#include "games/comparison/maubinh/NewMaubinhBitmapPlayer.h"

namespace pelvaro {

/// The model of the newer Mậu binh table. The server sends every amount, so only leaving is settled here.
class NewMaubinhTableLogic : public LogicWithSeats<NewMaubinhBitmapPlayer> {
public:
    NewMaubinhTableLogic() : LogicWithSeats(M4GameBitmapPlayer::kSeatCount) {}

    MaubinhOutOfGame outOfGame;

    int getPunishExitDuringGameMoney() const;
    void onDealCard();
    void onFinishGame();
    void updatePlayersMoneyAfterLeaveInGameProgress(Seat leaver, int amount);
};

}  // namespace pelvaro

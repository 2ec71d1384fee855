#pragma once

#include "games/shedding/tienlen/TLMNBitmapPlayer.h"
#include "games/shedding/tienlen/TLMNStandingsLogic.h"

namespace pelvaro {

/// The model of a hand of Tiến lên miền Nam. It only mirrors what the server announces.
class TLMNTableLogic : public LogicWithSeats<TLMNBitmapPlayer, TLMNStandingsLogic> {
public:
    TLMNTableLogic();

    /// Somebody finished with the set on the table, from `ansaiSeat`.
    bool finishedThisTurn() const { return finishedThisTurn_; }
    void restoreFinishedThisTurn(bool finished) { finishedThisTurn_ = finished; }

    // The run of a hand (TLMNTableLogic.cpp).

    void initGameLogic() override;
    /// False when the play ends the turn at once: it beat a finisher whom all the others had passed.
    bool updateStateWhenDiscard(const BaseCardSuite& cards);
    /// Whether everybody has passed a finisher's set; the turn then goes on from the finisher's seat.
    bool checkAllPlayerLeaveInAnsaiTurn();
    bool checkAllPlayerLeaveNotInAnsaiTurn() const;
    void updateStateWhenPlayerFinish();
    void setPlayerColdLose(TLMNBitmapPlayer& player);
    bool isFinishGame() const { return playersHoldingCards() <= 1; }
    bool isDiscardLast3Bich() const;

    // Money (TLMNSettlement.cpp). Afterwards each seat's current change is what that one settlement did to
    // it; those that answer do so with whether anything was due.

    void betMoneyWhenStartGame();
    void updatePlayerMoneyAfterFinishGame(TLMNBitmapPlayer& player);
    bool checkLast3Bich();
    void updateMoneyWhenColdLose(TLMNBitmapPlayer& loser);
    bool processSlash() override;
    void updateMoneyAfterAutoWin(TLMNBitmapPlayer& winner);
    void updateThoiMoney(TLMNBitmapPlayer& loser, TLMNBitmapPlayer& receiver, int units);
    bool checkThoiBai(TLMNBitmapPlayer& loser);
    bool checkThoi3Bich(TLMNBitmapPlayer& loser);
    void updateMoneyWhenLeaveWhenGameInProgress(TLMNBitmapPlayer& leaver, int amount);

private:
    TLMNBitmapPlayer* playerOfRank(int rank) const { return getPlayer(seatOfRank(rank)); }

    bool finishedThisTurn_ = false;
};

}  // namespace pelvaro

#pragma once

#include "games/shedding/climbing/ClimbingTableLogic.h"
#include "games/shedding/tienlen/TLMNBitmapPlayer.h"

namespace pelvaro {

/// Who has finished so far.
struct TLMNStandings {
    int playersAtStart = 0;
    int nextRank = 0;
    /// Cold losers included.
    int finishedCount = 0;
    /// Somebody finished with the set on the table, from `ansaiSeat`.
    bool finishedThisTurn = false;
    Seat ansaiSeat = 0;
};

/// The model of a hand of Tiến lên miền Nam. It only mirrors what the server announces.
class TLMNTableLogic : public LogicWithSeats<TLMNBitmapPlayer, ClimbingTableLogic> {
public:
    TLMNTableLogic();

    const TLMNStandings& standings() const { return standings_; }
    void restoreStandings(const TLMNStandings& standings) { standings_ = standings; }

    // The run of a hand (TLMNTableLogic.cpp).

    void initGameLogic() override;
    void updateGameStateWhenDealCard(Seat firstSeat) override;
    /// False when the play ends the turn at once: it beat a finisher whom all the others had passed.
    bool updateStateWhenDiscard(const BaseCardSuite& cards);
    /// Whether everybody has passed a finisher's set; the turn then goes on from the finisher's seat.
    bool checkAllPlayerLeaveInAnsaiTurn();
    bool checkAllPlayerLeaveNotInAnsaiTurn() const;
    void updateStateWhenPlayerFinish();
    void setPlayerColdLose(TLMNBitmapPlayer& player);
    void updateStateWhenAutoWin(TLMNBitmapPlayer& winner);
    void updateStateWhenFinishGame(TLMNBitmapPlayer& loser, const BaseCardSuite& cards);
    /// Whether that ends the hand: not when the leaver had finished.
    bool updateStateWhenLeaveWhenGameInProgress(const TLMNBitmapPlayer& leaver);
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
    int playersHoldingCards() const { return getNumberOfReadyPlayers() - standings_.finishedCount; }
    void updateRank(TLMNBitmapPlayer& player);
    /// Among those who have finished; null when nobody holds it.
    TLMNBitmapPlayer* playerOfRank(int rank) const;

    TLMNStandings standings_;
};

}  // namespace pelvaro

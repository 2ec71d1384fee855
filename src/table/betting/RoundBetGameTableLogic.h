#pragma once

#include "table/GameTableLogic.h"
#include "table/betting/RoundBetGameBitmapPlayer.h"

namespace pelvaro {

/// The bets, the pot and the turn order of a game of betting rounds. The game sets the current bet, the pot
/// and the last raiser when a round starts.
class RoundBetGameTableLogic : public LogicWithSeats<RoundBetGameBitmapPlayer> {
public:
    RoundBetGameTableLogic() : LogicWithSeats(M6GameBitmapPlayer::kSeatCount) {}

    /// The highest total bet of any player in this hand.
    int getCurrentBet() const { return currentBet_; }
    void setCurrentBet(int bet) { currentBet_ = bet; }
    int getTotalBetMoney() const { return totalBetMoney_; }
    void setTotalBetMoney(int total) { totalBetMoney_ = total; }
    /// The round is over when the turn comes back to this seat.
    Seat getLastRaiser() const { return lastRaiser_; }
    void setLastRaiser(Seat seat) { lastRaiser_ = seat; }

    bool canRaise() const;
    /// By how much the active player raises when going all in.
    int getMaxBet() const;
    /// The least and the most that the raise slider offers.
    virtual int getMinRaise() const { return getTableBetMoney(); }
    virtual int getMostRaise() const;
    /// The largest raise of the round so far; the game starts each round at 0.
    int getRaiseSize() const { return raiseSize_; }
    void setRaiseSize(int size) { raiseSize_ = size; }

    /// The first player after `seat` who is still in the round; `kNoSeat` when there is none.
    Seat nextPositionInRound(Seat seat) const;
    /// False when nobody is left to take the turn.
    virtual bool updateActivePlayerAfterPlayerTurn();
    virtual bool updateGameStateAfterLeaveWhenGameInProgress(Seat seat);
    virtual void updateGameStateWhenPlayerCall(int amount);
    /// After the seat has added `amount` to its bet.
    virtual void updateGameStateWhenPlayerRaise(int amount);

    /// The players of the server's list of winners, each once, without the seats that nobody holds.
    std::vector<RoundBetGameBitmapPlayer*> findWinners(std::span<const Seat> winners) const;
    /// Each pot goes to the best hand among those in it, the server's winners first (`sharePots`); each
    /// seat's change shows what it takes before the fee, and its result what it made of the hand.
    void settlePots(std::span<const Seat> winners);

private:
    int currentBet_ = 0;
    int totalBetMoney_ = 0;
    Seat lastRaiser_ = kNoSeat;
    int raiseSize_ = 0;
};

}  // namespace pelvaro

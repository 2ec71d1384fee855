#pragma once

#include <map>
#include <vector>

#include "core/session/model/BaseCardSuite.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

/// What the dealers of the games of betting rounds share: the bets, the pot, the turn and its end, exactly as
/// the screens follow them from moves that name no seat, and the settlement that the screens repeat.
class BettingDealer : public Dealer {
public:
    using Dealer::Dealer;

    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    GameStatus status(Seat viewer) const override;

protected:
    struct Bettor {
        int bet = 0;
        bool inRound = true;
    };

    /// Forgets the last hand; every ready seat is in the new one.
    void startHand();
    /// An ante or a blind, taken from the seat's cash.
    void postBet(Seat seat, int amount);
    /// Opens a betting round at `opener`; it ends when the turn comes to `closer`, by default the opener.
    void openRound(Seat opener, Seat closer = kNoSeat);
    /// The round is over and nobody has the turn; the screens say so too.
    bool isRoundOver() const { return roundOver_; }
    /// The next seat after `seat` that is still in, or none.
    Seat nextInRound(Seat seat) const;
    std::vector<Seat> seatsInRound() const;
    /// The seats whose hands rank highest by `Suite`, ties included, in the order of `seats`.
    template <class Suite, class HandOf>
    static std::vector<Seat> bestHands(const std::vector<Seat>& seats, HandOf handOf) {
        std::vector<Seat> winners;
        Suite best;
        for (const Seat seat : seats) {
            const Suite hand(handOf(seat).cards());
            const int result = winners.empty() ? 1 : hand.compareWith(best);
            if (result > 0) {
                winners.clear();
                best = hand;
            }
            if (result >= 0) winners.push_back(seat);
        }
        return winners;
    }
    /// Ends the hand: each pot goes to the best hand among those in it, the winners' first, and what nobody
    /// matched goes back, as the screens count it (`sharePots`). The game has sent the finish already.
    void settle(const std::vector<Seat>& winners);

    /// The turn has come back to the last raiser.
    virtual void onRoundOver() = 0;
    /// Everybody else has folded or gone.
    virtual void onLastOneStanding(Seat winner) = 0;
    /// 1 when the first seat's cards beat the second's, -1 when they lose, 0 for a tie.
    virtual int compareHands(Seat a, Seat b) const = 0;
    /// How good the seat's cards look to a computer player, from 0 to 1.
    virtual double strength(Seat seat) const = 0;
    /// The least that a raise may add above the bet to match, unless it is all the player has.
    virtual int minimumRaise() const { return 1; }
    /// False while the hand has not come to its first betting round.
    virtual bool isBetting() const { return true; }

    std::map<Seat, Bettor> bettors_;
    int currentBet_ = 0;
    int pot_ = 0;
    /// The largest raise of the round so far.
    int raiseSize_ = 0;
    Seat lastRaiser_ = kNoSeat;
    Seat active_ = kNoSeat;

private:
    void awaitMove();
    void chooseMove();
    void fold();
    void call();
    void raise(int amount);
    /// Passes the turn after a move, and ends the round or the hand when it is time.
    void afterMove();

    bool roundOver_ = false;
    bool awaiting_ = false;
    int raisesThisRound_ = 0;
};

}  // namespace pelvaro::standin

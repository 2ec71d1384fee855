#pragma once

#include "games/comparison/xidzach/XiDzachBitmapPlayer.h"
#include "table/GameTableLogic.h"

namespace pelvaro {

/// The model of a hand of Xì Dzách: the banker is the owner of the table, and the turn runs from the seat
/// after it round to it. It settles each player against the banker as the banker shows them; with no banker
/// no money moves.
class XiDzachTableLogic : public LogicWithSeats<XiDzachBitmapPlayer> {
public:
    XiDzachTableLogic() : LogicWithSeats(M6GameBitmapPlayer::kSeatCount) {}

    Seat getTableOwnerPosition() const;
    /// The players of the hand, the banker left out.
    std::vector<XiDzachBitmapPlayer*> getPunters() const;

    /// Status 2, and the seat after the banker has the turn.
    void updateGameStatusAfterDealCard();
    /// Once every player of the hand is settled: status 100, and true.
    bool processFinishGame();

    // Each of these begins a settlement, and leaves in each seat's current change what it did there. They
    // answer whether the seat was one that could be settled.

    bool updateMoneyAfterXetbai(Seat seat);
    bool updateAutoWinMoney(Seat seat);
    bool onLeaveWhenGameInProgress(Seat seat);

private:
    /// `winner` gets 95 % of the bet, `loser` pays it whole; the winner's change shows the whole bet.
    void pay(XiDzachBitmapPlayer& loser, XiDzachBitmapPlayer& winner);
};

}  // namespace pelvaro

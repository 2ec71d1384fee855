#pragma once

#include "games/shedding/climbing/ClimbingTableLogic.h"

namespace pelvaro {

/// Who has finished so far.
struct TLMNStandings {
    int playersAtStart = 0;
    int nextRank = 0;
    /// Cold losers included.
    int finishedCount = 0;
    /// Who finished with the set on the table: the turn goes on from there when everybody passes it.
    Seat ansaiSeat = 0;
};

/// What the models of Tiến lên and đếm lá share beyond the turn: the places in which the players finish.
class TLMNStandingsLogic : public ClimbingTableLogic {
public:
    using ClimbingTableLogic::ClimbingTableLogic;

    const TLMNStandings& standings() const { return standings_; }
    void restoreStandings(const TLMNStandings& standings) { standings_ = standings; }

    void initGameLogic() override;
    void updateGameStateWhenDealCard(Seat firstSeat) override;
    void updateStateWhenAutoWin(ClimbingBitmapPlayer& winner);
    /// `cards` are those that the player kept, known now for another's seat.
    void updateStateWhenFinishGame(ClimbingBitmapPlayer& player, const BaseCardSuite& cards);
    /// Whether that ends the hand: not when the leaver had finished.
    bool updateStateWhenLeaveWhenGameInProgress(const ClimbingBitmapPlayer& leaver);

protected:
    int playersHoldingCards() const { return getNumberOfReadyPlayers() - standings_.finishedCount; }
    void updateRank(ClimbingBitmapPlayer& player);
    /// Among those who have finished; none when nobody holds it.
    Seat seatOfRank(int rank) const;
    TLMNStandings& editStandings() { return standings_; }

private:
    TLMNStandings standings_;
};

}  // namespace pelvaro

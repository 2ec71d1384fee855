#pragma once

#include <span>

#include "table/seat/M6GameBitmapPlayer.h"

namespace pelvaro {

/// A seat in a game of betting rounds.
class RoundBetGameBitmapPlayer : public M6GameBitmapPlayer {
public:
    static constexpr auto kFoldText = "Úp bỏ";

    using M6GameBitmapPlayer::M6GameBitmapPlayer;

    /// Has neither folded nor left.
    bool isInRound() const { return inRound_; }
    void setInRound(bool inRound) { inRound_ = inRound; }
    /// All that the player has bet in this hand.
    int getPlayerBet() const { return bet_; }
    void setPlayerBet(int bet) { bet_ = bet; }

    void prepareANewGame() override;
    /// Also lays the hand row out beside the seat.
    void setTablePosition(ViewPosition position) override;
    /// An ante or a blind.
    void animateStartBet(int amount);
    virtual void animateForfeit();
    void animateCall(int amount);
    void animateRaise(int amount);

    /// What a sync tells of the seat: its bet, shown beside it when there is one, and whether it is still in.
    void restoreBet(int bet, bool inRound);
    /// At the end of a hand: 1 when this seat's cards beat the other's, -1 when they lose, 0 for a tie.
    virtual int compareHandWith(const RoundBetGameBitmapPlayer& /*other*/) const { return 0; }
    /// Adds cards face down at their places until the hand row holds `count`.
    void fillHandRow(int count);
    /// Row card i turns face up as card i; the row is filled up first.
    void revealHandRow(std::span<const Card> cards);
    /// Where the full hand row lies, in the table's coordinates.
    Rect getHandRowBox() const;

protected:
    /// How far apart the cards of the hand row lie.
    virtual float handRowStep() const { return narrowCardStep(); }
    /// The most cards that the hand row shows at that step.
    virtual int handRowCards() const { return 2; }
    /// In seat heights, for a game whose middle leaves the top row less room.
    virtual float topRowDrop() const { return kTopRowDrop; }
    /// The hand row beside the seat, on the side of the middle of the table.
    void layHandRowBeside();

private:
    void addToBet(int amount);

    bool inRound_ = true;
    int bet_ = 0;
};

}  // namespace pelvaro

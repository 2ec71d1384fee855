#pragma once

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
    /// An ante or a blind.
    void animateStartBet(int amount);
    void animateForfeit();
    void animateCall(int amount);
    void animateRaise(int amount);

private:
    void addToBet(int amount);

    bool inRound_ = true;
    int bet_ = 0;
};

}  // namespace pelvaro

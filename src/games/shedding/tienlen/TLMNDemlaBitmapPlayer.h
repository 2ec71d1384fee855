#pragma once

#include "games/shedding/climbing/ClimbingBitmapPlayer.h"
#include "games/shedding/tienlen/rules/TLMNCardSuite.h"

namespace pelvaro {

/// A seat of TLMN đếm lá. Everybody sees how many cards an opponent still holds, and at the end of a hand the
/// cards that he kept.
class TLMNDemlaBitmapPlayer : public ClimbingBitmapPlayer {
public:
    explicit TLMNDemlaBitmapPlayer(const GamePlayer& player);

    void prepareANewGame() override;

    /// Beside an opponent only: a card back with the number of cards left.
    void showCardCountText();
    void hideCardCountText();

    void showAutoWinSplash() { showSplash(Splash::ThangTrang); }
    void showColdLoseSplash() { showSplash(Splash::Cong); }

protected:
    void setPosition1() override;
    void setPosition2() override;
    void setPosition3() override;

private:
    /// Puts the card back with its badge and count, in fractions of the seat.
    void placeCardCount(float x, float y);
    void setCardCountVisible(bool visible);

    Ref<Sprite> cardBack_;
    Ref<Sprite> badge_;
    Ref<Label> countLabel_;
};

}  // namespace pelvaro

#pragma once

#include "games/shedding/climbing/ClimbingBitmapPlayer.h"
#include "games/shedding/sam/rules/XamCardSuite.h"

namespace pelvaro {

/// A seat of Sâm: its answer to the declaration, the warning when it has one card left, and what it loses
/// when somebody else goes out.
class XamBitmapPlayer : public ClimbingBitmapPlayer {
public:
    explicit XamBitmapPlayer(const GamePlayer& player)
        : ClimbingBitmapPlayer(player, XamCardSuite::kHandSize) {}

    /// Shows the answer on the seat.
    void baoXam(bool declares) { setFrameText(declares ? "Báo sâm" : "Không báo"); }
    void alert1Card() {
        if (getCardsCount() == 1) setFrameText("Còn 1 lá");
    }
    void showDenXamSplash() { showSplash(Splash::DenXam); }
    void showAnXamSplash() { showSplash(Splash::ThangXam); }

    int getMoneyLostWhenFinish(int bet) const;
    int getMoneyLostWhenXam(int bet) const;

protected:
    void setPosition1() override;
    void setPosition2() override;
    void setPosition3() override;
};

}  // namespace pelvaro

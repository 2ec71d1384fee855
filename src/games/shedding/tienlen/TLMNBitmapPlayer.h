#pragma once

#include "games/shedding/climbing/ClimbingBitmapPlayer.h"
#include "games/shedding/tienlen/rules/TLMNCardSuite.h"

namespace pelvaro {

/// A seat of Tiến lên miền Nam.
class TLMNBitmapPlayer : public ClimbingBitmapPlayer {
public:
    explicit TLMNBitmapPlayer(const GamePlayer& player)
        : ClimbingBitmapPlayer(player, TLMNCardSuite::kHandSize) {}

    void prepareANewGame() override {
        ClimbingBitmapPlayer::prepareANewGame();
        coldLose_ = false;
    }

    /// Has played no card yet: that loses cold as soon as somebody finishes.
    bool isColdLose() const { return getCardsCount() == TLMNCardSuite::kHandSize; }
    bool getColdLose() const { return coldLose_; }
    void setColdLose(bool coldLose) { coldLose_ = coldLose; }
    bool isThoi3Bich() const { return TLMNCardSuite(getHandListCard().cards()).is3Bich(); }
    int getThoiCount() const { return TLMNCardSuite(getHandListCard().cards()).getThoiCount(); }

    void showAutoWinSplash() { showSplash(Splash::ThangTrang); }
    void showColdLoseSplash() { showSplash(Splash::Cong); }
    void showRankSplash() { showSplash(rankSplash(getRank())); }

private:
    bool coldLose_ = false;
};

}  // namespace pelvaro

#pragma once

#include "games/comparison/lieng/rules/LiengCardSuite.h"
#include "table/betting/RoundBetGameBitmapPlayer.h"

namespace pelvaro {

/// A seat at the Liêng table.
class LiengBitmapPlayer : public RoundBetGameBitmapPlayer {
public:
    using RoundBetGameBitmapPlayer::RoundBetGameBitmapPlayer;

    /// My own seat, from a sync.
    void onPositionTable0Syn(const LiengCardSuite& hand);
    /// Another seat, from a sync: its cards lie face down.
    void onSyn() { fillHandRow(LiengCardSuite::kHandSize); }
    /// Another seat's cards turn face up; mine are up already.
    void showCardWhenFinishGame(const LiengCardSuite& hand);
    int compareHandWith(const RoundBetGameBitmapPlayer& other) const override {
        return LiengCardSuite(getHand().cards()).compareWith(LiengCardSuite(other.getHand().cards()));
    }
    int getListType() const { return LiengCardSuite(getHand().cards()).getListType(); }
    int getPoint() const { return LiengCardSuite(getHand().cards()).getPoint(); }

protected:
    int handRowCards() const override { return LiengCardSuite::kHandSize; }
    float topRowDrop() const override { return kShortTopRowDrop; }
};

}  // namespace pelvaro

#pragma once

#include "games/comparison/poker/rules/PokerCardSuite.h"
#include "table/betting/RoundBetGameBitmapPlayer.h"

namespace pelvaro {

/// A seat at the Poker table. At the showdown its hand holds its hole cards and the cards on the table.
class PokerBitmapPlayer : public RoundBetGameBitmapPlayer {
public:
    static constexpr int kHoleCards = 2;

    using RoundBetGameBitmapPlayer::RoundBetGameBitmapPlayer;

    /// My own seat, from a sync.
    void onPositionTable0Syn(const PokerCardSuite& hand);
    /// Another seat, from a sync: its cards lie face down.
    void onSyn();
    void autoFillHandBitmapCardSuiteIfHaveSomethingWrong() { fillHandRow(kHoleCards); }
    /// Another seat's cards turn face up; mine are up already.
    void showCardWhenFinishGame(Card first, Card second);
    void insertCommunityCards(const BaseCardSuite& cards);
    int compareHandWith(const RoundBetGameBitmapPlayer& other) const override {
        return PokerCardSuite(getHand().cards()).compareWith(PokerCardSuite(other.getHand().cards()));
    }
    PokerCardSuite::Type getListType() const { return PokerCardSuite(getHand().cards()).getListType(); }
    PokerCardSuite getBiggestPokerSuite() const {
        return PokerCardSuite(getHand().cards()).getBiggestPokerSuite();
    }

    /// Every other seat's cards stand smaller than mine and than the cards on the table, and the upper side
    /// seats' a little higher than their seats, so that the cards on the table lie in a band of their own
    /// across the middle.
    void setTablePosition(ViewPosition position) override;

protected:
    /// The top seat's cards stay level with it, above the upper side seats' rows.
    float topRowDrop() const override { return 0; }
};

}  // namespace pelvaro

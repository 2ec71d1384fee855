#pragma once

#include <optional>

#include "games/comparison/bacay/rules/BacayCardSuite.h"
#include "table/seat/M6GameBitmapPlayer.h"

namespace pelvaro {

class BaseBitmapCard;
class ICardEventListener;

/// A seat of Ba cây: its three cards and its bet, which lies in its pot and stays from one deal to the next.
/// The owner banks the table and bets nothing, so its pot is never shown.
class BacayBitmapPlayer : public M6GameBitmapPlayer {
public:
    using M6GameBitmapPlayer::M6GameBitmapPlayer;

    void setStatus(SeatStatus status) override;
    void prepareANewGame() override;

    int getPlayerBet() const { return bet_; }
    /// Puts the bet in the pot, and shows the pot unless this is the owner.
    void setPlayerBet(int amount);
    /// Keeps the bet for the next deal, leaving the pot shown or hidden as it is.
    void storePlayerBet(int amount);
    using M6GameBitmapPlayer::showPot;
    void showPot();
    /// Over everything on the table, until the next deal.
    void raisePot(int z);

    BacayCardSuite getHandCardSuite() const { return BacayCardSuite(getHand().cards()); }
    int getPoint() const { return getHandCardSuite().getPoint(); }
    bool biggerThan(const BacayBitmapPlayer& other) const {
        return getHandCardSuite().biggerThan(other.getHandCardSuite());
    }
    /// Another seat's cards, face up from where it sits.
    void discard(const BacayCardSuite& cards);
    void faceUpAll();
    /// Whether every card of the row but `touched` is face up.
    bool isFaceUpAll(const BaseBitmapCard& touched) const;
    /// A touch turns a card over, and is told to `listener`.
    void allowControlHandCards(ICardEventListener* listener);
    void dontAllowControlHandCards();

protected:
    void setPosition0() override {
        M6GameBitmapPlayer::setPosition0();
        layRow(1, wideCardStep());
    }
    void setPosition1() override {
        M6GameBitmapPlayer::setPosition1();
        layRow(-1, narrowCardStep());
    }
    void setPosition2() override {
        M6GameBitmapPlayer::setPosition2();
        layRow(-1, narrowCardStep());
    }
    // On the right the row would reach the table's buttons in the corner of a narrow window.
    void setPosition3() override {
        M6GameBitmapPlayer::setPosition3();
        layRow(-1, narrowCardStep());
    }
    void setPosition4() override {
        M6GameBitmapPlayer::setPosition4();
        layRow(1, narrowCardStep());
    }
    void setPosition5() override {
        M6GameBitmapPlayer::setPosition5();
        layRow(1, narrowCardStep());
    }

private:
    /// The row on one side of the seat (1 right, -1 left), clear of it.
    void layRow(int side, float step);

    int bet_ = 0;
    /// Where the pot lies when it is not flying.
    std::optional<int> potZ_;
};

}  // namespace pelvaro

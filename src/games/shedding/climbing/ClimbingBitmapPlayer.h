#pragma once

#include <utility>

#include "table/seat/M4GameBitmapPlayer.h"

namespace pelvaro {

class ICardEventListener;

/// A seat of a climbing game: how many cards it still holds, and whether it has passed in this turn.
class ClimbingBitmapPlayer : public M4GameBitmapPlayer {
public:
    ClimbingBitmapPlayer(const GamePlayer& player, int handSize);

    void addToTable(Node& table) override;
    void removeFromTable() override;
    void prepareANewGame() override;

    /// Known for my own seat, and for another once it has shown its cards.
    const BaseCardSuite& getHandListCard() const { return getHand(); }
    void setHandListCard(BaseCardSuite cards) { setHand(std::move(cards)); }
    void removeFromHandCardSuite(const BaseCardSuite& cards);
    int getCardsCount() const { return cardsCount_; }
    void setCardsCount(int count) { cardsCount_ = count; }
    bool isFinishGame() const { return cardsCount_ == 0; }

    void leaveTurn();
    void resetTurn();
    bool isLeavedTurn() const { return passMark_->isVisible(); }

    void animateDealCard(const BaseCardSuite& cards);
    void allowControlHandCards(ICardEventListener* listener);
    void dontAllowControlHandCards();
    /// Selects these cards and no others.
    void selectBitmapCard(const BaseCardSuite& cards);
    /// In the order they stand in the row.
    BaseCardSuite findSelectedCards() const;

protected:
    void setPosition0() override;
    void setPosition1() override;
    void setPosition2() override;
    void setPosition3() override;
    /// Centres the hand row on the seat.
    void layRowOnSeat(Vec2 step);
    /// Where a side seat lays a column of `cards` cards that it shows face up: its middle, on the felt beside
    /// the seat, and the step down the column, no more than `step` and small enough to keep the column clear
    /// of the top of the window and of the local player's hand.
    std::pair<Vec2, float> besideSideSeat(int cards, float step) const;

private:
    int handSize_;
    int cardsCount_;
    Ref<Sprite> passMark_;
};

}  // namespace pelvaro

#pragma once

#include "table/seat/M4GameBitmapPlayer.h"

namespace pelvaro {

class ICardEventListener;
class MultiLineBitmapCardSuite;

/// A seat of a climbing game: how many cards it still holds, and whether it has passed in this turn.
class ClimbingBitmapPlayer : public M4GameBitmapPlayer {
public:
    ClimbingBitmapPlayer(const GamePlayer& player, int handSize);

    void addToTable(Node& table) override;
    void removeFromTable() override;
    void prepareANewGame() override;
    void removePlayerItems() override;
    bool holdsCard(const Node& card) const override;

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
    /// Lays out face up, from the seat, the cards that another player kept when the hand ended: a side seat
    /// beyond its places toward the middle and the top seat below its plate, in fanned lines of smaller cards
    /// that keep clear of every plate; a seat at the bottom in its hand row.
    void showKeptCards(const BaseCardSuite& cards);
    const MultiLineBitmapCardSuite& getShownRow() const { return *shownRow_; }

protected:
    void setPosition0() override;
    void setPosition1() override;
    void setPosition2() override;
    void setPosition3() override;
    /// Centres the hand row on the seat.
    void layRowOnSeat(Vec2 step);

private:
    int handSize_;
    int cardsCount_;
    Ref<Sprite> passMark_;
    Ref<MultiLineBitmapCardSuite> shownRow_;
};

}  // namespace pelvaro

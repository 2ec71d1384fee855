#pragma once

#include "table/seat/GameBitmapPlayer.h"

namespace pelvaro {

class BitmapPot;

/// A seat of a six-seat table, with a pot for what the player has bet.
class M6GameBitmapPlayer : public GameBitmapPlayer {
public:
    static constexpr int kSeatCount = 6;
    enum Position : ViewPosition { kBottom, kLowerRight, kUpperRight, kTop, kUpperLeft, kLowerLeft };

    explicit M6GameBitmapPlayer(const GamePlayer& player);

    Vec2 getPlayerPoint() const;
    bool isOnTheRight() const;
    void setTablePosition(ViewPosition position) override;
    void addToTable(Node& table) override;
    void removeFromTable() override;
    void prepareANewGame() override;

    BitmapPot& getPot() const { return *pot_; }
    void setPotPosition();
    /// What lies beside the seat: nothing, once the pot has left for the middle.
    int getPotMoney() const;
    /// Shows the pot beside the seat with this amount.
    void showPot(int amount);

protected:
    /// In seat heights: how far the top seat's row of cards comes down from the seat's middle, off the rail,
    /// where it does not meet the rows of the upper side seats. A row that may grow to five cards stays
    /// beside the seat; one of three comes down onto the felt.
    static constexpr float kTopRowDrop = 0.15f;
    static constexpr float kShortTopRowDrop = 0.6f;

    /// Where the seat's row of cards, `width` wide, stands: `away` from the seat's middle on `side` (1 right,
    /// -1 left). The top seat's row lies `topDrop` seat heights lower where that leaves the rows of the upper
    /// side seats uncovered, and my own row lies below the rows of the lower side seats.
    Vec2 rowCentre(float side, float away, float width, float topDrop = kTopRowDrop) const;

    /// The top of the lower side seats' rows of cards.
    float lowerRowTop() const;

    /// How far from the seat's middle a row of cards on `side` (1 right, -1 left) may begin: past the
    /// plate and, where the seat's places lie on that side, past them too, so that no word, amount or
    /// ribbon of the seat lies over its own cards.
    float rowStart(float side) const;

    // The usual steps between the cards of a hand.
    float narrowCardStep() const { return 0.2f * getWidth(); }
    float wideCardStep() const { return 0.4f * getWidth(); }

    float sideOfPlaces() const override;
    // One of these runs once the seat stands in its place; a game lays out its rows there.
    virtual void setPosition0();
    virtual void setPosition1();
    virtual void setPosition2();
    virtual void setPosition3();
    virtual void setPosition4();
    virtual void setPosition5();

private:
    Ref<BitmapPot> pot_;
};

}  // namespace pelvaro

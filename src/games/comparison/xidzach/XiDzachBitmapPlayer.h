#pragma once

#include "games/comparison/xidzach/rules/XiDzachCardSuite.h"
#include "table/cards/TouchBitmapButton.h"
#include "table/seat/M6GameBitmapPlayer.h"

namespace pelvaro {

/// A seat of Xì Dzách: its hand, whether the banker has settled with it, and the marker that the banker taps
/// to show it.
class XiDzachBitmapPlayer : public M6GameBitmapPlayer, public ITouchButtonView {
public:
    explicit XiDzachBitmapPlayer(const GamePlayer& player);

    void addToTable(Node& table) override;
    void removeFromTable() override;
    void prepareANewGame() override;

    /// For the banker: its cards have been shown.
    bool isSettled() const { return settled_; }
    void setSettled(bool settled) { settled_ = settled; }

    // The hand. Another seat's is known only once it has been shown; until then its row holds backs.

    XiDzachCardSuite getHandListCard() const { return XiDzachCardSuite(getHand().cards()); }
    int getPoint() const { return getHandListCard().getPoint(); }
    int getType() const { return getHandListCard().getType(); }
    int compareWith(const XiDzachBitmapPlayer& other) const {
        return getHandListCard().compareWith(other.getHandListCard());
    }
    /// Keeps the cards and shows them face up.
    void takeHand(const XiDzachCardSuite& cards);
    /// `count` backs, and no known card.
    void createHandBitmapCardSuite(int count);
    /// A card that this seat sees: it joins the hand face up. Without one, a back joins the row only.
    void pickCard(const Card* card);
    /// The hand that the banker showed: every card of the row turns up with its value.
    void showBaiXet(const XiDzachCardSuite& cards);
    /// The banker's own cards, as a reveal shows them.
    void showBaiChuBan(const XiDzachCardSuite& cards);
    /// The kind of hand, on the seat's tab.
    void showCardType();
    /// Moves the cards to their places beside the seat.
    void arrangeHandRow();

    void showXetSprite();
    void unshowXetSprite();
    void touchEnded(Sprite& button) override;

protected:
    void setPosition0() override { M6GameBitmapPlayer::setPosition0(), layRow(1); }
    void setPosition1() override { M6GameBitmapPlayer::setPosition1(), layRow(-1); }
    void setPosition2() override { M6GameBitmapPlayer::setPosition2(), layRow(-1); }
    // On the right the row would reach the table's buttons in the corner of a narrow window.
    void setPosition3() override { M6GameBitmapPlayer::setPosition3(), layRow(-1); }
    void setPosition4() override { M6GameBitmapPlayer::setPosition4(), layRow(1); }
    void setPosition5() override { M6GameBitmapPlayer::setPosition5(), layRow(1); }

private:
    /// The row on one side of the seat (1 right, -1 left), starting clear of it however many cards it holds.
    void layRow(int side);
    /// Adds backs until the row holds `count` cards.
    void fillRowTo(int count);

    bool settled_ = false;
    int rowSide_ = 1;
    Ref<TouchBitmapButton> xetSprite_;
};

}  // namespace pelvaro

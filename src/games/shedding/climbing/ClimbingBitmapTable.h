#pragma once

#include <optional>

#include "games/shedding/climbing/ClimbingTableLogic.h"
#include "table/M4GameBitmapTable.h"
#include "table/cards/ICardEventListener.h"

namespace pelvaro {

/// What the screens of the climbing games share: the cards in the middle, the buttons of a turn, and the
/// choosing and sending of a play.
class ClimbingBitmapTable : public TableWithLogic<ClimbingTableLogic, M4GameBitmapTable>,
                            public ICardEventListener {
public:
    void init() override;
    bool touchEnded(TouchableBitmapCard& card) override;
    bool isNewTurn() const { return getGameLogic().turn().newTurn; }

protected:
    void removePlayerFromTable(Seat seat) override;
    void removeOtherItemsFromTable() override { removeCurrentDiscardList(); }
    bool needConfirmWhenLeaveGame() const override;
    std::string getExitDuringGameTitle() const override { return getPunishExitTitle(); }

    /// The cards to the end of the payload, in the game's order; nothing when one of them is no card.
    std::optional<BaseCardSuite> readSet(BufferReader& in) const;
    /// A count and its cards, in the order sent; whatever is no card is left out.
    static BaseCardSuite readSyncedSet(BufferReader& in);

    /// The steps of a deal that come before the game's own: false when it must be ignored.
    bool beginDeal(Seat firstSeat);
    void takeMyHand(const BaseCardSuite& cards);
    /// Whether the active player can have played these cards; the game tests its own status.
    bool isValidGameTableWhenReceiveDiscard(const BaseCardSuite& cards) const;
    /// Replaces the middle with the active player's play.
    void showDiscard(const BaseCardSuite& cards);
    /// Moves cards from a seat to the middle; later events wait until they are there.
    void animateDiscard(ClimbingBitmapPlayer& player, const BaseCardSuite& cards);
    void animateSynDiscardCard(Seat seat);
    void removeCurrentDiscardList();
    /// Lays out, from its seat, the cards that another player kept when the hand ended, short of the last
    /// play in the middle.
    void showKeptCards(ClimbingBitmapPlayer& player, const BaseCardSuite& cards) const;
    /// Lays out the hand that won at once where it was dealt, mine in my row and another's from his seat,
    /// as the hands that others kept lie beside theirs: in the middle it would leave them no room, and reach
    /// under the winner's own places.
    void showWinningHand(ClimbingBitmapPlayer& winner, const BaseCardSuite& cards);
    /// When a hand ends on a long play that took its player out, the play goes back to lie at his seat, where
    /// nothing else lies now, and leaves the middle to the cards that the others kept.
    void returnLongLastPlay();
    /// My seat steps back to its place between hands once no card of mine is left on the table: while my row
    /// still shows cards that I kept, the seat stays beside them, which would cover it.
    void returnMeWhenMyRowIsEmpty();
    /// Takes the pass marks off every seat in the hand.
    void clearLeaveTurnSprite();
    void resetTurn();
    void processSlash();
    void updateNextActivePlayer();
    /// The buttons while sets are being played.
    void showTurnButtons();

private:
    void createDiscardButton(ButtonSlot slot);
    void createLeaveTurnButton(ButtonSlot slot);
    void createAutoChooseButton(ButtonSlot slot);
    void discard();
    void leaveTurn();
    void autoChoose();

    /// The middle row closes up as far as it must to end a gap short of the side seats' places, where their
    /// words, ribbons and plates stand.
    void fitMiddleRow();

    Ref<SingleLineBitmapCardSuite> middleRow_;
};

}  // namespace pelvaro

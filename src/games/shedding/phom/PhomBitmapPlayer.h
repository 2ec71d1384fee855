#pragma once

#include <optional>

#include "games/shedding/phom/PhomCardRows.h"
#include "games/shedding/phom/rules/PhomCardSuite.h"
#include "table/seat/M4GameBitmapPlayer.h"

namespace pelvaro {

class ICardEventListener;

/// A seat of Phỏm: the hand with its row, the row of discards and the rows of shown melds. My own hand is
/// kept in the order of its best split, each meld card marked with its meld.
class PhomBitmapPlayer : public M4GameBitmapPlayer {
public:
    /// The most cards a hand holds: the first player's ten, and one more while a take is weighed.
    static constexpr int kHandSize = 10;
    /// The points of a seat that showed no meld.
    static constexpr int kMom = 9999;
    static constexpr int kNoPoints = -1;

    explicit PhomBitmapPlayer(const GamePlayer& player);

    void addToTable(Node& table) override;
    void removeFromTable() override;
    void prepareANewGame() override;
    void removePlayerItems() override;
    bool holdsCard(const Node& card) const override;

    PhomCardSuite& getHandCardSuite() { return handList_; }
    const PhomCardSuite& getHandCardSuite() const { return handList_; }
    SingleLineBitmapCardSuite& getDiscardRow() const { return *discardRow_; }
    MultiLineBitmapCardSuite& getPhomRows() const { return *meldRows_; }
    /// The cards of one shown meld, in order.
    PhomCardSuite getShownPhom(int meld) const;
    bool hasShownPhoms() const;

    int getTakeCount() const { return takeCount_; }
    void setTakeCount(int count) { takeCount_ = count; }
    bool hasTakeMaxCards() const { return takeCount_ == 3; }
    int getPoints() const { return points_; }
    bool isPickArrange() const { return pickArrange_; }

    void removeAllHandBitmapCardSuite();
    /// Takes every card of the seat off the table and out of the hand, for a sync to lay them out again.
    void clearCards();
    /// Face up, from the seat: the cards that another seat has taken, or kept at the end of the hand.
    void addCardsToHandRow(const BaseCardSuite& cards);
    void addCardToHandRow(Ref<TouchableBitmapCard> card);
    void allowControlHandCards(ICardEventListener* listener);
    void dontAllowControlHandCards();

    // My hand.

    void resetCardSuiteOrder() { arrangedPoints_ = kUnarranged; }
    /// Puts the melds of the best split first, when that split is better than the one last shown.
    void animateArrangeListCardInPhomOrder();
    int findInserPositionInPhomBitmapListCard(int number) const;
    void createPhomMark(TouchableBitmapCard& view, int meld) const { view.addPhomMark(meld); }
    /// Selects the meld cards of the best split.
    void recommendPhoms();
    PhomCardSuite getSelectedCards() const;
    std::optional<PhomCardSuite> getSelectedPhoms() const {
        return handList_.getSelectedPhoms(getSelectedCards());
    }
    void removeAllPhomMark();
    /// Takes the meld cards out of my hand, list and row alike, and answers them with their melds.
    PhomCardSuite createPhomsAndRemoveItFromHandCardSuite();
    void findBestPhoms() { handList_.findBestPhoms(); }
    int getBestFinalPoint() const { return handList_.getBestPoints(); }
    bool isU() { return handList_.isU(); }
    bool hasSendAllCard() const { return handList_.count() <= 1; }
    bool ableToDiscard(int number, int suit) { return handList_.ableToDiscard(number, suit); }
    bool ableToTakeCard(int number, int suit) { return handList_.ableToTakeCard(number, suit); }
    bool havePhoms() const { return handList_.havePhoms(); }

    // Moves.

    void animateDealCard(const PhomCardSuite& cards);
    void animatePickCard(Card card);
    void removeFromMyHandCardSuite(int number, int suit);
    /// Where the card stood in my hand, which it leaves; nothing when the row does not hold it.
    std::optional<Vec2> removeSendedCard(int number, int suit);
    void removeCardsInHandList(const BaseCardSuite& cards);
    /// Adds the melds to the meld rows, each on a row of its own, flying in from the seat.
    void animateShowPhoms(const BaseCardSuite& melds);
    /// Where a card sent onto a shown meld goes, in the meld's line: in its place by number, so that a run
    /// reads in order whichever end it grew at, or after the meld's last card.
    struct PhomInsertPosition {
        int index;
        int line;
    };
    std::optional<PhomInsertPosition> findInserPositionInPhoms(int meld, int number) const;
    /// False, and no change, when the seat shows no such meld.
    bool animateSendCard(Vec2 from, int number, int suit, int meld);
    void repositionTableListCardAfterShowPhoms();
    /// An ù: the seat's hand row is empty for good, and its meld lines spread over its room, so that each
    /// shows more than its corners; mine come down into my hand row.
    void spreadPhomLines();

    // The table sync.

    void synMyInfor(const BaseCardSuite& discards, const BaseCardSuite& melds, const BaseCardSuite& taken,
                    const PhomCardSuite& hand);
    void synOtherInfor(const BaseCardSuite& discards, const BaseCardSuite& melds, const BaseCardSuite& taken);

    // The end of a hand.

    /// The points of the cards kept, or `kMom` for a seat that showed no meld.
    int calculatePoint(const BaseCardSuite& cards);
    bool isMom() const { return points_ == kMom; }
    void showPoint();
    void showRankSplash();
    void showUSplash() { showSplash(Splash::U); }
    void showDenSplash() { showSplash(Splash::Den); }

protected:
    void setPosition0() override;
    void setPosition1() override;
    void setPosition2() override;
    void setPosition3() override;

private:
    static constexpr int kUnarranged = 10000;

    struct Layout {
        Vec2 hand;
        Vec2 handStep;
        Vec2 discards;
        Vec2 discardStep;
        Vec2 melds;
        Vec2 meldStep;
        Vec2 lineStep;
        int handZ, discardZ, meldZ;
    };
    void applyLayout(const Layout& layout);
    float cardHeight() const;
    float cardWidth() const;
    /// The cards of the other seats are drawn smaller.
    void fitHandCards();
    void fitMeldCards();
    float smallCardHeight() const;
    /// The height of the middle of my meld lines, for as many lines as they hold.
    float ownMeldsY() const;
    float smallCardWidth() const;
    /// The size of the cards in the seat's rows, and the widest that its hand row may grow.
    void setRowScale(float scale, float rowRoom);
    /// A side seat's rows, on the side of `toMiddle` (1 to the right, -1 to the left).
    void layOutBesideSeat(float toMiddle);

    PhomCardSuite handList_;
    Ref<SmallCardRow<SingleLineBitmapCardSuite>> discardRow_;
    Ref<SmallCardRow<MultiLineBitmapCardSuite>> meldRows_;
    float rowScale_ = 1;
    float rowRoom_ = 0;
    int takeCount_ = 0;
    int points_ = kNoPoints;
    int arrangedPoints_ = kUnarranged;
    bool pickArrange_ = false;
};

}  // namespace pelvaro

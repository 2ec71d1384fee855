#pragma once

#include "games/comparison/poker/PokerTableLogic.h"
#include "games/comparison/poker/rules/PokerEvent.h"
#include "table/betting/RoundBetGameBitmapTable.h"

namespace pelvaro {

class SingleLineBitmapCardSuite;

/// The Poker table: two hole cards each, the blinds, and up to five cards on the table for everybody. At the
/// end the hands of those still in are shown one a second, each with its type and its best five cards.
class PokerBitmapTable : public TableWithLogic<PokerTableLogic, RoundBetGameBitmapTable> {
public:
    static Ref<Scene> scene() { return createTable<PokerBitmapTable>(); }

    void init() override;
    std::string screenName() const override { return "PokerScreen"; }
    int onCustomEvent(const QZEvent& event) override;

    const SingleLineBitmapCardSuite& getCommunityRow() const { return *communityRow_; }

protected:
    void onTableSyn(BufferReader& in) override;
    void removeOtherItemsFromTable() override;

private:
    void processDealCard(BufferReader& in);
    void processPickCard(BufferReader& in);
    void processFinishGame(BufferReader& in);
    void onDealCard(const PokerCardSuite& cards, Seat firstSeat);
    void initBigAndSmallBlindBet();
    void onPickCard(const BaseCardSuite& cards);
    void animatePickCard(const BaseCardSuite& cards);
    void onFinishGame(std::vector<Seat> winners, BaseCardSuite results);
    /// So that the winner's hand is the last one shown.
    static void moveWinPlayerCardToLastIndex(Seat winner, BaseCardSuite& results);
    void animateCardResult();
    /// Raises the cards on the table that belong to these best five.
    void showPokerSuite(const PokerCardSuite& best);
    void finishTask();
    void readSyncedSeat(BufferReader& in);
    /// The step of the community row, for all five cards to fit between the rows of the seats beside it.
    void fitCommunityRow();
    void addCommunityCards(const BaseCardSuite& cards);

    Ref<SingleLineBitmapCardSuite> communityRow_;
    /// How tall its cards are drawn.
    float communityHeight_ = 1;
    /// Two for each hand shown, the first tagged with its seat.
    BaseCardSuite results_;
    int revealIndex_ = 0;
    std::vector<Seat> winners_;
    /// Server events wait while the hands are shown.
    std::shared_ptr<const void> revealHold_;
};

}  // namespace pelvaro

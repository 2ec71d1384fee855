#pragma once

#include <memory>

#include "games/shedding/chan/ChanBitmapCardSuite.h"
#include "table/seat/M4GameBitmapPlayer.h"

namespace pelvaro {

/// A seat of Chắn: what it put on the table, the pairs it took, the local player's fanned hand, and the mark
/// of a player who fouled.
class ChanBitmapPlayer : public M4GameBitmapPlayer {
public:
    /// In card heights above the bottom edge: where my fanned hand turns, its upright card reaching one card
    /// height higher.
    static constexpr float kHandAnchor = 0.7f;

    explicit ChanBitmapPlayer(const GamePlayer& player);

    void addToTable(Node& table) override;
    void removeFromTable() override;
    void prepareANewGame() override;
    void removePlayerItems() override;
    bool holdsCard(const Node& card) const override;

    SingleChanBitmapCardSuite& getTableRow() const { return *tableRow_; }
    DoubleChanBitmapCardSuite& getChanRow() const { return *chanRow_; }
    RoundChanBitmapCardSuite& getHandRow() const { return *handRow_; }
    std::vector<ChanCard> getHandCards() const { return handRow_->getCards(); }

    bool isFault() const { return fault_; }
    /// A faulted player may take no card and cannot win.
    void setFault(bool fault);
    /// Three cards of the hand are this one.
    bool canChiu(ChanCard card) const;

    void removeAllHandBitmapCardSuite() { handRow_->removeAllCardsFromScreen(); }
    void removeAllTableBitmapCardSuite() { tableRow_->removeAllCardsFromScreen(); }
    void removeAllChanBitmapCardSuite() { chanRow_->removeAllCardsFromScreen(); }
    void removeAllCardSuite();

    void allowControlHandCards();
    void dontAllowControlHandCards() { handRow_->setAllowTouch(false); }
    /// Only cards of the deck are shown.
    void animateDealCard(std::span<const ChanCard> cards);
    void synOtherInfor(std::span<const ChanCard> tableCards, std::span<const ChanCard> chanCards);
    void synMyInfor(std::span<const ChanCard> tableCards, std::span<const ChanCard> chanCards,
                    std::span<const ChanCard> hand);
    /// Sorts and fans the hand again.
    void arrangeHand();

protected:
    void setPosition0() override;
    void setPosition1() override;
    void setPosition2() override;
    void setPosition3() override;

private:
    /// Where a row stands, and how it grows: `toward` 1 to the right, -1 to the left.
    struct RowLayout {
        Vec2 anchor;
        float scale = 1;
        float toward = 1;
        bool centred = false;
        bool linesDown = false;
        int perRow = 20;
        int z = 0;
    };
    void layRows(const RowLayout& table, const RowLayout& chan);
    void layBesideSeat(float toMiddle);

    std::unique_ptr<SingleChanBitmapCardSuite> tableRow_;
    std::unique_ptr<DoubleChanBitmapCardSuite> chanRow_;
    std::unique_ptr<RoundChanBitmapCardSuite> handRow_;
    Ref<Sprite> faultMark_;
    bool fault_ = false;
};

}  // namespace pelvaro

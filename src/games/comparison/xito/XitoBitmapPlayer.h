#pragma once

#include "games/comparison/xito/rules/XitoCardSuite.h"
#include "table/betting/RoundBetGameBitmapPlayer.h"

namespace pelvaro {

class ICardEventListener;
class TouchableBitmapCard;

/// A seat at the Xì tố table. Its hand row starts with the cards it keeps hidden, followed by those it shows;
/// my own hidden cards are grey. The logical hand is the hidden cards that I know of.
class XitoBitmapPlayer : public RoundBetGameBitmapPlayer {
public:
    using RoundBetGameBitmapPlayer::RoundBetGameBitmapPlayer;

    const XitoCardSuite& getVisibleCards() const { return visible_; }
    /// Has turned its chosen card face up in this hand.
    bool isShown() const { return shown_; }
    void prepareANewGame() override;
    void animateForfeit() override;

    /// My own seat, from a sync.
    void onPositionTable0Syn(const XitoCardSuite& hidden, const XitoCardSuite& visible);
    /// Another seat, from a sync.
    void onSyn(const XitoCardSuite& visible);
    void allowControlHandCards(ICardEventListener* listener);
    /// A new card face up, for the table to move into place.
    void pickCard(const Card& card);
    /// Another seat's hidden card, at the end of the hand.
    void opponentShowCard(const Card& card);
    /// My hidden card, at the end of the hand.
    void showMyHiddenCard(const Card& card);
    bool biggerThan(const XitoBitmapPlayer& other) const { return visible_.biggerThan(other.visible_); }
    /// At the end of a hand every card shows.
    int compareHandWith(const RoundBetGameBitmapPlayer& other) const override {
        const auto* xito = dynamic_cast<const XitoBitmapPlayer*>(&other);
        if (!xito) return 0;
        return biggerThan(*xito) ? 1 : xito->biggerThan(*this) ? -1 : 0;
    }
    /// Another seat shows its chosen card.
    void flipCard(const Card& card);
    /// I show my chosen card; false when I do not hold it.
    bool flipMyCard(const Card& card);

    static void simulateMyFaceUpCard(TouchableBitmapCard& view);
    static void simulateMyFaceDownCard(TouchableBitmapCard& view);

protected:
    float handRowStep() const override;
    /// The top seat's cards stay level with it, above the notice of the choice.
    float topRowDrop() const override { return 0; }
    int handRowCards() const override;

private:
    bool isMine() const { return getTablePosition() == kLocalPosition; }

    XitoCardSuite visible_;
    bool shown_ = false;
};

}  // namespace pelvaro

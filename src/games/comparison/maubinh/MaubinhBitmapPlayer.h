#pragma once

#include "games/comparison/maubinh/MauBinhBitmapCardSuite.h"
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/seat/M4GameBitmapPlayer.h"

namespace pelvaro {

class ICardEventListener;

/// A seat of the older Mậu binh table. My own cards lie in the arrangement view; another player's rows are
/// laid open beside the seat as they are revealed.
class MaubinhBitmapPlayer : public M4GameBitmapPlayer {
public:
    explicit MaubinhBitmapPlayer(const GamePlayer& player);

    MauBinhBitmapCardSuite& getArrangeView() const { return *arrangeView_; }
    MaubinhCardSuite getHandCardSuite() const { return MaubinhCardSuite(getHand().cards()); }

    void setNormalAndBitmapHandCardSuite(const BaseCardSuite& hand) override;
    void allowControlHandCards(ICardEventListener* listener);
    void dontAllowControlHandCards();
    /// The arrangement view shows the hand's cards, as far as both go.
    void resetBitmapCard();
    void checkBinhlung() { fouled_ = getHandCardSuite().isBinhlung(); }
    bool isBinhlung() const { return fouled_; }
    bool isDone() const { return done_; }
    void setDone(bool done) { done_ = done; }
    bool isAutoWinner() const { return autoWinner_; }
    void setAutoWinner(bool winner) { autoWinner_ = winner; }

    void onDiscard();
    void myDiscardSuccess();
    /// My rows close up, without their names, as after "Xong": at the end of a hand they leave room for
    /// the next-hand banner.
    void compactHand();
    void showResult(int row);
    void showAutoWin(int kind);
    void showAutoWinSplash();
    void showMoneyChange();
    void resetMaubinhCard() { arrangeView_->resetCardOpacity(); }

    void addToTable(Node& table) override;
    void removeFromTable() override;
    void removePlayerItems() override;
    bool holdsCard(const Node& card) const override;
    void prepareANewGame() override;

protected:
    void setPosition0() override;
    void setPosition1() override;
    void setPosition2() override;
    void setPosition3() override;

private:
    void setLocalSteps();
    /// From a side seat's middle to the middle of its open rows.
    float sideOpenReach() const;
    void layOpenView(Vec2 centre, Vec2 cardStep, Vec2 lineStep);
    void openCards(int first, int end);

    Ref<MauBinhBitmapCardSuite> arrangeView_;
    Ref<MultiLineBitmapCardSuite> openView_;
    bool done_ = false;
    bool autoWinner_ = false;
    bool fouled_ = false;
};

}  // namespace pelvaro

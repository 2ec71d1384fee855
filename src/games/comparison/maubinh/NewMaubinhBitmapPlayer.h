#pragma once

#include <array>

#include "games/comparison/maubinh/NewMaubinhBitmapCardSuite.h"
#include "table/seat/M4GameBitmapPlayer.h"

namespace pelvaro {

class GameBitmapNumber;

/// A seat of the newer Mậu binh table. The seat itself moves between the deal, the arranging (my own seat
/// steps off the screen) and the reveal, and shows the money of each step as picture digits.
class NewMaubinhBitmapPlayer : public M4GameBitmapPlayer {
public:
    static constexpr int kSeats = M4GameBitmapPlayer::kSeatCount;
    static constexpr int kRows = MaubinhCardSuite::kRowCount;

    explicit NewMaubinhBitmapPlayer(const GamePlayer& player);

    NewMaubinhBitmapCardSuite& getCardView() const { return *cardView_; }
    MaubinhCardSuite getHandCardSuite() const { return MaubinhCardSuite(getHand().cards()); }

    // Cards and flags.

    void setNormalAndBitmapHandCardSuite(const BaseCardSuite& hand) override;
    void setFacedownCardSuite();
    void allowControlHandCards();
    void dontAllowControlHandCards();
    bool isDone() const { return done_; }
    void onDiscard(bool done) { done_ = done; }
    void onRearrangeCard();
    void myDiscardSuccess();
    void checkBinhlung() { fouled_ = getHandCardSuite().isBinhlung(); }
    bool isBinhlung() const { return fouled_; }
    /// The cards as they lie win at once.
    bool isMaubinh() const { return cardView_->getHand().getAutoWin() > 0; }
    int getAutoWinKind() const { return autoWinKind_; }
    void setAutoWinKind(int kind) { autoWinKind_ = kind; }
    int getResult() const { return result_; }
    void setResult(int result) { result_ = result; }
    /// What I won from that seat on that row; 0 for a seat or row that is none.
    int getRowMoney(Seat seat, int row) const;
    void setRowMoney(Seat seat, int row, int amount);
    /// The card view shows the hand's cards, as far as both go.
    void resetBitmapCard();
    void resetMaubinhCard() { cardView_->resetCardOpacity(); }
    void moveRandomCard() { cardView_->moveRandomCard(); }

    // What the finish shows.

    void animateMoney(int amount);
    void showMoneyChange() { animateMoney(getCurrentChangeCash()); }
    void removeMoneyText();
    void showSap3Chi(int amount);
    void showFinalResult(int amount);
    void removeFinalResult();
    void showAutoWin();
    void showAutoWinSplash();
    void showResult(int row);
    void animateShowAllCards();
    void removeItemWhenFinishGame();

    // Layouts.

    void setMyCardLayoutAndPositionWhenDealcard();
    void setMyCardLayoutAndPositionWhenReplaceCard();
    void setMyCardLayoutAndPositionAfterReplaceCard();
    void setOpponentCardLayoutAndPositionWhenDealcard();
    void setOpponentCardLayoutAndPositionWhenShowcard();
    void setAvatarBeforeDealCard();
    void setAvatarWhenDealCard();
    void setAvatarWhenReplaceCard();
    void setAvatarAfterReplaceCard();

    void prepareANewGame() override;
    void addToTable(Node& table) override;
    void removeFromTable() override;
    void removePlayerItems() override;
    bool holdsCard(const Node& card) const override;

protected:
    float sideOfPlaces() const override;
    /// The cards lie beside the top and the bottom seat: their places stand beside the one and over the
    /// other.
    Rect placesColumn() const override;
    /// As tall as the final result, while it stands there.
    float ribbonHeight(float columnWidth) const override;
    void setPosition0() override;
    void setPosition1() override;
    void setPosition2() override;
    void setPosition3() override;

private:
    void setCardLayout(float height, float step, float rowStep);
    void setOpponentCardLayout1() { setCardLayout(opponentHeight1_, 0.3f, 0.4f); }
    void setOpponentCardLayout2() { setCardLayout(opponentHeight2_, 0.3f, 0.4f); }
    void setMyCardLayout1() { setCardLayout(myHeight_, 0.4f, 0.5f); }
    void setMyCardLayout2() { setCardLayout(myHeight_, 0.56f, 0.7f); }
    /// Where the opponent's cards lie, for a layout of cards `height` high.
    Vec2 opponentCardCentre(float height, Vec2 topLift) const;
    /// The scale that keeps a number within `width`; never larger than 1.
    static float fitToSeat(const GameBitmapNumber& number, float width);
    void showAutoWinBanner();

    Ref<NewMaubinhBitmapCardSuite> cardView_;
    bool done_ = false;
    int autoWinKind_ = 0;
    bool fouled_ = false;
    int result_ = 0;
    std::array<std::array<int, kRows>, kSeats> rowMoney_{};
    float opponentHeight1_;
    float opponentHeight2_;
    float myHeight_;
    Ref<Sprite> scoop_;
    Weak<Sprite> autoWinSplash_;
    /// The final result's picture and amount, in the ribbon place.
    Weak<Node> finalResult_;
    bool showsFinalResult_ = false;
};

}  // namespace pelvaro

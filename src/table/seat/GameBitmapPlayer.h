#pragma once

#include <deque>
#include <string_view>

#include "core/session/model/BaseCardSuite.h"
#include "table/seat/BaseBitmapPlayer.h"
#include "table/seat/Splash.h"

namespace pelvaro {

struct GamePlayer;
class SingleLineBitmapCardSuite;

/// A seated player: the seat with its hand of cards, its result splashes and its floating alerts. Cards,
/// splashes and alerts are children of the table, and their points are in the table's coordinates.
class GameBitmapPlayer : public BaseBitmapPlayer {
public:
    GameBitmapPlayer(const GamePlayer& player, Ref<SingleLineBitmapCardSuite> handRow);

    Seat getSeat() const { return seat_; }
    ViewPosition getTablePosition() const { return tablePosition_; }
    /// Only stores it here; each layout goes on to place the seat.
    virtual void setTablePosition(ViewPosition position) { tablePosition_ = position; }

    virtual void addToTable(Node& table);
    virtual void removeFromTable();
    virtual void prepareANewGame();
    /// Takes the splashes and the cards off the table, and empties the hand row.
    virtual void removePlayerItems();

    const BaseCardSuite& getHand() const { return hand_; }
    /// Leaves the hand row as it is.
    void setHand(BaseCardSuite hand) { hand_ = std::move(hand); }
    SingleLineBitmapCardSuite& getHandRow() const { return *handRow_; }
    /// Keeps the hand and adds its cards to the row, face down in the middle of the table.
    virtual void setNormalAndBitmapHandCardSuite(const BaseCardSuite& hand);

    /// The finishing place, 0 being first.
    int getRank() const { return rank_; }
    void setRank(int rank) { rank_ = rank; }
    const std::string& getResultText() const { return resultText_; }
    void setResultText(std::string text) { resultText_ = std::move(text); }
    int getResultMoney() const { return resultMoney_; }
    void setResultMoney(int amount) { resultMoney_ = amount; }

    Sprite& showSplash(Splash splash);
    void showWinSplash() { showSplash(Splash::Thang); }
    void showLoseSplash() { showSplash(Splash::Thua); }
    /// Removes every splash that this seat showed.
    void removeSplash();

    /// Floats the text up from the seat, after those that are still waiting.
    void showAlertMoney(std::string text);
    /// `label` (when there is one) over the signed amount.
    void showAlertMoney(std::string_view label, int amount);
    /// The current change under the label that fits its sign; nothing for 0.
    void showCurrentChangeCash(std::string_view lossLabel = {}, std::string_view winLabel = {});

protected:
    void setSplashPoint(Vec2 point) { splashPoint_ = point; }
    void setAlertPoint(Vec2 point) { alertPoint_ = point; }
    /// Puts the alert point so many seat widths and heights from where the seat stands.
    void setAlertBeside(float widths, float heights) {
        alertPoint_ = getPosition() + Vec2{widths * getWidth(), heights * getHeight()};
    }
    /// Alerts rise over the seat's own plate only, from its lower half to its upper half, made small enough
    /// to stay on it: for a seat whose neighbours or cards lie close. Call it once the seat stands in place.
    void keepAlertsOnThePlate() {
        setAlertBeside(0, -0.25f);
        alertBox_ = {0.95f * getWidth(), 0.5f * getHeight()};
        alertRise_ = 0.5f * getHeight();
    }
    /// The splash in place at its final size, for a game that animates it in its own way.
    Sprite& addSplash(Splash splash);
    void vibrate() override;

private:
    void dequeue();
    void animateMoney(const std::string& text);
    void alertFinishCallback();

    Seat seat_;
    ViewPosition tablePosition_ = kLocalPosition;
    BaseCardSuite hand_;
    Ref<SingleLineBitmapCardSuite> handRow_;
    int rank_ = 0;
    int resultMoney_ = 0;
    std::string resultText_;
    Vec2 splashPoint_;
    Vec2 alertPoint_;
    Size alertBox_;
    float alertRise_ = 0;
    std::vector<Ref<Sprite>> splashes_;
    std::deque<std::string> alerts_;
    bool alertRunning_ = false;
};

}  // namespace pelvaro

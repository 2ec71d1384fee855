#pragma once

#include <deque>
#include <optional>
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
    /// Whether the node is a card of one of the seat's rows: what the cards of other seats and of the table
    /// leave uncovered. A game with rows beyond the hand row extends it.
    virtual bool holdsCard(const Node& card) const;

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

    /// The seat's own places, in the table's coordinates and the same at every table: beside the plate, the
    /// words and amounts of its moves and of its result, and under them the ribbon of its result. Clear of
    /// the name, the avatar and the cash; they follow the seat when it steps aside.
    Rect getWordPlace() const;
    Rect getRibbonPlace() const;
    /// How far the places reach beyond the side of the plate on which they lie.
    float getPlacesReach() const;

    /// A hand begins with this seat in it: what its cash does from here on is its result.
    void beginHandResult();
    /// A hand begins without this seat: the last one's total goes.
    void forgetHandResult();
    /// The hand is over: once the alerts of the settlement have played, the seat's net change for the hand
    /// stands on a plate of its own in its word place, for winners and losers alike, and follows every later
    /// step of it. It stays there until the next deal, or until the seat leaves; a seat whose cash did not
    /// change shows none.
    void showHandResult();
    bool isHandResultShown() const { return resultShown_; }
    /// Whether the total's plate is up now.
    bool isHandTotalShown() const;
    /// Whether the node is one of the seat's splashes or part of its total's plate, which stand in its
    /// places.
    bool isPlaceItem(const Node& node) const;

protected:
    /// The side of the plate on which the seat's places lie, toward the middle of the table or, at the top
    /// and the bottom, away from the seat's cards: 1 to the right, -1 to the left; 0 keeps them on the
    /// plate, for a seat with no room beside it.
    virtual float sideOfPlaces() const { return 0; }
    /// The column beside the plate that holds both places, the word place standing on the ribbon: as tall as
    /// the plate, for a seat with nothing else beside it.
    virtual Rect placesColumn() const;
    /// A column as wide as the plate and as tall as both places, over the plate (`above` true) or under it,
    /// `gap` seat heights away: for a seat whose cards lie beside it.
    Rect placesColumnAcross(bool above, float gap) const;
    /// How tall the ribbon place at the foot of the column is: a ribbon's height at the column's width,
    /// unless the game stands a taller picture of the seat's result there.
    virtual float ribbonHeight(float columnWidth) const;
    /// The splash in place at its final size, for a game that animates it in its own way.
    Sprite& addSplash(Splash splash);
    /// What the game shows of the seat's own result in its ribbon place, sized by the caller: it stands at
    /// the place's middle and is held there as a splash is, moves with the seat and goes with `removeSplash`,
    /// or with `removeFromRibbonPlace`.
    void addToRibbonPlace(Ref<Node> item);
    void removeFromRibbonPlace(const Node& item);
    /// For a seat that has just moved: what stands in its places moves with it.
    void movePlacesWithSeat();
    void vibrate() override;
    void onCashChanged() override;

private:
    void dequeue();
    void animateMoney(const std::string& text);
    void onAlertRisen();
    void alertFinishCallback();
    /// What the seat's cash has done since the hand began.
    std::int64_t handNet() const;
    void updateHandResult();
    void makeHandTotalPlate();

    Seat seat_;
    ViewPosition tablePosition_ = kLocalPosition;
    BaseCardSuite hand_;
    Ref<SingleLineBitmapCardSuite> handRow_;
    int rank_ = 0;
    int resultMoney_ = 0;
    std::string resultText_;
    /// The splashes, and whatever else stands in the ribbon place.
    std::vector<Ref<Node>> splashes_;
    /// The plate, with its caption and the amount on it.
    Ref<Node> totalPlate_;
    Ref<Sprite> totalBack_;
    Ref<Label> totalCaption_;
    Ref<Label> totalAmount_;
    std::optional<int> handStartCash_;
    bool resultShown_ = false;
    std::deque<std::string> alerts_;
    bool alertRunning_ = false;
    /// The alert that is rising, and the middle of the word place it rises through.
    Ref<Node> risingAlert_;
    Vec2 alertPlaceCentre_;
};

}  // namespace pelvaro

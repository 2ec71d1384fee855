#pragma once

#include "table/M6GameBitmapTable.h"
#include "table/betting/RoundBetGameTableLogic.h"

namespace pelvaro {

/// The table of the games in which players fold, call or raise in turn. It decodes those moves, and a
/// player's leaving in mid-hand; the game deals, starts each round and names the winners.
class RoundBetGameBitmapTable : public TableWithLogic<RoundBetGameTableLogic, M6GameBitmapTable> {
public:
    void init() override;
    int onCustomEvent(const QZEvent& event) override;
    void okCallback(int tag) override;
    void returnValue(int value) override;

    BitmapPot& getTablePot() const { return *tablePot_; }

protected:
    /// Also calls the table pot back to the middle.
    bool onDealCard();
    void onContinueGame() override;
    void removeOtherItemsFromTable() override;
    /// Where the table's pot stands, and where the seats' pots fly to.
    void setTablePotPoint(Vec2 point);
    /// A player who has bet all he has has nothing more to decide: the turn passes him by without a clock.
    void startTimer() override;
    /// Adds the betting buttons on my turn, unless I have bet all I have, and hides them all in the rest of
    /// a betting round.
    void changeButtonState() override;
    bool needConfirmWhenLeaveGame() const override;

    // The moves of the active player. Each is false when it did not fit the table, and was not applied.
    virtual bool onForfeit();
    virtual bool onCall(int amount);
    virtual bool onRaise(int amount);
    virtual void onLeaveWhenGameInProgress(Seat seat);
    bool isValidGameTableWhenReceiveBet() const { return getGameStatus() == GameStatus::Betting; }
    bool isValidGameTableWhenReceivePickCard() const { return getGameStatus() == GameStatus::BettingOver; }
    /// Starts the active seat's clock, shows the buttons, and calls for me when I have nothing left to bet.
    void beginTurn();
    void processAutoCall();
    void cancelPlayingPlayerFrame();
    bool canRaise() const { return getGameLogic().canRaise(); }
    static bool isAllIn(const RoundBetGameBitmapPlayer* player) { return player && player->getCash() == 0; }

    void createForfeitButton(ButtonSlot slot);
    void createCallButton(ButtonSlot slot);
    void createRaiseButton(ButtonSlot slot);
    void createRaiseAllButton(ButtonSlot slot);

    /// A count and that many seats, of which the first ten are kept.
    static std::vector<Seat> readWinners(BufferReader& in);
    /// Every other ready seat gets `count` cards face down, and my own cards turn face up; all fly to their
    /// places.
    void animateDealCards(int count);
    /// Pays the winners, who show that they won, and ends the hand.
    void finishBetting(std::span<const Seat> winners);

    /// Refunds and pots, each with its alert.
    void updateMoneyAfterFinishGame(std::span<const Seat> winners);
    /// The seats' pots fly to the middle, where the table pot then shows the total.
    void animatePotAndUpdateTablePot();
    /// The same, and then the table pot flies on to the first winner.
    void animatePotAndMoveTablePotToPlayer(std::span<const Seat> winners);

private:
    bool applyMove(const std::function<void(RoundBetGameBitmapPlayer&)>& move);
    void showBetDialog();
    void forfeit();
    void call();
    void raise(int amount);
    void animatePot(Callback arrived);
    void updateTablePotCallback();
    void updateTablePotAndMovePotToPlayer(Seat winner);
    void animateTablePotToWinPlayer(Seat winner);
    void hideTablePot();

    Ref<BitmapPot> tablePot_;
    Vec2 tablePotPoint_;
};

}  // namespace pelvaro

#pragma once

#include <optional>

#include "games/shedding/phom/PhomBitmapPlayer.h"
#include "games/shedding/phom/rules/PhomEvent.h"
#include "table/GameTableLogic.h"

namespace pelvaro {

/// The model of a Phỏm table: whose turn, the last discard, how many cards have been drawn, who shows first,
/// and the money of takes, ù and the end of a hand, which the client works out as the server does.
class PhomTableLogic : public LogicWithSeats<PhomBitmapPlayer> {
public:
    PhomTableLogic() : LogicWithSeats(M4GameBitmapPlayer::kSeatCount) {}

    void initGameLogic() override;
    int getPunishExitDuringGameMoney() const;

    // The run of a hand.

    int getNumberOfPickenCards() const { return pickedCount_; }
    void setNumberOfPickenCards(int count) { pickedCount_ = count; }
    const std::optional<Card>& getLastDiscard() const { return lastDiscard_; }
    void setLastDiscard(std::optional<Card> card) { lastDiscard_ = card; }
    Seat getFirstFinishPlayer() const { return firstFinish_; }
    void updateFistFinishPlayer(Seat seat) { firstFinish_ = seat; }
    /// Whether the last look found a card of my hand that fits onto a shown meld.
    bool hasSendedCard() const { return hasSendable_; }
    void setHasSendedCard(bool sendable) { hasSendable_ = sendable; }
    bool isAutoSend() const { return autoSend_; }
    void setAutoSend(bool autoSend) { autoSend_ = autoSend; }

    void initGameLogicAfterDealCard(Seat first);
    void updateGameStatusAfterPickOrTakeCard();
    void updateStateAfterPickCard() { ++pickedCount_; }
    void addTakenCardToMyHandCardSuite();
    void updateStateAfterTakeCard();
    void updateFirstFinishPlayerAfterTakeCard() { firstFinish_ = nextReadyPosition(firstFinish_); }
    void updateStateAfterDiscard(int number, int suit);
    void updateGameStatusAfterDiscard();
    void updateGameStatusAfterFinishGame() { updateGameStatus(GameStatus::Finished); }
    bool isLastTakeCard() const { return pickedCount_ >= 3 * getNumberOfReadyPlayers(); }
    bool isReceiveAllFinishEvent() const;

    // Checks of my moves.

    bool ableToTakeCard() const;
    bool ableToDiscard(int number, int suit) const;
    /// Onto that meld of that seat.
    bool ableToSendCard(int number, int suit, Seat seat, int meld) const;
    bool ableToSendCard(int number, int suit, const PhomCardSuite& meld) const;
    /// Selects each card of my hand that fits onto a shown meld, and answers whether there is one.
    bool recommendSendedCard();

    // Ranks and money. Afterwards each seat's current change is what that settlement did to it.

    bool isShowFirst(Seat a, Seat b) const;
    int getPlayersRank(Seat seat) const;
    int getCashLostWhenLose(const PhomBitmapPlayer& player) const;
    void updatePlayersMoneyAfterTakeCard(Seat taker);
    void updatePlayersMoneyAfterU(Seat winner);
    void updatePlayersMoneyAfterUDen(Seat winner, Seat payer);
    void updatePlayersMoneyAfterFinishGame();
    void updatePlayersMoneyAfterLeaveInGameProgress(Seat seat, int amount);

private:
    std::optional<Card> lastDiscard_;
    int pickedCount_ = 0;
    Seat firstFinish_ = 0;
    bool hasSendable_ = false;
    bool autoSend_ = false;
};

}  // namespace pelvaro

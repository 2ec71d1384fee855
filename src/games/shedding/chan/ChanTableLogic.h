#pragma once

#include <optional>

#include "games/shedding/chan/ChanBitmapPlayer.h"
#include "games/shedding/chan/rules/ChanMoneyLogic.h"
#include "games/shedding/chan/rules/ChanSettings.h"
#include "table/GameTableLogic.h"

namespace pelvaro {

/// The phases of a Chắn hand.
namespace chan {
/// A card was discarded, or a player passed: the next seat draws or takes.
inline constexpr GameStatus kDiscarded{2};
/// The active seat drew from the stock: it takes that card or passes.
inline constexpr GameStatus kPicked{3};
/// The active seat took a card, or was dealt the extra one: it discards.
inline constexpr GameStatus kMustDiscard{4};
/// A win was claimed, and the winner declares.
inline constexpr GameStatus kDeclaring{7};
/// The stock at the start of a hand.
inline constexpr int kStockSize = 23;
}  // namespace chan

/// The model of a Chắn table: the card on offer, the stock, the rules of the table, and the money of a
/// declaration or of a leaver, for display.
class ChanTableLogic : public LogicWithSeats<ChanBitmapPlayer> {
public:
    ChanTableLogic() : LogicWithSeats(M4GameBitmapPlayer::kSeatCount) {}

    void initGameLogic() override;
    void initGameLogicAfterDealCard(Seat seat) { updateActivePlayerPosition(seat); }

    const std::optional<ChanCard>& getCurrentDiscard() const { return currentDiscard_; }
    void setCurrentDiscard(std::optional<ChanCard> card) { currentDiscard_ = card; }
    int getPickCounter() const { return pickCounter_; }
    void setPickCounter(int count) { pickCounter_ = count; }
    const ChanSettings& settings() const { return settings_; }
    void setSettings(const ChanSettings& settings) { settings_ = settings; }

    void updateStateAfterDiscard(ChanCard card) { currentDiscard_ = card; }
    void updateStateAfterTracua(ChanCard card) { currentDiscard_ = card; }
    void updateStateAfterPickCard(ChanCard card);
    void updateGameStatusAfterForfeitOrDiscard() { updateGameStatus(chan::kDiscarded); }
    void updateGameStatusAfterPickCard() { updateGameStatus(chan::kPicked); }
    void updateGameStatusAfterTakeCard() { updateGameStatus(chan::kMustDiscard); }
    void updateGameStatusAfterU() { updateGameStatus(chan::kDeclaring); }
    void updateGameStatusAfterFinishGame() { updateGameStatus(GameStatus::Finished); }

    /// A faulted player may not take.
    bool enableTakeCard() const;
    /// Numbers are compared, suits are not: any other foul is the server's to judge.
    bool ableToTakeCard(ChanCard card) const;
    /// The selected card of my hand.
    std::optional<ChanCard> getTakableCard() const;
    int getPunishExitDuringGameMoney() const;

    void updatePlayersMoneyAfterLeaveInGameProgress(Seat seat, int amount);
    void updateMoneyAfterXuongCuoc(const ChanDeclarationResult& result);

private:
    ChanSeats moneyOfSeats() const;
    void apply(const ChanSeats& seats);

    std::optional<ChanCard> currentDiscard_;
    int pickCounter_ = 0;
    ChanSettings settings_;
};

}  // namespace pelvaro

#pragma once

#include <array>

#include "games/comparison/maubinh/MaubinhBitmapPlayer.h"
#include "table/GameTableLogic.h"

namespace pelvaro {

/// The status of a hand while its players arrange their cards.
inline constexpr GameStatus kArranging = GameStatus::Playing;

/// Which seats take part in a finished hand; the others are neither revealed nor settled.
class MaubinhOutOfGame {
public:
    bool isOut(Seat seat) const { return seat < 0 || seat >= 4 || out_[static_cast<std::size_t>(seat)]; }
    void setOut(Seat seat, bool out) {
        if (seat >= 0 && seat < 4) out_[static_cast<std::size_t>(seat)] = out;
    }

private:
    std::array<bool, 4> out_{true, true, true, true};
};

/// The model of the older Mậu binh table, and the money that it shows after a hand.
class MaubinhTableLogic : public LogicWithSeats<MaubinhBitmapPlayer> {
public:
    MaubinhTableLogic() : LogicWithSeats(M4GameBitmapPlayer::kSeatCount) {}

    MaubinhOutOfGame outOfGame;

    int getPunishExitDuringGameMoney() const;
    void onDealCard(const MaubinhCardSuite& hand);
    /// Every player of the hand finds out whether the hand that it shows is fouled.
    void onFinishGame();
    /// Settles one row between every two players of the hand.
    void updateMoneyForEachChi(int row);
    /// Every instant winner collects from every other player.
    void updateAutoWinMoney(int kind);
    void updatePlayersMoneyAfterLeaveInGameProgress(Seat leaver, int amount);
};

/// Settles one row between two seats: the winner shows what the loser paid, and is credited for the whole
/// amount less the fee, whatever the loser could pay.
void checkResultWith(int bet, MaubinhBitmapPlayer& a, MaubinhBitmapPlayer& b, int row);

}  // namespace pelvaro

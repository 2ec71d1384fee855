#pragma once

#include <array>
#include <map>
#include <optional>

#include "games/board/rules/CoPosition.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

/// Runs games of Cờ tướng, or of Cờ úp when the pieces start hidden: it judges the players' moves, keeps both
/// clocks, moves for computer players (legally, weighing what a move takes against what the answer can take
/// back, and offering a draw when far behind), and settles draw offers, resignations, the end of the game and
/// the money. Its board is the first seat's.
class BoardDealer : public Dealer {
public:
    static constexpr int kTotalSeconds = 900;
    static constexpr int kMoveSeconds = 45;
    /// A game that goes on this long is drawn.
    static constexpr int kLongestGame = 240;

    BoardDealer(Table& table, bool hiddenPieces);

    void deal() override;
    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    void writeSync(Seat viewer, Packet& out) const override;
    void writeIdleSync(Seat viewer, Packet& out) const override;
    void writePlayer(Seat seat, Packet& out) const override;
    int observerSeats() const override { return 6; }
    /// A game starts only for those who have pressed for it.
    bool readiesOnContinue() const override { return false; }

    const CoPosition& position() const { return position_; }
    /// Whose turn it is: 0 for the first seat.
    int sideToMove() const { return sideToMove_; }
    Seat seatOf(int side) const { return side == 0 ? first_ : second_; }
    /// For tests: the next game starts from this position, every piece of it what it shows, as though that
    /// many plies had been played to reach it.
    void stackPosition(CoPosition position, int pliesPlayed = 0) {
        stacked_ = std::move(position);
        stackedPlies_ = pliesPlayed;
    }

private:
    int sideOf(Seat seat) const { return seat == first_ ? 0 : seat == second_ ? 1 : -1; }
    void awaitMove();
    void onMove(Seat seat, int fromColumn, int fromRow, int toColumn, int toRow);
    void play(const CoMove& move);
    void moveForComputer();
    bool offersDraw();
    /// What a computer player makes of a move of the side to move.
    int worthOf(const CoMove& move) const;
    /// The worth of the side's pieces, the king left out.
    int materialOf(int side) const;
    /// How far the side is ahead in material; below 0 when behind.
    int leadOf(int side) const;
    void onOffer(Seat seat, ChessOffer offer);
    void onObserverStatus(Seat seat, bool watches);
    void standUp(Seat seat);
    void sitDown(Seat seat);
    void onSetup(Seat seat, int stake, std::int8_t rule);
    /// Seconds, as they stand now.
    int timeLeft(int side) const;
    int turnTimeLeft() const;
    void finish(Seat winner);
    void writeTimes(Packet& out) const;

    const bool hiddenPieces_;
    CoPosition position_;
    /// The real kind of each piece, which a hidden one shows only once it has moved.
    std::array<std::int8_t, kPieceCount> realKinds_{};
    /// Who has seen a hidden piece that he took, which is turned up for him alone.
    std::map<int, Seat> shownToCapturer_;
    Seat first_ = kNoSeat;
    Seat second_ = kNoSeat;
    int sideToMove_ = 0;
    std::array<std::int64_t, 2> millisLeft_{};
    std::int64_t turnStartedAt_ = 0;
    int plies_ = 0;
    Seat drawOfferedBy_ = kNoSeat;
    /// The ply of a computer player's last draw offer.
    int lastOfferAt_ = 0;
    std::optional<CoPosition> stacked_;
    int stackedPlies_ = 0;
    std::int8_t rule_ = 0;
};

}  // namespace pelvaro::standin

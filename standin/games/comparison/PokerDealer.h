#pragma once

#include "standin/games/comparison/BettingDealer.h"

namespace pelvaro::standin {

/// Deals Poker: two hole cards each, the blinds, then three, one and one cards on the table, a betting round
/// before each and after the last.
class PokerDealer : public BettingDealer {
public:
    using BettingDealer::BettingDealer;

    void deal() override;
    void writeSync(Seat viewer, Packet& out) const override;

    /// How good two hole cards look with the cards laid on the table so far, from 0 to 1.
    static double handStrength(const BaseCardSuite& hole, std::span<const Card> board);

private:
    void onRoundOver() override;
    void onLastOneStanding(Seat winner) override;
    int compareHands(Seat a, Seat b) const override;
    /// No limit: a bet is at least the big blind, and a raise at least the largest before it in the round.
    int minimumRaise() const override;
    double strength(Seat seat) const override;
    void layCards();
    void showdown();
    void finish(const std::vector<Seat>& winners, const std::vector<Seat>& shown);
    BaseCardSuite handOf(Seat seat) const;

    std::map<Seat, BaseCardSuite> holes_;
    BaseCardSuite board_;
    int laid_ = 0;
    Seat firstSeat_ = kNoSeat;
};

}  // namespace pelvaro::standin

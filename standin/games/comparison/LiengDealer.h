#pragma once

#include "standin/games/comparison/BettingDealer.h"

namespace pelvaro::standin {

/// Deals Liêng: three cards each, an ante, and one betting round that the first seat opens.
class LiengDealer : public BettingDealer {
public:
    using BettingDealer::BettingDealer;

    void deal() override;
    void writeSync(Seat viewer, Packet& out) const override;

    /// How good three cards look, from 0 to 1.
    static double handStrength(const BaseCardSuite& cards);

private:
    void onRoundOver() override;
    void onLastOneStanding(Seat winner) override;
    int compareHands(Seat a, Seat b) const override;
    double strength(Seat seat) const override;
    void showdown();
    void finish(const std::vector<Seat>& winners, const std::vector<Seat>& shown);

    std::map<Seat, BaseCardSuite> hands_;
    Seat firstSeat_ = kNoSeat;
};

}  // namespace pelvaro::standin

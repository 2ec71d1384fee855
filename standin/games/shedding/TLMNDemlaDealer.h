#pragma once

#include "standin/games/shedding/ClimbingDealer.h"

namespace pelvaro::standin {

/// Deals TLMN đếm lá: Tiến lên until the first player is out, when every card that the others kept costs
/// them a stake.
class TLMNDemlaDealer : public ClimbingDealer {
public:
    explicit TLMNDemlaDealer(Table& table);

    void deal() override;
    void onLeave(Seat seat) override;
    void writeSync(Seat viewer, Packet& out) const override;

private:
    void onPlayed() override;
    void onPassed() override;
    /// A cut is paid at once, by the one whose set it beat.
    void payCut();
    void finish();
    void winAtOnce(Seat winner);

    int playersAtStart_ = 0;
};

}  // namespace pelvaro::standin

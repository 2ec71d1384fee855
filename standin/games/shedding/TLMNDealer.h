#pragma once

#include "standin/games/shedding/ClimbingDealer.h"

namespace pelvaro::standin {

/// Whether a dealt hand of Tiến lên wins at once: four 2s, six pairs, or every number from the 3 to the ace.
bool winsAtOnce(const BaseCardSuite& hand);

/// Deals Tiến lên miền Nam.
class TLMNDealer : public ClimbingDealer {
public:
    explicit TLMNDealer(Table& table);

    void deal() override;
    void onLeave(Seat seat) override;
    void writeSync(Seat viewer, Packet& out) const override;

private:
    void onPlayed() override;
    void onPassed() override;
    int holders() const;
    void endTurn();
    void payCut();
    void transfer(Seat payer, Seat receiver, int loss);
    void rank(Seat seat);
    void onFirstFinisher();
    void finish();
    void chargeLeftovers(Seat loser);
    void winAtOnce(Seat winner);

    int playersAtStart_ = 0;
    /// The stakes taken at the deal, less what the finishers have taken of them.
    int pot_ = 0;
    int nextRank_ = 0;
    std::map<Seat, int> ranks_;
    /// Their cards stay on their screens, though they are out of the hand.
    std::map<Seat, BaseCardSuite> coldHands_;
    /// Who finished with the set on the table.
    Seat finisher_ = kNoSeat;
};

}  // namespace pelvaro::standin

#pragma once

#include "standin/games/shedding/ClimbingDealer.h"

namespace pelvaro::standin {

/// Deals Sâm: the declaration after the deal, then the play until the first player is out, and the money.
class XamDealer : public ClimbingDealer {
public:
    explicit XamDealer(Table& table);

    void deal() override;
    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    GameStatus status(Seat viewer) const override;
    void writeSync(Seat viewer, Packet& out) const override;

private:
    void answer(Seat seat, bool declares);
    /// Whether a computer player dares to declare with this hand.
    bool wantsToDeclare(Seat seat) const;
    void startPlay();
    void onPlayed() override;
    void onPassed() override;
    void payCut();
    void finish();
    /// `payer`, when there is one, pays for every loser.
    void settleWin(Seat winner, Seat payer);

    bool declaring_ = false;
    std::set<Seat> answered_;
    Seat declarer_ = kNoSeat;
    /// Who let the one with a single card left through, by not playing his highest single: he pays for all,
    /// should that one go out.
    std::map<Seat, Seat> letThrough_;
};

}  // namespace pelvaro::standin

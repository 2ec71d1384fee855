#pragma once

#include <map>
#include <set>

#include "games/comparison/bacay/rules/BacayCardSuite.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

/// Deals Ba cây from the ace to the 9. The owner of the table banks it; every other player has a bet that
/// stays from one deal to the next. Once each has shown their three cards, all are settled with the owner.
class BacayDealer : public Dealer {
public:
    explicit BacayDealer(Table& table) : Dealer(table) {}

    void deal() override;
    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    GameStatus status(Seat viewer) const override;
    void writeSync(Seat viewer, Packet& out) const override;
    void onLoaded(Seat viewer) override;
    void onReady(Seat seat) override;

private:
    int betOf(Seat seat) const;
    /// The bet asked for, within what the table allows this seat.
    int allowedBet(Seat seat, int asked) const;
    void setBet(Seat seat, int amount);
    bool isHidden(Seat seat) const;
    void awaitComputers();
    void show(Seat seat);
    void settle();

    std::map<Seat, BacayCardSuite> hands_;
    std::set<Seat> shown_;
    /// Computer players about to show.
    std::set<Seat> awaited_;
    std::map<Seat, int> bets_;
};

}  // namespace pelvaro::standin

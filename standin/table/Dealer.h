#pragma once

#include <memory>

#include "core/net/wire/WireCards.h"
#include "standin/table/Table.h"

namespace pelvaro::standin {

/// Runs the hands of one game at one table: it deals, judges the players' moves, makes the moves of computer
/// players and of those whose time is up, and keeps the money. Everything else is the table's business.
class Dealer {
public:
    explicit Dealer(Table& table) : table_(table) {}
    Dealer(const Dealer&) = delete;
    Dealer& operator=(const Dealer&) = delete;
    virtual ~Dealer() = default;

    /// Starts a hand among `table_.readySeats()`; it lasts until the dealer calls `table_.finishHand`.
    virtual void deal() = 0;
    /// Sees every request of everybody at the table first, during a hand or not; false passes it on.
    virtual bool onRequest(Seat seat, Request request, BufferReader& in) = 0;
    /// A player of the running hand is about to go; the seat is still theirs during this call.
    virtual void onLeave(Seat seat) = 0;

    /// The status that a sync names during a hand.
    virtual GameStatus status(Seat /*viewer*/) const { return GameStatus::Playing; }
    /// What follows the status in a sync during a hand, as `viewer` may see it.
    virtual void writeSync(Seat viewer, Packet& out) const = 0;
    /// The same between hands.
    virtual void writeIdleSync(Seat /*viewer*/, Packet& /*out*/) const {}
    /// What the game adds to a player's record.
    virtual void writePlayer(Seat /*seat*/, Packet& /*out*/) const {}
    /// `viewer` has just been sent the table and its sync.
    virtual void onLoaded(Seat /*viewer*/) {}
    /// A seat is set for the next hand: it got ready, or continued after the last one.
    virtual void onReady(Seat /*seat*/) {}
    /// Whether going on after a hand readies the seat for the next; where it does not, a player says so.
    virtual bool readiesOnContinue() const { return true; }
    /// Whether a hand may start, once everybody is ready.
    virtual bool canDeal() const { return true; }

    /// How many stakes a player must have to sit down and to stay.
    virtual int stakesNeeded() const { return 5; }
    /// How many may watch beside the players.
    virtual int observerSeats() const { return 0; }

protected:
    Table& table_;
};

/// The dealer of the table's game, or null; the list is in games/Dealers.cpp.
std::unique_ptr<Dealer> makeDealer(Table& table);

}  // namespace pelvaro::standin

#pragma once

#include <map>
#include <set>
#include <span>

#include "games/comparison/maubinh/rules/MaubinhMoneyLogic.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

/// The arrangement that a computer player makes of 13 cards: an instant win when there is one, else the
/// strongest unfouled rows it finds.
MaubinhCardSuite arrangeMaubinh(const BaseCardSuite& cards);

/// What the dealers of both Mậu binh tables share: the hands, and the arrangements that the players send.
class MaubinhDealerBase : public Dealer {
public:
    using Dealer::Dealer;

protected:
    /// Shuffles and sends the hands.
    void dealHands();
    /// Whether `cards` are exactly the seat's 13 cards, in any order.
    bool isArrangementOf(Seat seat, const BaseCardSuite& cards) const;
    /// A computer player sends its arrangement after a human while of the 60 seconds that the screens give,
    /// which begin `dealSeconds` after the deal.
    void arrangeLater(Seat seat, double dealSeconds = 0);
    /// The seat's arrangement is accepted.
    virtual void accept(Seat seat) = 0;
    bool everybodyDone() const { return done_.size() == hands_.size(); }
    /// The others who still play, after `seat` has left.
    int othersThan(Seat seat) const {
        return static_cast<int>(hands_.size() - (hands_.contains(seat) ? 1 : 0));
    }

    std::map<Seat, MaubinhCardSuite> hands_;
    std::set<Seat> done_;
    /// The seats that have told the server any arrangement.
    std::set<Seat> arranged_;
};

/// Deals the older Mậu binh: each arrangement is answered with `MaubinhEvent::Discard`, and the last one with
/// the finish (or the instant win), which every screen reveals and settles by itself.
class MaubinhDealer : public MaubinhDealerBase {
public:
    using MaubinhDealerBase::MaubinhDealerBase;

    void deal() override;
    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    void writeSync(Seat viewer, Packet& out) const override;

private:
    void accept(Seat seat) override;
    void finish();
    void settleRows();
    void settleAutoWin(int kind);
    /// Moves the money of the payments, and tells the screens where it differs from what they show.
    void pay(std::span<const MaubinhPayment> payments, MaubinhCredit credit);
};

/// Deals the newer Mậu binh: 60 seconds to arrange after a 2-second deal, arrangements that may be taken
/// back, and one finish message that carries every amount.
class NewMaubinhDealer : public MaubinhDealerBase {
public:
    using MaubinhDealerBase::MaubinhDealerBase;

    void deal() override;
    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    void writeSync(Seat viewer, Packet& out) const override;

private:
    struct Outcome;

    void accept(Seat seat) override;
    void finish();
    int secondsLeft() const;
    void sendFinish(Seat viewer, const Outcome& outcome);

    std::int64_t dealtAt_ = 0;
};

}  // namespace pelvaro::standin

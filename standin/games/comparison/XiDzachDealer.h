#pragma once

#include <map>
#include <set>

#include "games/comparison/xidzach/rules/XiDzachCardSuite.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

/// Deals Xì Dzách. The owner of the table banks it. The turn goes round from the seat after the banker to
/// the banker, as the screens move it: each player draws or stands, and then the banker draws and shows the
/// players, which settles each with it.
class XiDzachDealer : public Dealer {
public:
    explicit XiDzachDealer(Table& table) : Dealer(table) {}

    void deal() override;
    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    void writeSync(Seat viewer, Packet& out) const override;

private:
    bool isPunter(Seat seat) const { return hands_.contains(seat) && seat != banker_; }
    bool canDraw(Seat seat) const;
    bool isDuTuoi() const;
    /// Opens the turn of the active seat; a player whose hand wins at once is paid and passes at once.
    void awaitTurn();
    void play();
    /// From the top of the deck, which a test may have stacked.
    Card takeCard();
    void draw();
    void stand();
    void xetbai(Seat seat);
    void xetTat();
    void winAtOnce(Seat seat);
    /// `winner` gets 95 % of the bet, `loser` pays it whole.
    void pay(Seat loser, Seat winner);
    /// The same for several winners at once.
    void payEach(Seat loser, const std::vector<Seat>& winners);
    /// Ends the hand once every player is settled.
    void finishIfSettled();

    std::vector<Card> deck_;
    std::size_t dealt_ = 0;
    std::map<Seat, XiDzachCardSuite> hands_;
    std::set<Seat> settled_;
    Seat banker_ = kNoSeat;
    Seat active_ = kNoSeat;
    /// The banker has shown its cards to somebody.
    bool bankerShown_ = false;
    std::int64_t turnStartedAt_ = 0;
};

}  // namespace pelvaro::standin

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/session/model/Card.h"
#include "core/session/model/Money.h"
#include "standin/Server.h"
#include "table/rules/Status.h"
#include "table/rules/TableCodes.h"

namespace pelvaro::standin {

class Dealer;
class Tables;

/// Somebody at a table.
struct Sitter {
    Account* account = nullptr;
    /// Null for a computer player.
    Client* client = nullptr;
    SeatStatus status = SeatStatus::NotReady;
    bool observer = false;
    /// Their screen has asked for the table; until then it is sent nothing.
    bool loaded = false;
    /// Their screen still shows the end of the last hand.
    bool showsResult = false;
    std::uint8_t syncCount = 0;
    int cashAtDeal = 0;
    /// What the hand has paid them, less what it has taken, so far: money that came from elsewhere meanwhile,
    /// such as a gold box, is none of it.
    std::int64_t handGain = 0;
    std::int64_t idleSince = 0;

    bool isComputer() const { return client == nullptr; }
    bool isReady() const { return isReadyStatus(status) && !observer; }
};

/// The money of the last hand, or of the running one.
struct HandLedger {
    /// The cash of each player of the hand when it was dealt, leavers included.
    std::vector<std::pair<const Account*, int>> cashAtDeal;
    /// The wins credited, before the house's fee, and how many there were.
    std::int64_t won = 0;
    int credits = 0;
    /// The house's fee on them.
    std::int64_t fees = 0;
    /// What was paid and went to nobody, such as what did not divide among winners.
    std::int64_t unpaid = 0;
};

/// How a table is found by the first person to join it.
struct TableSetup {
    int stake = 100;
    /// How many players it admits.
    int capacity = 4;
    std::string password;
    /// The computer players who are there already; the first of them owns the table.
    int computers = 0;
    /// More of them drop in between hands, until this many play.
    int fillTo = 4;
    /// Those already there are in the middle of a hand.
    bool running = false;
};

/// One table of any game: seats, owner, readiness, stake and the run of hands. It comes to life when a person
/// joins, and goes back to its setup when the last one has left.
class Table {
public:
    using Call = std::function<void()>;

    Table(Tables& tables, Server& server, GameId game, int room, int id, TableSetup setup);
    ~Table();

    // As the lobby lists it.

    GameId game() const { return game_; }
    int room() const { return room_; }
    int id() const { return id_; }
    int stake() const { return current_.stake; }
    int capacity() const { return current_.capacity; }
    const std::string& password() const { return current_.password; }
    int playerCount() const;
    bool isRunning() const { return isLive() ? playing_ : current_.running; }
    /// Whether a person is here.
    bool isLive() const { return dealer_ != nullptr; }
    /// For a table that nobody is at.
    void setUp(TableSetup setup) { current_ = setup_ = std::move(setup); }

    // The seats. A lookup takes any number.

    Sitter* at(Seat seat);
    const Sitter* at(Seat seat) const;
    Seat seatOf(const Account& account) const;
    Seat owner() const;
    /// In seat order.
    std::vector<Seat> seats() const;
    std::vector<Seat> readySeats() const;
    bool isReady(Seat seat) const { return at(seat) && at(seat)->isReady(); }
    /// The nearest ready seat after, or before, this one; this one when there is no other.
    Seat nextReady(Seat seat) const;
    Seat previousReady(Seat seat) const;

    // For dealers.

    Server& server() const { return server_; }
    bool isPlaying() const { return playing_; }
    int handsDealt() const { return handsDealt_; }
    /// 0 for a seat that is not in a hand.
    std::int64_t millisIntoHand(Seat seat) const {
        return playing_ && isReady(seat) ? server_.now() - dealtAt_ : 0;
    }
    int cash(Seat seat) const { return at(seat) ? at(seat)->account->money : 0; }
    void addCash(Seat seat, std::int64_t amount);
    /// Takes `amount`, or all the cash when that is less; returns what was taken.
    int payUpTo(Seat seat, int amount);
    /// What a leaver pays each of `others` when the penalty is `share` each: all of it, or an even part of
    /// their cash when that is less.
    int leaveShare(Seat leaver, int share, int others) const;
    /// Credits a win less the house's fee.
    void creditWin(Seat seat, int gross) { creditNet(seat, creditAfterFee(gross), gross); }
    /// `loser` pays each winner what he owes him, which the winner is credited less the fee. When his cash
    /// does not cover it all, the winners share what he has in proportion to what each was owed, and what
    /// does not divide stays unpaid. Returns what he paid.
    int payEach(Seat loser, const std::map<Seat, int>& owed);
    /// Credits a win of which the game's rules have taken the house's fee already.
    void creditNet(Seat seat, int net, int gross);
    /// The screens showed `shownCash` for the seat at the end of a hand, where a loser could not pay all
    /// that the rules count: they are told what it really has.
    void correctShownCash(Seat seat, int shownCash);
    /// Money that was paid and that nobody receives, such as what does not divide among winners.
    void keepBack(int amount) { ledger_.unpaid += amount; }
    void send(Seat seat, const Packet& packet);
    void broadcast(const Packet& packet, Seat except = kNoSeat);
    /// Runs `move` for `seat`: after a human-like pause for a computer player, and for a person when their
    /// `seconds` are up. It replaces what was awaited of that seat, and ends with the hand.
    void await(Seat seat, Call move, double seconds = kTurnSeconds);
    void stopAwaiting(Seat seat);
    /// Runs `call` later, unless the hand has ended, or the next has begun, by then.
    void after(double seconds, Call call);
    /// The 52 cards, shuffled.
    std::vector<Card> shuffledDeck();
    /// The dealer has sent the last event of the hand; the screens need `secondsToShow` for it.
    void finishHand(double secondsToShow = 0);
    /// Between hands: a player stands up to watch, or sits down to play. The dealer tells the screens.
    void setObserver(Seat seat, bool observer);

    // Coming and going.

    /// What `account` must have to play here.
    bool admits(const Account& account) const;
    bool hasRoom() const;
    /// False when there is no room, or no dealer for the game.
    bool join(Client& client);
    /// `computer` takes a seat, if there is one; without a name, any that is free does.
    Seat addComputer(Account* computer = nullptr);
    /// `farewell` goes to the one who leaves.
    void remove(Seat seat, const Packet& farewell = Packet(Event::LeaveTableSuccess));

    // What the players ask.

    bool offerToDealer(Seat seat, BufferReader& in);
    /// Sends the whole table.
    void load(Seat seat);
    void checkSync(Seat seat, std::uint8_t count);
    void ready(Seat seat);
    void continueAfterHand(Seat seat);
    void start(Seat seat);
    void change(Seat seat, int stake, int capacity, const std::string& password);

    // For tests.

    /// While paused, nothing happens at the table unless a person makes it.
    void setPaused(bool paused) { paused_ = paused; }
    /// The next shuffle starts with these cards.
    void stackDeck(std::vector<Card> top) { stacked_ = std::move(top); }
    Dealer* dealer() const { return dealer_.get(); }
    const HandLedger& ledger() const { return ledger_; }

private:
    bool wake();
    void sleep();
    Seat seat(Account& account, Client* client);
    Seat freeSeat() const;
    Seat anyComputer() const;
    void appointOwner();
    void setStatus(Seat seat, SeatStatus status);
    void writePlayer(Seat seat, const Sitter& viewer, Packet& out) const;
    bool isEverybodyReady() const;
    void deal();
    /// Whatever happens by itself between hands, one thing a beat.
    void beat();
    void schedule(double seconds, std::function<bool()> stillWanted, Call call);

    Tables& tables_;
    Server& server_;
    GameId game_;
    int room_;
    int id_;
    TableSetup setup_;
    TableSetup current_;
    std::unique_ptr<Dealer> dealer_;
    std::map<Seat, Sitter> sitters_;
    std::vector<Card> stacked_;
    bool playing_ = false;
    bool paused_ = false;
    int handsDealt_ = 0;
    /// Grows whenever a hand begins or ends, which outdates every waiting call.
    int phase_ = 0;
    std::map<Seat, int> awaitSerials_;
    HandLedger ledger_;
    std::int64_t dealtAt_ = 0;
    std::int64_t quietUntil_ = 0;
    TimerId nextBeat_;
};

}  // namespace pelvaro::standin

/*
 * Seats people and computer players at one table, moves their money and drives the cycle of hands.
 * join() wakes a sleeping table, which gets it a dealer to play the game, and remove() sends it
 * back to sleep once no person is left. Between hands beat() ticks and does what is due; deal()
 * opens a hand and passes control to the dealer, who closes it through finishHand(). Delayed calls
 * remember the phase_ they were made in, and deal(), finishHand() and sleep() raise it, so a call
 * left over from an earlier hand does nothing.
 */
#include "standin/table/Table.h"

#include <algorithm>
#include <utility>

#include "core/session/model/Money.h"
#include "standin/table/Dealer.h"
#include "standin/table/Records.h"
#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

// Also how often a call that falls due while the table is paused tries again.
constexpr double kBeatSeconds = 0.7;
/// A screen starts its clock later than the server, after an animation or two.
constexpr double kGraceSeconds = 2;
// After a hand, beat() leaves the table alone for this long, on top of the time the dealer asks
// for.
constexpr std::int64_t kResultMillis = 3'000;
// Between hands, a person who is disconnected or holds up the next deal is removed once idle for
// longer than this.
constexpr std::int64_t kLongestIdleMillis = 100'000;
/// A computer player who runs low is staked anew, this many times over.
constexpr int kComputerStakes = 200;

}  // namespace

// setup is copied into setup_ before it is moved into current_. That relies on setup_ being
// declared first in the class, since members are initialised in order of declaration.
Table::Table(Tables& tables, Server& server, GameId game, int room, int id, TableSetup setup)
    : tables_(tables),
      server_(server),
      game_(game),
      room_(room),
      id_(id),
      setup_(setup),
      current_(std::move(setup)) {}

// Defined here because the header only forward-declares Dealer, and unique_ptr needs the complete
// type to delete it.
Table::~Table() = default;

// Observers hold a seat but do not count. A sleeping table has no sitters, so it reports the
// computer players its setup promises.
int Table::playerCount() const {
    if (!isLive()) return current_.computers;
    return static_cast<int>(
        std::ranges::count_if(sitters_, [](const auto& entry) { return !entry.second.observer; }));
}

const Sitter* Table::at(Seat seat) const {
    const auto found = sitters_.find(seat);
    return found == sitters_.end() ? nullptr : &found->second;
}

Sitter* Table::at(Seat seat) {
    return const_cast<Sitter*>(std::as_const(*this).at(seat));
}

Seat Table::seatOf(const Account& account) const {
    for (const auto& [seat, sitter] : sitters_)
        if (sitter.account == &account) return seat;
    return kNoSeat;
}

Seat Table::owner() const {
    for (const auto& [seat, sitter] : sitters_)
        if (sitter.status == SeatStatus::Owner) return seat;
    return kNoSeat;
}

std::vector<Seat> Table::seats() const {
    std::vector<Seat> all;
    for (const auto& entry : sitters_) all.push_back(entry.first);
    return all;
}

std::vector<Seat> Table::readySeats() const {
    std::vector<Seat> ready = seats();
    std::erase_if(ready, [this](Seat seat) { return !isReady(seat); });
    return ready;
}

// Relies on the seats being in ascending order, as the map gives them. With 0, 2 and 3 ready, seat
// 1 leads to 2, and seat 3 wraps round to 0. The seat asked about need not be ready itself.
Seat Table::nextReady(Seat seat) const {
    const std::vector<Seat> ready = readySeats();
    const auto next = std::ranges::upper_bound(ready, seat);
    return ready.empty() ? seat : next == ready.end() ? ready.front() : *next;
}

// lower_bound finds the seat itself or the first one above it, so the one before that is the
// answer. With 0, 2 and 3 ready, seats 1 and 2 both lead to 0, and seat 0 wraps round to 3.
Seat Table::previousReady(Seat seat) const {
    const std::vector<Seat> ready = readySeats();
    const auto same = std::ranges::lower_bound(ready, seat);
    return ready.empty() ? seat : same == ready.begin() ? ready.back() : *(same - 1);
}

void Table::addCash(Seat seat, std::int64_t amount) {
    Sitter* sitter = at(seat);
    if (!sitter) return;
    const int before = sitter->account->money;
    sitter->account->addMoney(amount);
    // The gain is read back from the account rather than taken from amount, so it matches what the
    // money really changed by.
    sitter->handGain += sitter->account->money - before;
}

int Table::payUpTo(Seat seat, int amount) {
    const int paid = std::min(amount, cash(seat));
    addCash(seat, -paid);
    return paid;
}

// With a share of 100 and three others, cash of 200 gives 66 each, while cash of 1,000 would give
// 333 and is held to 100. Without others the division is skipped.
int Table::leaveShare(Seat leaver, int share, int others) const {
    return others <= 0 ? share : std::clamp(cash(leaver) / others, 0, share);
}

void Table::creditNet(Seat seat, int net, int gross) {
    addCash(seat, net);
    ledger_.won += gross;
    ledger_.fees += gross - net;
    ++ledger_.credits;
}

// Sums in 64 bits, because several debts together can exceed an int. If 100 is owed to each of
// three winners and the loser has 200, each share is 200 * 100 / 300 = 66, and the remaining 2 go
// to keepBack().
int Table::payEach(Seat loser, const std::map<Seat, int>& owed) {
    std::int64_t total = 0;
    for (const auto& entry : owed) total += std::max(entry.second, 0);
    const int paid = payUpTo(loser, clampMoney(total));
    int unpaid = paid;
    for (const auto& [winner, amount] : owed) {
        const int share =
            paid == total ? amount : clampMoney(std::int64_t{paid} * std::max(amount, 0) / total);
        creditWin(winner, share);
        unpaid -= share;
    }
    keepBack(unpaid);
    return paid;
}

// Screens are sent the difference, not the balance: 120 shown against 200 in cash sends 80. A
// negative shown amount is taken as 0.
void Table::correctShownCash(Seat seat, int shownCash) {
    const Sitter* sitter = at(seat);
    if (sitter && std::max(shownCash, 0) != cash(seat))
        broadcast(
            Packet(Event::PlayerMoneyChanged, sitter->account->name, cash(seat) - std::max(shownCash, 0)));
}

void Table::send(Seat seat, const Packet& packet) {
    Sitter* sitter = at(seat);
    // A computer player has no client to send to, so its loaded flag has to stay false.
    if (!sitter || !sitter->loaded) return;
    // Counted even without a connection: that is how a returning screen is found to have missed something.
    if (Events::isSynchEvent(packet.getType())) ++sitter->syncCount;
    sitter->client->send(packet);
}

void Table::broadcast(const Packet& packet, Seat except) {
    for (const Seat seat : seats())
        if (seat != except) send(seat, packet);
}

// The timer is not cancelled when its call becomes outdated; stillWanted is asked when the time is
// up and the call is dropped if it says no. On a paused table the call is put off beat by beat
// with the same condition, so it can still become outdated while it waits.
void Table::schedule(double seconds, std::function<bool()> stillWanted, Call call) {
    server_.after(seconds, [this, stillWanted = std::move(stillWanted), call = std::move(call)] {
        if (stillWanted()) paused_ ? schedule(kBeatSeconds, stillWanted, call) : call();
    });
}

// The phase is captured now and compared later, so a dealer must call this after the hand has
// begun for it to belong to that hand.
void Table::after(double seconds, Call call) {
    schedule(
        seconds, [this, phase = phase_] { return phase == phase_; }, std::move(call));
}

void Table::await(Seat seat, Call move, double seconds) {
    if (!at(seat)) return;
    const double wait =
        at(seat)->isComputer() ? server_.between(900, 2200) / 1000.0 : seconds + kGraceSeconds;
    // If the seat's serial was 4, this call holds 5, and a later await() or stopAwaiting() makes
    // it 6 and so outdates this one. The serials are kept when a sitter leaves, so a call meant
    // for him cannot act for the next person in that seat.
    const auto stillWanted = [this, seat, phase = phase_, serial = ++awaitSerials_[seat]] {
        return phase == phase_ && serial == awaitSerials_[seat];
    };
    schedule(wait, stillWanted, std::move(move));
}

void Table::stopAwaiting(Seat seat) {
    ++awaitSerials_[seat];
}

// Stacked cards stay in front in their given order and are used up by this one deck. The loops add
// the cards not yet there, and only those are shuffled: three stacked cards are followed by 49 in
// random order.
std::vector<Card> Table::shuffledDeck() {
    std::vector<Card> deck = std::exchange(stacked_, {});
    const auto given = std::ssize(deck);
    for (int number = Card::kAce; number <= Card::kKing; ++number) {
        for (int suit = 0; suit < Card::kSuitCount; ++suit) {
            const Card card = Card::create(number, suit);
            if (std::ranges::find(deck, card) == deck.end()) deck.push_back(card);
        }
    }
    std::shuffle(deck.begin() + given, deck.end(), server_.random());
    return deck;
}

// Coming and going.

bool Table::admits(const Account& account) const {
    constexpr int kUsualStakes = 5;
    // A sleeping table has no dealer to ask, so it assumes the usual number of stakes; once awake,
    // the dealer's own number decides.
    return account.money >= multiplyMoney(stake(), dealer_ ? dealer_->stakesNeeded() : kUsualStakes);
}

bool Table::hasRoom() const {
    // Between hands a computer player gives way, so that friends can share a table.
    if (playerCount() < capacity() || (isLive() && !playing_ && anyComputer() != kNoSeat)) return true;
    // A full table of such a game can still take somebody, whom seat() makes an observer. isLive()
    // has to be asked first, because freeSeat() uses the dealer.
    return isGameCo(game_) && (!isLive() || freeSeat() != kNoSeat);
}

// Searches from the highest seat down, so the computer player in the lowest seat is the last to
// go.
Seat Table::anyComputer() const {
    const auto last = std::find_if(sitters_.rbegin(), sitters_.rend(),
                                   [](const auto& entry) { return entry.second.isComputer(); });
    return last == sitters_.rend() ? kNoSeat : last->first;
}

Seat Table::freeSeat() const {
    for (Seat seat = 0; seat < getNumberOfSeats(game_) + dealer_->observerSeats(); ++seat)
        if (!at(seat)) return seat;
    return kNoSeat;
}

// Runs before the person who woke the table is seated, so the first computer player becomes the
// owner, and a table set up as running is already in a hand when the person arrives. ready()
// ignores the missing seat that addComputer() returns when nobody could be added.
bool Table::wake() {
    dealer_ = tables_.dealerFor(*this);
    if (!dealer_) return false;
    for (int count = 0; count < current_.computers; ++count) ready(addComputer());
    if (current_.running && isEverybodyReady()) deal();
    nextBeat_ = server_.after(kBeatSeconds, [this] { beat(); });
    return true;
}

// Raising phase_ outdates the calls still waiting, and clearing playing_ drops the hand without
// counting it. Moving the dealer out makes isLive() false at once, while the object itself
// survives until the delayed call has run.
void Table::sleep() {
    server_.cancel(nextBeat_);
    ++phase_;
    playing_ = false;
    sitters_.clear();
    current_ = setup_;
    // A dealer may be the one who sent the last person away, and still be at work.
    server_.after(0, [retired = std::shared_ptr<Dealer>(std::move(dealer_))] {});
}

bool Table::join(Client& client) {
    // Remembered because wake() changes the answer, and a table woken only for this join must go
    // back to sleep if seating fails.
    const bool wasLive = isLive();
    if (!hasRoom() || (!wasLive && !wake())) return false;
    if (wasLive && playerCount() >= capacity() && !playing_) remove(anyComputer());
    if (seat(client.account(), &client) == kNoSeat) {
        if (!wasLive) sleep();
        return false;
    }
    client.screen = Screen::Table;
    client.game = game_;
    client.room = room_;
    client.table = id_;
    client.send(Packet(Event::JoinTableSuccess).bytes(game_, room_, id_));
    return true;
}

Seat Table::addComputer(Account* computer) {
    if (!computer) computer = tables_.idleComputer();
    if (!computer || playerCount() >= capacity()) return kNoSeat;
    // Only ever raises the money: at a stake of 100, a computer player with less than 20,000 is
    // brought up to that.
    computer->money = std::max(computer->money, multiplyMoney(stake(), kComputerStakes));
    return seat(*computer, nullptr);
}

Seat Table::seat(Account& account, Client* client) {
    const Seat seat = freeSeat();
    if (seat == kNoSeat) return kNoSeat;
    // In a running hand a newcomer watches if the game has observer seats; otherwise he is seated
    // as a player who is not ready.
    const bool observer = playerCount() >= capacity() || (playing_ && dealer_->observerSeats() > 0);
    const bool owns = owner() == kNoSeat && !playing_ && !observer;
    sitters_[seat] = {.account = &account,
                      .client = client,
                      .status = owns ? SeatStatus::Owner : SeatStatus::NotReady,
                      .observer = observer,
                      .idleSince = server_.now()};
    // The packet is built anew for each viewer, since it says whether that viewer and the newcomer
    // are friends. The newcomer is in the map already, as writePlayer() looks him up there.
    for (const auto& [other, viewer] : sitters_) {
        Packet joined(Event::PlayerJoined);
        writePlayer(seat, viewer, joined);
        send(other, joined);
    }
    tables_.announce(*this);
    return seat;
}

void Table::remove(Seat seat, const Packet& farewell) {
    Sitter* sitter = at(seat);
    if (!sitter) return;
    stopAwaiting(seat);
    // The leaver still hears what leaving costs him, so that his screens know the money he leaves with.
    if (playing_ && sitter->isReady()) dealer_->onLeave(seat);
    // From here on broadcasts pass the leaver by, so the farewell goes straight to his client.
    sitter->loaded = false;
    if (Client* client = sitter->client) {
        client->screen = Screen::Lobby;
        client->table.reset();
        client->send(farewell);
    }
    sitters_.erase(seat);
    broadcast(Packet(Event::PlayerLeft).byte(seat));
    appointOwner();
    if (std::ranges::all_of(sitters_, [](const auto& entry) { return entry.second.isComputer(); })) sleep();
    tables_.announce(*this);
}

// Screens count an owner as a player of the hand, so somebody who only waits gets the table after it.
void Table::appointOwner() {
    if (owner() != kNoSeat) return;
    std::vector<Seat> heirs = playing_ ? readySeats() : seats();
    std::erase_if(heirs, [this](Seat seat) { return at(seat)->observer; });
    // The table may stay without an owner for now; beat() tries again between hands.
    if (heirs.empty()) return;
    setStatus(heirs.front(), SeatStatus::Owner);
    send(heirs.front(), Packet(Event::BecameTableOwner).byte(capacity()).string(password()));
}

// Screens hear only of a real change, but the idle time starts afresh either way.
void Table::setStatus(Seat seat, SeatStatus status) {
    if (std::exchange(at(seat)->status, status) != status)
        broadcast(Packet(Event::PlayerStatus).bytes(seat, status));
    at(seat)->idleSince = server_.now();
}

// An owner who stands up loses the ownership through NotReady, and the observer flag, set
// beforehand, keeps appointOwner() from giving it back to him.
void Table::setObserver(Seat seat, bool observer) {
    at(seat)->observer = observer;
    at(seat)->idleSince = server_.now();
    if (observer) setStatus(seat, SeatStatus::NotReady);
    appointOwner();
    tables_.announce(*this);
}

// What the players ask.

bool Table::offerToDealer(Seat seat, BufferReader& in) {
    return dealer_->onRequest(seat, Request{in.getEventType()}, in);
}

void Table::writePlayer(Seat seat, const Sitter& viewer, Packet& out) const {
    const Account& account = *at(seat)->account;
    out.string(account.name)
        .bytes(seat, at(seat)->status)
        .int32(account.money)
        .byte(account.avatar)
        .int32(account.level);
    out.byte(areFriends(*viewer.account, account));
    dealer_->writePlayer(seat, out);
}

// loaded has to be set first, or send() would drop everything that follows. The order is players,
// state of the hand, then the reset of the count.
void Table::load(Seat seat) {
    Sitter& viewer = *at(seat);
    viewer.loaded = true;
    viewer.showsResult = false;

    Packet info(Event::TableInfo, stake());
    for (const Seat each : seats()) writePlayer(each, viewer, info);
    send(seat, info);

    Packet sync(Event::TableSync, playing_ ? dealer_->status(seat) : GameStatus::Waiting);
    playing_ ? dealer_->writeSync(seat, sync) : dealer_->writeIdleSync(seat, sync);
    send(seat, sync);

    // Cleared after the sync, so that events sent before it do not count towards the next
    // comparison.
    viewer.syncCount = 0;
    send(seat, Packet(Event::SyncReset));
    send(seat, Packet(Event::BetMoneyOptions).byte(kBetOptionCount).put(stakesOf(getRoomTypeById(room_))));
    if (seat == owner()) send(seat, Packet(Event::BecameTableOwner).byte(capacity()).string(password()));
    dealer_->onLoaded(seat);
}

// Both counts are a single byte, so syncCount goes from 255 back to 0. Any difference makes the
// screen load the whole table again.
void Table::checkSync(Seat seat, std::uint8_t count) {
    count == at(seat)->syncCount ? send(seat, Packet(Event::SyncMatched)) : load(seat);
}

void Table::ready(Seat seat) {
    Sitter* sitter = at(seat);
    if (!sitter || playing_ || sitter->observer) return;
    if (!admits(*sitter->account)) return send(seat, Packet(Event::GeneralError, TableError::NotEnoughMoney));
    // The owner keeps his status, because owner() finds him by it; Ready would leave the table
    // without one.
    if (seat != owner()) setStatus(seat, SeatStatus::Ready);
    dealer_->onReady(seat);
}

// Ignored once the next hand has begun. A player who can no longer afford the table is removed
// here, while an observer may stay whatever he has.
void Table::continueAfterHand(Seat seat) {
    if (playing_) return;
    if (!at(seat)->observer && !admits(*at(seat)->account))
        return remove(seat, Packet(Event::Kicked, LeaveReason::NoMoney));
    at(seat)->showsResult = false;
    send(seat, Packet(Event::ContinueGame));
    if (dealer_->readiesOnContinue() || at(seat)->isComputer()) return ready(seat);
    if (seat != owner() && !at(seat)->observer) setStatus(seat, SeatStatus::NotReady);
}

// Observers are missing from both counts, so they do not hold up a deal.
bool Table::isEverybodyReady() const {
    return playerCount() >= 2 && std::ssize(readySeats()) == playerCount() && dealer_->canDeal();
}

void Table::start(Seat seat) {
    if (seat != owner() || playing_) return;
    // A computer player who can no longer afford the table goes before the deal, not after it.
    for (const Seat each : seats())
        if (at(each)->isComputer() && !admits(*at(each)->account)) remove(each);
    // Asked after the removals, which may have left fewer than two players.
    if (isEverybodyReady()) deal();
}

// Checks the stake before changing anything, so a refusal leaves capacity and password as they
// were too. The first and last of the room's stakes serve as its limits.
void Table::change(Seat seat, int stake, int capacity, const std::string& password) {
    if (seat != owner() || playing_) return;
    const auto stakes = stakesOf(getRoomTypeById(room_));
    const auto refuse = [&](StakeRefusal why, int limit) {
        send(seat, Packet(Event::SetupTableFailure, why, limit));
    };
    // With 1,200 in cash and a game that needs 5 stakes, the highest stake the owner can set is
    // 240.
    const int affordable = cash(seat) / dealer_->stakesNeeded();
    if (stake < stakes.front()) return refuse(StakeRefusal::BelowRoomMinimum, stakes.front());
    if (stake > stakes.back()) return refuse(StakeRefusal::AboveRoomMaximum, stakes.back());
    if (stake > affordable) return refuse(StakeRefusal::AboveOwnMeans, affordable);

    current_.capacity = std::clamp(capacity, 2, seatsOf(game_, room_));
    current_.password = password;
    while (playerCount() > current_.capacity && anyComputer() != kNoSeat) remove(anyComputer());
    // A new stake takes back the readiness of the others, who agreed to the old one. The owner
    // keeps his status.
    if (std::exchange(current_.stake, stake) != stake) {
        for (const Seat other : seats())
            if (other != seat) setStatus(other, SeatStatus::NotReady);
        broadcast(Packet(Event::BetMoneyChanged, stake));
    }
    tables_.announce(*this);
}

// The run of hands.

void Table::deal() {
    ledger_ = {};
    for (auto& [seat, sitter] : sitters_) {
        // A screen takes a deal only once it has put the last hand away.
        if (std::exchange(sitter.showsResult, false)) send(seat, Packet(Event::ContinueGame));
        sitter.cashAtDeal = sitter.account->money;
        sitter.handGain = 0;
        if (sitter.isReady()) ledger_.cashAtDeal.emplace_back(sitter.account, sitter.cashAtDeal);
    }
    // The dealer comes last: calls he schedules while dealing capture phase_, and would be
    // outdated at once if it were raised after them.
    playing_ = true;
    ++phase_;
    ++handsDealt_;
    dealtAt_ = server_.now();
    tables_.announce(*this);
    dealer_->deal();
}

// A second call for the same hand does nothing, so no hand is counted twice.
void Table::finishHand(double secondsToShow) {
    if (!std::exchange(playing_, false)) return;
    ++phase_;
    // If the dealer asks for 2.5 seconds, the table stays quiet for 3,000 + 2,500 = 5,500 ms. Idle
    // time is counted from the end of that, not from the end of the hand.
    quietUntil_ = server_.now() + kResultMillis + static_cast<std::int64_t>(secondsToShow * 1000);
    for (auto& [seat, sitter] : sitters_) {
        sitter.showsResult = sitter.loaded;
        sitter.idleSince = quietUntil_;
        if (!sitter.isReady()) continue;
        // The sign of handGain makes this a win, a loss or a draw. Those who left during the hand
        // are no longer among the sitters and are not counted here.
        countHand(*sitter.account, game_, sitter.handGain, server_.now());
        sitter.account->numbers[kMillisPlayed] += server_.now() - dealtAt_;
    }
    tables_.announce(*this);
}

void Table::beat() {
    // The next beat is set before anything else, so the early returns below do not stop the beats,
    // and so that sleep(), reached through remove(), cancels the one that is pending.
    nextBeat_ = server_.after(kBeatSeconds, [this] { beat(); });
    if (playing_ || paused_ || server_.now() < quietUntil_) return;
    appointOwner();
    bool waitingForSomebody = false;
    // Removing or readying somebody can change the map being walked, so the beat ends right after
    // it and the next one goes on from there.
    for (auto& [seat, sitter] : sitters_) {
        if (sitter.isComputer()) {
            if (!admits(*sitter.account)) return remove(seat);
            if (!sitter.isReady()) return ready(seat);
        } else if (!sitter.client->isConnected() ||
                   (!sitter.observer && (!sitter.loaded || sitter.showsResult || !sitter.isReady()))) {
            if (server_.now() - sitter.idleSince > kLongestIdleMillis)
                return remove(seat, Packet(Event::TimeoutLeave));
            waitingForSomebody = true;
        }
    }
    // The new computer player is made ready by the following beat. With fillTo 4 and a capacity of
    // 3, filling stops at 3.
    if (playerCount() < std::min(current_.fillTo, capacity()) && addComputer() != kNoSeat) return;
    // Only a computer owner deals by itself, and not while a person is still being waited for; a
    // person who owns the table has to ask for the start.
    if (!waitingForSomebody && owner() != kNoSeat && at(owner())->isComputer()) start(owner());
}

}  // namespace pelvaro::standin

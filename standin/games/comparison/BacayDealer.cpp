/*
 * Runs a deal in which each ready player's three cards are compared with those of the table's
 * owner. deal() fixes the bets, hands out the cards and starts the waits; requests, timers and
 * departures then all lead to show(), which turns up one hand. While a ready seat is still hidden,
 * show() passes to awaitComputers(); the last hand to be shown brings on settle() and the end of
 * the hand. The maps of hands, shown seats and bets carry the state between these steps.
 */
#include "standin/games/comparison/BacayDealer.h"

#include <map>

#include "games/comparison/bacay/rules/BacayEvent.h"
#include "games/comparison/bacay/rules/BacayMoneyLogic.h"

namespace pelvaro::standin {
namespace {

using Money = BacayMoneyLogic;

/// The screens fly the pots for so long.
constexpr double kPotSeconds = 1;
/// A computer player turns its cards over this long into the deal, in milliseconds, unless every person has
/// shown theirs before.
constexpr int kEarliestRevealMillis = 4'000;
constexpr int kLatestRevealMillis = 12'000;

}  // namespace

int BacayDealer::betOf(Seat seat) const {
    const auto bet = bets_.find(seat);
    return bet == bets_.end() ? table_.stake() : bet->second;
}

// With a stake of 100 and a largest bet of 500, 50 becomes 100 and 700 becomes 500. The largest
// bet must not be below the stake, as std::clamp requires ordered bounds. Without an owner, -1
// stands in for the owner's cash.
int BacayDealer::allowedBet(Seat seat, int asked) const {
    const Seat owner = table_.owner();
    const int largest =
        Money::largestBet(table_.stake(), table_.cash(seat), owner == kNoSeat ? -1 : table_.cash(owner));
    return std::clamp(asked, table_.stake(), largest);
}

void BacayDealer::setBet(Seat seat, int amount) {
    bets_[seat] = amount;
    table_.broadcast(Packet(BacayEvent::SetPlayerBet).byte(seat).int32(amount));
}

// A draw of 3 at a stake of 100 asks for 300, which allowedBet() may still lower. The owner banks
// and so has no bet.
void BacayDealer::onReady(Seat seat) {
    if (!table_.at(seat)->isComputer() || seat == table_.owner()) return;
    setBet(seat, allowedBet(seat, table_.stake() * table_.server().between(1, Money::kMostTableBets)));
}

void BacayDealer::onLoaded(Seat viewer) {
    for (const Seat seat : table_.seats())
        if (seat != table_.owner())
            table_.send(viewer, Packet(BacayEvent::SetPlayerBet).byte(seat).int32(betOf(seat)));
}

void BacayDealer::deal() {
    std::vector<Card> deck = table_.shuffledDeck();
    std::erase_if(deck, [](const Card& card) { return card.number > BacayCardSuite::kHighestNumber; });
    // A seat left over in shown_ would count as shown at once, and one left in awaited_ would be
    // passed over by awaitComputers().
    hands_.clear();
    shown_.clear();
    awaited_.clear();
    std::size_t dealt = 0;
    for (const Seat seat : table_.readySeats()) {
        // Every screen learns the bets of the deal before it, whatever it missed between deals.
        if (seat != table_.owner()) setBet(seat, allowedBet(seat, betOf(seat)));
        hands_[seat] = BacayCardSuite({deck[dealt], deck[dealt + 1], deck[dealt + 2]});
        dealt += BacayCardSuite::kHandSize;
    }
    for (const auto& [seat, hand] : hands_) {
        table_.send(seat, Packet(BacayEvent::Deal).cards(hand));
        if (!table_.at(seat)->isComputer()) {
            table_.await(seat, [this, to = seat] { show(to); });
        } else if (seat != table_.owner()) {
            // A draw of 7500 gives 7.5 seconds. A computer banker gets no timer here and waits for
            // awaitComputers().
            const double seconds =
                table_.server().between(kEarliestRevealMillis, kLatestRevealMillis) / 1000.0;
            // By the time this runs the seat may have shown already or left, and show() needs a
            // hand that is still there.
            table_.after(seconds, [this, to = seat] {
                if (isHidden(to)) show(to);
            });
        }
    }
}

bool BacayDealer::isHidden(Seat seat) const {
    return hands_.contains(seat) && !shown_.contains(seat);
}

// Computer players turn their cards over once the people have, and a computer banker last of all.
void BacayDealer::awaitComputers() {
    const Seat owner = table_.owner();
    bool peopleHaveShown = true;
    bool playersHaveShown = true;
    for (const auto& entry : hands_) {
        const Seat seat = entry.first;
        if (!isHidden(seat)) continue;
        if (!table_.at(seat)->isComputer()) peopleHaveShown = false;
        if (seat != owner) playersHaveShown = false;
    }
    for (const auto& entry : hands_) {
        const Seat seat = entry.first;
        if (!isHidden(seat) || !table_.at(seat)->isComputer() || awaited_.contains(seat)) continue;
        // With one person and two computer players against a computer banker, the person's show
        // releases the two, and the banker follows only after both have shown.
        if (seat == owner ? !playersHaveShown : !peopleHaveShown) continue;
        awaited_.insert(seat);
        table_.await(seat, [this, seat] { show(seat); });
    }
}

bool BacayDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    switch (request) {
        case Request::Discard:
            // A repeated or late request counts as handled but changes nothing, so no hand is
            // shown twice.
            if (table_.isPlaying() && hands_.contains(seat) && !shown_.contains(seat)) show(seat);
            return true;
        case Request::BetBacay: {
            const int asked = in.readInt32();
            if (!in.hasOverrun() && seat != table_.owner()) setBet(seat, allowedBet(seat, asked));
            return true;
        }
        default: return false;
    }
}

// The seat must hold a hand, or hands_.at() throws.
void BacayDealer::show(Seat seat) {
    table_.stopAwaiting(seat);
    shown_.insert(seat);
    table_.send(seat, Packet(BacayEvent::MyDiscard));
    table_.broadcast(Packet(BacayEvent::Discard).byte(seat).cards(hands_.at(seat)), seat);
    for (const Seat player : table_.readySeats())
        if (!shown_.contains(player)) return awaitComputers();
    settle();
    table_.finishHand(kPotSeconds);
}

void BacayDealer::settle() {
    const Seat owner = table_.owner();
    if (owner == kNoSeat || !hands_.contains(owner)) return;
    std::vector<Seat> players;
    std::vector<Money::Stake> stakes;
    for (const Seat seat : table_.readySeats()) {
        if (seat == owner || !hands_.contains(seat)) continue;
        players.push_back(seat);
        // The player has to beat the owner outright: when biggerThan() is false, the bet is lost.
        stakes.push_back({betOf(seat), hands_.at(seat).biggerThan(hands_.at(owner))});
    }
    // Worked out before any money moves, since it depends on the owner's cash at this point.
    const auto settlement = Money::settle(stakes, table_.cash(owner));
    std::map<Seat, int> owed;
    std::map<Seat, int> shownCash;
    for (std::size_t i = 0; i < players.size(); ++i) {
        shownCash[players[i]] = addMoney(table_.cash(players[i]), settlement.players[i]);
        if (stakes[i].beatsOwner) {
            owed[players[i]] = stakes[i].bet;
        } else {
            // Losers pay in this loop, before payEach(): if one loses 300 and another wins 200,
            // the owner has the 300 in hand when the 200 falls due.
            table_.addCash(players[i], negateMoney(stakes[i].bet));
            table_.creditWin(owner, stakes[i].bet);
        }
    }
    // He pays the winners from what he had and what he has just won; the screens show them paid in full.
    table_.payEach(owner, owed);
    for (const auto& [seat, cash] : shownCash) table_.correctShownCash(seat, cash);
}

void BacayDealer::onLeave(Seat seat) {
    // What the leaver holds is shown for them, so that the deal can be settled.
    if (hands_.contains(seat) && !shown_.contains(seat)) show(seat);
    // Only after show(), which may go on to settle() and read both entries; without the stored
    // bet, betOf() would fall back to the stake.
    hands_.erase(seat);
    bets_.erase(seat);
}

GameStatus BacayDealer::status(Seat viewer) const {
    return shown_.contains(viewer) ? GameStatus::Betting : GameStatus::Playing;
}

// Cards follow only a set flag or the viewer's own seat, so a reader must apply the same test to
// know where the next entry begins.
void BacayDealer::writeSync(Seat viewer, Packet& out) const {
    for (const auto& [seat, hand] : hands_) {
        const bool shown = shown_.contains(seat);
        out.byte(seat).int32(betOf(seat)).byte(shown);
        if (shown || seat == viewer) out.cards(hand);
    }
}

}  // namespace pelvaro::standin

/*
 * Runs a hand of Sâm from the deal to the payout. deal() asks the seats whether they declare;
 * answer() gathers the replies and calls startPlay() on the first declaration, or once all have
 * declined. Moves then arrive through onPlayed() and onPassed() until finish() settles the money
 * and broadcasts the cards left. active_ is the seat whose move is being handled, so code that
 * judges or pays by it must run before the turn moves on. XamMoneyLogic's losses are used as
 * negative sums, hence the minus signs where a payment is due.
 */
#include "standin/games/shedding/XamDealer.h"

#include <algorithm>

#include "games/shedding/sam/rules/XamCardSuite.h"
#include "games/shedding/sam/rules/XamEvent.h"
#include "games/shedding/sam/rules/XamMoneyLogic.h"

namespace pelvaro::standin {
namespace {

using Money = XamMoneyLogic;

/// A computer player declares when it can lead out its hand in so few sets.
constexpr int kSetsToDeclare = 3;

}  // namespace

XamDealer::XamDealer(Table& table) : ClimbingDealer(table, climbingRulesOf<XamCardSuite>()) {}

void XamDealer::deal() {
    declaring_ = true;
    answered_.clear();
    declarer_ = kNoSeat;
    letThrough_.clear();
    dealHands();
    for (const auto& entry : hands_) {
        const Seat seat = entry.first;
        // The callback answers for a seat that has not replied: a computer's own choice, and
        // always no for a person.
        table_.await(seat,
                     [this, seat] { answer(seat, table_.at(seat)->isComputer() && wantsToDeclare(seat)); });
    }
}

// Empties a copy of the hand from its front card on, taking the longest run that getSanh finds for
// that number, or else all cards of the number. It counts sets and ignores their strength. The
// loop stops at the fourth set, where 4 <= 3 fails.
bool XamDealer::wantsToDeclare(Seat seat) const {
    XamCardSuite hand(hands_.at(seat).cards());
    int sets = 0;
    while (!hand.empty() && sets <= kSetsToDeclare) {
        const int number = hand.front().number;
        XamCardSuite set;
        for (int length = hand.count(); length >= 3 && set.empty(); --length)
            set = hand.getSanh(number, length);
        if (set.empty())
            for (const Card& card : hand)
                if (card.number == number) set.add(card);
        for (const Card& card : set) hand.remove(card);
        ++sets;
    }
    return sets <= kSetsToDeclare;
}

bool XamDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    if (request != Request::BaoXam) return ClimbingDealer::onRequest(seat, request, in);
    const bool declares = in.readByte() == 1;
    // A late or repeated answer is dropped here but still counts as handled, so it never reaches
    // the base class.
    if (table_.isPlaying() && declaring_ && hands_.contains(seat) && !answered_.contains(seat)) {
        table_.stopAwaiting(seat);
        answer(seat, declares);
    }
    return true;
}

void XamDealer::answer(Seat seat, bool declares) {
    answered_.insert(seat);
    table_.broadcast(Packet(XamEvent::BaoXam).byte(seat).byte(declares));
    if (declares) {
        declarer_ = active_ = seat;
        return startPlay();
    }
    if (answered_.size() == hands_.size()) startPlay();
}

void XamDealer::startPlay() {
    declaring_ = false;
    // After a declaration some seats may still be awaited. Their callbacks would call answer(),
    // which does not check declaring_ itself.
    for (const auto& entry : hands_) table_.stopAwaiting(entry.first);
    awaitMove();
}

void XamDealer::onPlayed() {
    // With a declarer, any set played by someone else beats the declaration and ends the hand.
    if (cardsOf(active_) == 0 || (declarer_ != kNoSeat && active_ != declarer_)) return finish();
    const Seat player = active_;
    const BaseCardSuite& held = hands_.at(player);
    const bool heldHigher = !held.empty() && XamCardSuite::compareCard(current_.front(), held.back());
    moveToNextPlayer();
    if (current_.count() == 1 && heldHigher && cardsOf(active_) == 1) letThrough_[active_] = player;
    awaitMove();
}

void XamDealer::onPassed() {
    moveToNextPlayer();
    // With four hands, three passes end the turn. The cut is paid first, while current_ and the
    // two discarders still describe the turn that ends.
    if (std::ssize(passed_) >= std::ssize(hands_) - 1) {
        payCut();
        startTurn();
    }
    awaitMove();
}

void XamDealer::payCut() {
    if (!XamCardSuite(current_.cards()).isTuQuy() || !hands_.contains(secondLastDiscarder_) ||
        !hands_.contains(lastDiscarder_))
        return;
    const int paid = table_.payUpTo(secondLastDiscarder_, -Money::cashLostWhenSlash(table_.stake()));
    table_.creditWin(lastDiscarder_, paid);
}

void XamDealer::finish() {
    // A hand can end without the passes that settle a cut in onPassed(), so a four of a kind
    // played last is paid here.
    payCut();
    const Seat winner = active_;
    Seat payer = kNoSeat;
    if (cardsOf(winner) == 0) {
        if (declarer_ == kNoSeat && letThrough_.contains(winner)) payer = letThrough_.at(winner);
        settleWin(winner, payer);
    } else {
        const int due = -Money::cashLostWhenDenXam(table_.stake(), static_cast<int>(hands_.size()));
        table_.creditWin(winner, table_.payUpTo(declarer_, due));
    }
    Packet results(XamEvent::Finish);
    results.byte(payer);
    for (const auto& [seat, hand] : hands_) writeCountedCards(results.byte(seat), hand);
    table_.broadcast(results);
    lastWinner_ = table_.at(winner)->account;
    table_.finishHand();
}

void XamDealer::settleWin(Seat winner, Seat payer) {
    const int bet = table_.stake();
    int won = 0;
    for (const auto& [seat, hand] : hands_) {
        if (seat == winner) continue;
        const int loss =
            declarer_ != kNoSeat ? Money::cashLostWhenXamLose(bet) : Money::cashLostWhenFinish(bet, hand);
        // A payer is charged once for each loser, himself included, and the winner gets the sum
        // that payUpTo() returned.
        won = addMoney(won, table_.payUpTo(payer == kNoSeat ? seat : payer, -loss));
    }
    table_.creditWin(winner, won);

    // Going out on 2s costs the winner a unit for each card that the others played.
    if (current_.front().number != 2) return;
    // If the others hold 4, 7 and 10 of their ten cards, they played 6 + 3 + 0 = 9.
    int played = 0;
    for (const auto& [seat, hand] : hands_)
        if (seat != winner) played += XamCardSuite::kHandSize - hand.count();
    if (played <= 0) return;
    const int unit = Money::unitWhen2Cuoi(bet, table_.cash(winner), played);
    for (const auto& [seat, hand] : hands_)
        if (seat != winner)
            table_.creditWin(seat, Money::cashEarnWhen2Cuoi(unit, XamCardSuite::kHandSize - hand.count()));
    table_.addCash(winner, Money::cashLostWhen2Cuoi(unit, played));
}

void XamDealer::onLeave(Seat seat) {
    const int players = static_cast<int>(hands_.size());
    // He pays each of the others as much as a failed declaration would.
    const int share = table_.leaveShare(seat, -Money::cashLostWhenXamLose(table_.stake()), players - 1);
    table_.broadcast(Packet(XamEvent::LeftDuringGame).byte(seat).int32(share));
    // With four players the leaver is charged three shares, one for each player credited below.
    table_.addCash(seat, multiplyMoney(share, 1 - players));
    for (const auto& entry : hands_)
        if (entry.first != seat) table_.creditWin(entry.first, share);
    hands_.erase(seat);
    table_.finishHand();
}

GameStatus XamDealer::status(Seat viewer) const {
    if (!declaring_) return kXamPlaying;
    return answered_.contains(viewer) ? kXamAnswered : kXamDeclaring;
}

void XamDealer::writeSync(Seat viewer, Packet& out) const {
    out.bytes(active_, newTurn_, passed_.size(), answered_.size(), secondLastDiscarder_, lastDiscarder_,
              declarer_);
    writeCountedCards(out, current_);
    for (const auto& [seat, hand] : hands_) {
        out.bytes(seat, hand.count(), passed_.contains(seat));
        if (seat == viewer) writeCountedCards(out, hand);
    }
}

}  // namespace pelvaro::standin

/*
 * Runs a Poker hand on top of the betting rounds of BettingDealer. The whole board is drawn at the
 * start and laid_ alone says how much of it is open, so comparing hands, judging strength and
 * syncing a screen all stop at laid_. Each finished round leads, after a pause, to more board
 * cards and a new round or to the showdown, which settles and ends the hand.
 */
#include "standin/games/comparison/PokerDealer.h"

#include <algorithm>

#include "core/session/model/Money.h"
#include "games/comparison/poker/rules/PokerCardSuite.h"
#include "games/comparison/poker/rules/PokerEvent.h"
#include "standin/games/comparison/BetJudgement.h"

namespace pelvaro::standin {
namespace {

constexpr int kHoleCards = 2;
constexpr int kBoardCards = 5;
constexpr int kFlop = 3;
/// Between the end of a round and the cards that follow it.
constexpr double kPauseSeconds = 1;
/// The screens show one hand a second before they settle.
constexpr double kRevealSeconds = 1;

}  // namespace

void PokerDealer::deal() {
    startHand();
    const std::vector<Card> deck = table_.shuffledDeck();
    auto next = deck.begin();
    holes_.clear();
    for (const auto& entry : bettors_) {
        holes_[entry.first] = BaseCardSuite(std::vector(next, next + kHoleCards));
        next += kHoleCards;
    }
    board_ = BaseCardSuite(std::vector(next, next + kBoardCards));
    laid_ = 0;

    // The blinds go round the table from hand to hand.
    firstSeat_ = firstSeat_ == kNoSeat ? bettors_.begin()->first : table_.nextReady(firstSeat_);
    // With a stake of 100 the first seat posts 100 and this one 200, and currentBet_ starts at
    // 200.
    const Seat bigBlind = table_.nextReady(firstSeat_);
    postBet(firstSeat_, table_.stake());
    postBet(bigBlind, multiplyMoney(2, table_.stake()));
    currentBet_ = multiplyMoney(2, table_.stake());
    for (const auto& [seat, hole] : holes_)
        table_.send(seat, Packet(PokerEvent::Deal).byte(firstSeat_).cards(hole));
    openRound(table_.nextReady(bigBlind), bigBlind);
}

void PokerDealer::onRoundOver() {
    // laid_ is read when the pause ends. It goes 0, 3, 4, 5, so three rounds lead to more cards
    // and the fourth to the showdown.
    table_.after(kPauseSeconds, [this] { laid_ < kBoardCards ? layCards() : showdown(); });
}

void PokerDealer::layCards() {
    const int count = laid_ == 0 ? kFlop : 1;
    table_.broadcast(Packet(PokerEvent::CommunityCards)
                         .cards(std::span(board_.cards()).subspan(static_cast<std::size_t>(laid_), count)));
    laid_ += count;
    // As the screens find the opener: the first seat, or the next one still in.
    Seat opener = firstSeat_;
    if (!table_.isReady(opener)) opener = table_.nextReady(opener);
    // The first seat may have folded, so the search goes on round the table to a bettor still in.
    // The count of tries ends it even if there is none.
    for (int tries = 0; tries < getNumberOfSeats(table_.game()); ++tries) {
        const auto found = bettors_.find(opener);
        if (found != bettors_.end() && found->second.inRound) break;
        opener = table_.nextReady(opener);
    }
    openRound(opener);
}

// Holds two cards before the flop and seven at the showdown. The seat must have been dealt in, or
// at() throws.
BaseCardSuite PokerDealer::handOf(Seat seat) const {
    BaseCardSuite hand = holes_.at(seat);
    for (int i = 0; i < laid_; ++i) hand.add(board_.get(i));
    return hand;
}

void PokerDealer::showdown() {
    const std::vector<Seat> shown = seatsInRound();
    finish(bestHands<PokerCardSuite>(shown, [this](Seat seat) { return handOf(seat); }), shown);
}

void PokerDealer::onLastOneStanding(Seat winner) {
    // With nobody left to win, the hand ends without a result packet or settling.
    if (winner == kNoSeat) return table_.finishHand();
    finish({winner}, {winner});
}

void PokerDealer::finish(const std::vector<Seat>& winners, const std::vector<Seat>& shown) {
    Packet finish(PokerEvent::Finish);
    // The winners come with their count ahead; the shown hands follow as a seat and its hole cards
    // each.
    finish.byte(winners.size()).put(std::vector<std::int8_t>(winners.begin(), winners.end()));
    for (const Seat seat : shown) finish.byte(seat).cards(holes_.at(seat));
    table_.broadcast(finish);
    settle(winners);
    // Three shown hands give 1 * (3 + 1) = 4 seconds.
    table_.finishHand(kRevealSeconds * static_cast<double>(shown.size() + 1));
}

int PokerDealer::minimumRaise() const {
    // With a stake of 100 and a raiseSize_ of 500 this is 500; with a raiseSize_ of 0 it is 200.
    return std::max(multiplyMoney(2, table_.stake()), raiseSize_);
}

int PokerDealer::compareHands(Seat a, Seat b) const {
    return PokerCardSuite(handOf(a).cards()).compareWith(PokerCardSuite(handOf(b).cards()));
}

double PokerDealer::strength(Seat seat) const {
    // Only the open part of the board goes in, so the estimate does not rest on cards still to
    // come.
    return handStrength(holes_.at(seat), std::span(board_.cards()).first(static_cast<std::size_t>(laid_)));
}

double PokerDealer::handStrength(const BaseCardSuite& hole, std::span<const Card> board) {
    constexpr int kLow = 2;
    constexpr double kRanks = PokerCardSuite::kAceHigh - kLow;
    const auto rankOf = [](const Card& card) { return PokerCardSuite::getPokerCardNumber(card); };
    const int high = std::max(rankOf(hole.get(0)), rankOf(hole.get(1)));
    const int low = std::min(rankOf(hole.get(0)), rankOf(hole.get(1)));
    // A pair runs from 0.55 for twos to 0.91 for aces. Other hands stay below 0.67, as the ranks
    // give less than 0.6 and the extras at most 0.07.
    if (board.empty()) {
        // Before the flop: a pair, then two high cards, better suited or in a row.
        if (high == low) return 0.55 + 0.36 * (high - kLow) / kRanks;
        const bool suited = hole.get(0).suit == hole.get(1).suit;
        return 0.6 * (high + low) / (2 * PokerCardSuite::kAceHigh) + (suited ? 0.04 : 0) +
               (high - low == 1 ? 0.03 : 0);
    }
    const double highCard = 0.05 + 0.15 * (high - kLow) / kRanks;
    BaseCardSuite all = hole;
    for (const Card& card : board) all.add(card);
    const PokerCardSuite hand(all.cards());
    const PokerCardSuite onTable(board);
    const PokerCardSuite::Type type = hand.getListType();
    // What everybody has from the table alone is worth no more than the hole cards.
    if (type == onTable.getListType()) return highCard;
    switch (type) {
        case PokerCardSuite::kMauthau: return highCard;
        case PokerCardSuite::kDoi: {
            const PokerCardSuite::NumberCount counts = hand.getNumberCount();
            int pair = kLow;
            for (int number = kLow; number <= PokerCardSuite::kAceHigh; ++number)
                if (counts[static_cast<std::size_t>(number)] == 2) pair = number;
            // The board is not empty here, so top ends as the rank of a card. A pair of aces gives
            // 0.55, a pair of twos under a higher board card 0.3.
            int top = 0;
            for (const Card& card : board) top = std::max(top, rankOf(card));
            // The top pair or one above the table; a lower one is worth less the lower it is.
            return pair >= top ? 0.5 + 0.05 * (pair - kLow) / kRanks : 0.3 + 0.15 * (pair - kLow) / kRanks;
        }
        default: return madeHandStrength(type);
    }
}

void PokerDealer::writeSync(Seat viewer, Packet& out) const {
    out.int32(currentBet_).int32(pot_).bytes(lastRaiser_, firstSeat_, active_);
    // Board cards not yet open stay out, and below, hole cards go only to the viewer who holds
    // them.
    out.byte(laid_).cards(std::span(board_.cards()).first(static_cast<std::size_t>(laid_)));
    for (const auto& [seat, bettor] : bettors_) {
        out.byte(seat).int32(bettor.bet).byte(bettor.inRound);
        if (seat == viewer) out.cards(holes_.at(seat));
    }
}

}  // namespace pelvaro::standin

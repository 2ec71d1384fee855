#include "standin/games/comparison/PokerDealer.h"

#include <algorithm>

#include "core/session/model/Money.h"
#include "games/comparison/poker/rules/PokerCardSuite.h"
#include "games/comparison/poker/rules/PokerEvent.h"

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
    const Seat bigBlind = table_.nextReady(firstSeat_);
    postBet(firstSeat_, table_.stake());
    postBet(bigBlind, multiplyMoney(2, table_.stake()));
    currentBet_ = multiplyMoney(2, table_.stake());
    for (const auto& [seat, hole] : holes_)
        table_.send(seat, Packet(PokerEvent::Deal).byte(firstSeat_).cards(hole));
    openRound(table_.nextReady(bigBlind), bigBlind);
}

void PokerDealer::onRoundOver() {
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
    for (int tries = 0; tries < getNumberOfSeats(table_.game()); ++tries) {
        const auto found = bettors_.find(opener);
        if (found != bettors_.end() && found->second.inRound) break;
        opener = table_.nextReady(opener);
    }
    openRound(opener);
}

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
    if (winner == kNoSeat) return table_.finishHand();
    finish({winner}, {winner});
}

void PokerDealer::finish(const std::vector<Seat>& winners, const std::vector<Seat>& shown) {
    Packet finish(PokerEvent::Finish);
    finish.byte(winners.size()).put(std::vector<std::int8_t>(winners.begin(), winners.end()));
    for (const Seat seat : shown) finish.byte(seat).cards(holes_.at(seat));
    table_.broadcast(finish);
    settle(winners);
    table_.finishHand(kRevealSeconds * static_cast<double>(shown.size() + 1));
}

int PokerDealer::minimumRaise() const {
    return std::max(multiplyMoney(2, table_.stake()), raiseSize_);
}

int PokerDealer::compareHands(Seat a, Seat b) const {
    return PokerCardSuite(handOf(a).cards()).compareWith(PokerCardSuite(handOf(b).cards()));
}

double PokerDealer::strength(Seat seat) const {
    const PokerCardSuite hand(handOf(seat).cards());
    if (laid_ == 0) {
        const int high = PokerCardSuite::getPokerCardNumber(hand.back());
        return hand.getListType() == PokerCardSuite::kDoi ? 0.8 : high / 20.0;
    }
    return std::min(1.0, 0.2 + 0.22 * static_cast<int>(hand.getListType()));
}

void PokerDealer::writeSync(Seat viewer, Packet& out) const {
    out.int32(currentBet_).int32(pot_).bytes(lastRaiser_, firstSeat_, active_);
    out.byte(laid_).cards(std::span(board_.cards()).first(static_cast<std::size_t>(laid_)));
    for (const auto& [seat, bettor] : bettors_) {
        out.byte(seat).int32(bettor.bet).byte(bettor.inRound);
        if (seat == viewer) out.cards(holes_.at(seat));
    }
}

}  // namespace pelvaro::standin

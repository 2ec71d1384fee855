#include "standin/games/shedding/ClimbingDealer.h"

#include <algorithm>
#include <utility>

namespace pelvaro::standin {
namespace {

enum class ClimbingEvent : std::int8_t { Deal = 26, Discard = 29 };

/// A computer player keeps its 2s while it holds more cards than this, most of the time.
constexpr int kCardsBeforeSpending2s = 8;

}  // namespace

void ClimbingDealer::dealHands() {
    const std::vector<Card> deck = table_.shuffledDeck();
    const std::size_t size = rules_.handSize();
    hands_.clear();
    for (const Seat seat : table_.readySeats()) {
        const std::size_t dealt = hands_.size() * size;
        hands_[seat] = rules_.ordered(std::span(deck).subspan(dealt, size));
    }

    const Card lowest = rules_.ordered(std::span(deck).first(hands_.size() * size)).front();
    active_ = lastWinner_ ? table_.seatOf(*lastWinner_) : kNoSeat;
    if (!hands_.contains(active_)) {
        active_ = std::ranges::find_if(hands_, [&](const auto& entry) {
                      return entry.second.contains(lowest);
                  })->first;
    }
    startTurn();
    current_ = previous_ = {};
    awaitingMove_ = false;
    for (const auto& [seat, hand] : hands_)
        table_.send(seat, Packet(ClimbingEvent::Deal).byte(active_).cards(hand));
}

void ClimbingDealer::startTurn() {
    newTurn_ = true;
    passed_.clear();
    lastDiscarder_ = secondLastDiscarder_ = kNoSeat;
}

void ClimbingDealer::moveToNextPlayer() {
    for (std::size_t tried = 0; tried < hands_.size(); ++tried) {
        active_ = table_.nextReady(active_);
        if (cardsOf(active_) > 0 && !passed_.contains(active_)) return;
    }
}

void ClimbingDealer::awaitMove() {
    awaitingMove_ = true;
    table_.await(active_, [this] {
        if (table_.at(active_)->isComputer()) return move(newTurn_ ? chooseLead() : chooseAnswer());
        move(newTurn_ ? BaseCardSuite{hands_.at(active_).front()} : BaseCardSuite());
    });
}

bool ClimbingDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    if (request != Request::Discard) return false;
    const std::vector<Card> cards = readCards(in);
    if (!table_.isPlaying() || !awaitingMove_ || seat != active_ || std::ssize(cards) > cardsOf(seat))
        return true;
    if (const BaseCardSuite set = rules_.ordered(cards); isLegal(set)) move(set);
    return true;
}

bool ClimbingDealer::isLegal(const BaseCardSuite& cards) const {
    if (cards.empty()) return !newTurn_;
    BaseCardSuite hand = hands_.at(active_);
    if (!std::ranges::all_of(cards, [&](const Card& card) { return hand.remove(card); })) return false;
    return newTurn_ ? rules_.isPlayable(cards) : rules_.ableToWin(cards, current_);
}

void ClimbingDealer::move(const BaseCardSuite& cards) {
    awaitingMove_ = false;
    table_.stopAwaiting(active_);
    table_.broadcast(Packet(ClimbingEvent::Discard).cards(cards));
    if (cards.empty()) {
        passed_.insert(active_);
        onPassed();
        if (newTurn_) current_ = {};  // the screens have cleared the middle
        return;
    }
    for (const Card& card : cards) hands_.at(active_).remove(card);
    newTurn_ = false;
    previous_ = std::exchange(current_, cards);
    secondLastDiscarder_ = std::exchange(lastDiscarder_, active_);
    onPlayed();
}

Seat ClimbingDealer::nextToPlay() const {
    Seat seat = active_;
    for (std::size_t tried = 0; tried < hands_.size(); ++tried) {
        seat = table_.nextReady(seat);
        if (seat != active_ && cardsOf(seat) > 0 && !passed_.contains(seat)) return seat;
    }
    return kNoSeat;
}

bool ClimbingDealer::isNextOnLastCard() const {
    const Seat next = nextToPlay();
    return next != kNoSeat && cardsOf(next) == 1;
}

// The longest straight that starts at the number, or else every card of that number.
BaseCardSuite ClimbingDealer::setFrom(const BaseCardSuite& hand, int number) const {
    for (int length = hand.count(); length >= 3; --length) {
        const BaseCardSuite straight = rules_.getSanh(hand, number, length);
        if (rules_.isPlayable(straight)) return straight;
    }
    BaseCardSuite sameNumber;
    for (const Card& card : hand)
        if (card.number == number) sameNumber.add(card);
    return sameNumber;
}

// The lowest card, in the longest set that it is in. When the next player is down to one card, a single
// would let him out: then the lowest set of several cards, or else the highest card.
BaseCardSuite ClimbingDealer::chooseLead() const {
    const BaseCardSuite& hand = hands_.at(active_);
    const bool guarded = isNextOnLastCard();
    for (const Card& card : hand) {
        const BaseCardSuite set = setFrom(hand, card.number);
        if (!guarded || set.count() > 1) return set;
    }
    return BaseCardSuite{hand.back()};
}

BaseCardSuite ClimbingDealer::chooseAnswer() const {
    const BaseCardSuite& hand = hands_.at(active_);
    const bool guarded = isNextOnLastCard();
    // A single is beaten with the highest card, so that the next player cannot go out over it.
    if (guarded && current_.count() == 1 && isLegal(BaseCardSuite{hand.back()}))
        return BaseCardSuite{hand.back()};
    const BaseCardSuite answer = rules_.findBigger(hand, current_, current_);
    const bool spends2 =
        !answer.empty() && answer.back().number == 2 && cardsOf(active_) > kCardsBeforeSpending2s;
    const bool keeps2s = spends2 && !guarded && table_.server().between(0, 2) > 0;
    return !isLegal(answer) || keeps2s ? BaseCardSuite() : answer;
}

}  // namespace pelvaro::standin

/*
 * Runs a Xì tố hand in two stages, told apart by choosing_. At first everybody picks one of two
 * cards to show, all at the same time, and no betting is open. When the last one has shown, a
 * pause leads to dealNewCards(), which gives each player still in an open card and starts a
 * betting round; each finished round leads back there until the deals are used up, and then to the
 * showdown. Hidden and open cards are kept apart, so that packets can carry one without the other.
 */
#include "standin/games/comparison/XitoDealer.h"

#include <algorithm>

#include "games/comparison/xito/rules/XitoCardSuite.h"
#include "games/comparison/xito/rules/XitoEvent.h"
#include "standin/games/comparison/BetJudgement.h"

namespace pelvaro::standin {
namespace {

constexpr int kDealtCards = 2;
/// Times a card is dealt face up to everybody still in.
constexpr int kNewCardDeals = 3;
constexpr double kPauseSeconds = 1;
constexpr double kShowSeconds = 2;

// Joins a player's cards for comparing only; the two suites it is given stay as they are.
XitoCardSuite fullHand(const BaseCardSuite& hidden, const BaseCardSuite& visible) {
    XitoCardSuite hand(hidden.cards());
    hand.addCardsInOrder(visible.cards());
    return hand;
}

}  // namespace

void XitoDealer::deal() {
    startHand();
    deck_ = table_.shuffledDeck();
    // The rules of this game know no card below kLowest. A player uses up to five cards, two here
    // and three later, so 32 cards serve six players with two left over.
    std::erase_if(deck_, [](const Card& card) {
        return XitoCardSuite::getXitoCardNumber(card) < XitoCardSuite::kLowest;
    });
    hidden_.clear();
    visible_.clear();
    for (const auto& entry : bettors_) {
        hidden_[entry.first] = BaseCardSuite(std::vector(deck_.begin(), deck_.begin() + kDealtCards));
        // Dealt cards leave the deck at once, so its front is always the next card to deal.
        deck_.erase(deck_.begin(), deck_.begin() + kDealtCards);
        // Every bettor needs an entry, even an empty one, because later code reads visible_ with
        // at().
        visible_[entry.first] = {};
        postBet(entry.first, table_.stake());
    }
    currentBet_ = table_.stake();
    choosing_ = true;
    newCardsDealt_ = 0;
    for (const auto& [seat, cards] : hidden_) {
        table_.send(seat, Packet(XitoEvent::Deal).cards(cards));
        awaitChoice(seat);
    }
}

void XitoDealer::awaitChoice(Seat seat) {
    table_.await(seat, [this, seat] {
        const BaseCardSuite& cards = hidden_.at(seat);
        // A computer player shows its lower card, and keeps the higher one hidden.
        const bool lower = XitoCardSuite::compareCard(cards.get(0), cards.get(1));
        // A person whose time runs out shows the first card dealt.
        show(seat, table_.at(seat)->isComputer() && !lower ? cards.get(1) : cards.get(0));
    });
}

bool XitoDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    if (request != Request::Discard) return BettingDealer::onRequest(seat, request, in);
    const Card card = readCard(in);
    // An empty visible_ means that the seat has not chosen yet, so a second choice is ignored. The
    // card must also be one that the player holds hidden.
    const bool choosing =
        table_.isPlaying() && choosing_ && bettors_.contains(seat) && visible_.at(seat).empty();
    if (choosing && hidden_.at(seat).contains(card)) show(seat, card);
    return true;
}

void XitoDealer::show(Seat seat, Card card) {
    table_.stopAwaiting(seat);
    hidden_.at(seat).remove(card);
    visible_.at(seat).add(card);
    table_.broadcast(Packet(XitoEvent::ShowCard).byte(seat).byte(card.encode()));
    // Each seat shows once, so only the last one to choose gets past this test and starts the
    // deal.
    if (everybodyHasShown()) table_.after(kPauseSeconds, [this] { dealNewCards(); });
}

bool XitoDealer::everybodyHasShown() const {
    return std::ranges::all_of(bettors_, [this](const auto& entry) {
        // Those out of the round hold nobody up.
        return !entry.second.inRound || !visible_.at(entry.first).empty();
    });
}

void XitoDealer::onLeave(Seat seat) {
    // Asked before the base class handles the leaving, while the seat's state is still as it was.
    const bool waitedFor = choosing_ && bettors_.contains(seat) && visible_.at(seat).empty();
    BettingDealer::onLeave(seat);
    // The table may have waited for this seat alone. Then no further show() would start the deal,
    // so it is started here, provided that at least two players are left.
    if (waitedFor && seatsInRound().size() > 1 && everybodyHasShown())
        table_.after(kPauseSeconds, [this] { dealNewCards(); });
}

GameStatus XitoDealer::status(Seat viewer) const {
    if (!choosing_) return BettingDealer::status(viewer);
    return everybodyHasShown() ? GameStatus::BettingOver : GameStatus::Playing;
}

void XitoDealer::dealNewCards() {
    // The call comes after a pause, in which the state may have changed. It does nothing if a
    // betting round is still running.
    if (!choosing_ && !isRoundOver()) return;
    choosing_ = false;
    ++newCardsDealt_;
    Packet cards(XitoEvent::NewCards);
    // As the screens choose: the first seat in, unless a later one shows a strictly higher hand.
    Seat opener = kNoSeat;
    // Each card is added before the comparison, so the opener is chosen by the new open cards.
    // With equal hands the earlier seat keeps the opening.
    for (const Seat seat : seatsInRound()) {
        visible_.at(seat).add(deck_.front());
        cards.byte(seat).byte(deck_.front().encode());
        deck_.erase(deck_.begin());
        const XitoCardSuite shown(visible_.at(seat).cards());
        if (opener == kNoSeat || shown.biggerThan(XitoCardSuite(visible_.at(opener).cards()))) opener = seat;
    }
    // Goes out before the round opens, so that the screens have the cards when the betting starts.
    table_.broadcast(cards);
    openRound(opener);
}

void XitoDealer::onRoundOver() {
    // The count is 1 after the first deal, so the rounds after deals 1 and 2 lead to new cards and
    // the one after deal 3 to the showdown.
    table_.after(kPauseSeconds, [this] { newCardsDealt_ < kNewCardDeals ? dealNewCards() : showdown(); });
}

void XitoDealer::showdown() {
    const std::vector<Seat> shown = seatsInRound();
    // There is a single winner: a later seat must be strictly higher to replace an earlier one.
    Seat winner = kNoSeat;
    for (const Seat seat : shown)
        if (winner == kNoSeat || fullHand(hidden_.at(seat), visible_.at(seat))
                                     .biggerThan(fullHand(hidden_.at(winner), visible_.at(winner))))
            winner = seat;
    finish(winner, shown);
}

void XitoDealer::onLastOneStanding(Seat winner) {
    if (winner == kNoSeat) return table_.finishHand();
    finish(winner, {winner});
}

void XitoDealer::finish(Seat winner, const std::vector<Seat>& shown) {
    // The hand can also end while players are still choosing, when all but one have left.
    choosing_ = false;
    Packet finish(XitoEvent::Finish);
    finish.byte(winner);
    // The seat is repeated before each card, so a player with two hidden cards takes four bytes.
    for (const Seat seat : shown)
        for (const Card& card : hidden_.at(seat)) finish.byte(seat).byte(card.encode());
    table_.broadcast(finish);
    settle({winner});
    table_.finishHand(kShowSeconds);
}

int XitoDealer::compareHands(Seat a, Seat b) const {
    const XitoCardSuite first = fullHand(hidden_.at(a), visible_.at(a));
    const XitoCardSuite second = fullHand(hidden_.at(b), visible_.at(b));
    // biggerThan() is asked both ways, since a false answer alone does not tell a lower hand from
    // an equal one.
    return first.biggerThan(second) ? 1 : second.biggerThan(first) ? -1 : 0;
}

// Judges by the player's own cards and the open cards of the others; their hidden cards are left
// out.
double XitoDealer::strength(Seat seat) const {
    std::vector<BaseCardSuite> others;
    for (const Seat other : seatsInRound())
        if (other != seat) others.push_back(visible_.at(other));
    BaseCardSuite mine = hidden_.at(seat);
    for (const Card& card : visible_.at(seat)) mine.add(card);
    return handStrength(mine, others);
}

double XitoDealer::handStrength(const BaseCardSuite& mine, const std::vector<BaseCardSuite>& othersShown) {
    constexpr double kRanks = XitoCardSuite::kAceHigh - XitoCardSuite::kLowest;
    const XitoCardSuite hand(mine.cards());
    // back() below needs at least one card.
    if (hand.empty()) return 0;
    const auto rankOf = [](const Card& card) { return XitoCardSuite::getXitoCardNumber(card); };
    const XitoCardSuite::Type type = hand.getListType();
    double strength = madeHandStrength(type);
    switch (type) {
        case XitoCardSuite::kMauthau:
            strength = 0.05 + 0.15 * (rankOf(hand.back()) - XitoCardSuite::kLowest) / kRanks;
            break;
        case XitoCardSuite::kDoi: {
            const XitoCardSuite::NumberCount counts = hand.getNumberCount();
            int pair = XitoCardSuite::kLowest;
            for (int number = XitoCardSuite::kLowest; number <= XitoCardSuite::kAceHigh; ++number)
                if (counts[static_cast<std::size_t>(number)] == 2) pair = number;
            // Runs from 0.35 for the lowest pair to 0.5 for aces, above the 0.05 to 0.2 of a hand
            // without a pair.
            strength = 0.35 + 0.15 * (pair - XitoCardSuite::kLowest) / kRanks;
            break;
        }
        default: break;
    }
    // What lies open on the table already beats the whole hand.
    const bool beaten = std::ranges::any_of(othersShown, [&](const BaseCardSuite& shown) {
        return XitoCardSuite(shown.cards()).biggerThan(hand);
    });
    // A pair of aces falls from 0.5 to 0.15 when somebody shows a higher hand.
    return beaten ? 0.3 * strength : strength;
}

void XitoDealer::writeSync(Seat viewer, Packet& out) const {
    // While the players choose, each screen has its own seat as the active one.
    out.int32(currentBet_).int32(pot_).byte(lastRaiser_).byte(choosing_ ? viewer : active_);
    for (const auto& [seat, bettor] : bettors_) {
        const BaseCardSuite& visible = visible_.at(seat);
        // The flag tells the screen whether open cards follow. Hidden cards go to their owner
        // only.
        out.byte(seat).int32(bettor.bet).byte(!visible.empty()).byte(bettor.inRound);
        if (!visible.empty()) writeCountedCards(out, visible);
        if (seat == viewer) out.cards(hidden_.at(seat));
    }
}

}  // namespace pelvaro::standin

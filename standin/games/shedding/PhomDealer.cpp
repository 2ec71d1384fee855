/*
 * Runs a hand from the deal to the payment, with one active seat at a time. awaitMove puts that
 * seat on the clock; a person's move comes in through onRequest, while playFor moves for computers
 * and for people whose time is up. Both ways end in the same actions, which change the hands, tell
 * the screens, and then wait again or end the hand. status_ says which moves are open, and
 * picked_, the count of cards picked from the stock, decides when the melds are shown and when the
 * hand is over. The actions do not check the rules themselves, so onRequest asks the matching test
 * first.
 */
#include "standin/games/shedding/PhomDealer.h"

#include <algorithm>

#include "games/shedding/phom/rules/PhomEvent.h"
#include "games/shedding/phom/rules/PhomMoneyLogic.h"

namespace pelvaro::standin {
namespace {

using Money = PhomMoneyLogic;

// The seat that starts gets a tenth card from the stock on top of these.
constexpr int kHandSize = 9;
// Seat numbers wrap round at this in finish, however many seats are playing.
constexpr int kSeats = 4;
/// One hand in this many deals a seat is dealt three melds.
constexpr int kLuckyEvery = 4;
/// Time for the screens to show the points before the next hand.
constexpr double kLookSeconds = 1.5;
/// How often a computer player takes a card that it could take.
constexpr int kTakePercent = 70;

// Two bytes for each card, the card and its meld id, with no count in front; writeSync has to
// write the count itself.
void writeMelds(Packet& out, const BaseCardSuite& melds) {
    for (const Card& card : melds) out.bytes(card.encode(), card.group);
}

// Reads pairs until the packet runs out, so the melds must be its last field. With nothing left to
// read the list is empty, which isValidShow can accept as a show without melds.
std::vector<Card> readMelds(BufferReader& in) {
    std::vector<Card> melds;
    while (in.isReadable()) {
        Card card = Card::decode(in.readByte());
        card.group = in.readByte();
        melds.push_back(card);
    }
    return melds;
}

/// Three melds that lie in no other order: a run and two sets.
std::vector<Card> threeMelds(Server& server) {
    // The run ends at 7 at most, while the sets start at 9, lack the run's suit and lie two
    // numbers apart, so no card fits a second meld. With suit 2, start 5 and first 11 this gives
    // 5, 6, 7 of suit 2 and the 11s and 13s of the other three suits: 3 + 6 = 9 cards, a full
    // hand.
    const int suit = server.between(0, 3);
    const int start = server.between(Card::kAce, 5);
    std::vector<Card> cards;
    for (int number = start; number < start + 3; ++number) cards.push_back(Card::create(number, suit));
    const int first = server.between(9, 11);
    for (const int number : {first, first + 2}) {
        for (int other = 0; other < Card::kSuitCount; ++other)
            if (other != suit && number <= Card::kKing) cards.push_back(Card::create(number, other));
    }
    return cards;
}

}  // namespace

// With dealingMelds_ on, the deck is stacked when handsDealt is 3, 7, 11 and so on; otherwise the
// plain shuffle is used.
std::vector<Card> PhomDealer::dealtDeck() {
    std::vector<Card> deck = table_.shuffledDeck();
    if (!dealingMelds_ || table_.handsDealt() % kLuckyEvery != kLuckyEvery - 1) return deck;
    // The lucky seat's cards go where its hand is dealt from.
    const std::vector<Seat> seats = table_.readySeats();
    const auto lucky =
        static_cast<std::size_t>(table_.server().between(0, static_cast<int>(seats.size()) - 1));
    const std::vector<Card> melds = threeMelds(table_.server());
    // The melds leave the deck before they go back in at the lucky place, so that no card is in it
    // twice. For lucky = 2 they fill places 18 to 26.
    std::erase_if(deck, [&](const Card& card) { return std::ranges::count(melds, card) > 0; });
    deck.insert(deck.begin() + static_cast<std::ptrdiff_t>(lucky * kHandSize), melds.begin(), melds.end());
    return deck;
}

// Hands are cut from the front of the deck in the order of readySeats, the order dealtDeck counts
// in too, and the rest becomes the stock, used from its back. With four seats and 52 cards the
// stock starts at 16: one goes to the starter and 15 are left to draw.
void PhomDealer::deal() {
    std::vector<Card> deck = dealtDeck();
    hands_.clear();
    const std::vector<Seat> seats = table_.readySeats();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const auto from = deck.begin() + static_cast<std::ptrdiff_t>(i * kHandSize);
        hands_[seats[i]].cards.addCardsInOrder(std::span(from, from + kHandSize));
    }
    stock_.assign(deck.begin() + static_cast<std::ptrdiff_t>(seats.size() * kHandSize), deck.end());
    active_ = lastWinner_ ? table_.seatOf(*lastWinner_) : kNoSeat;
    // Without a last winner, or when he is not in this hand, the first ready seat starts.
    if (!hands_.contains(active_)) active_ = seats.front();
    active().cards.addCardInOrder(stock_.back());
    stock_.pop_back();
    firstFinish_ = active_;
    // The starter's tenth card counts as the first pick, so a round is one pick for each seat:
    // with four seats, picks 1 to 4 are the first round and 13 to 16 the last.
    picked_ = 1;
    lastDiscard_.reset();
    tookThisTurn_ = false;
    status_ = kPhomDiscarding;
    for (const auto& [seat, hand] : hands_)
        table_.send(seat, Packet(PhomEvent::Deal).byte(active_).cards(hand.cards));
    awaitMove();
}

void PhomDealer::awaitMove() {
    table_.await(active_, [this] { playFor(); });
}

// A person whose time is up always draws and never takes. In the showing step people and computers
// are treated alike: melds that leave one card or none are declared as ù, others are shown.
void PhomDealer::playFor() {
    const bool computer = table_.at(active_)->isComputer();
    if (status_ == kPhomDrawing) {
        const bool takes = computer && canTake() && table_.server().between(1, 100) <= kTakePercent;
        return takes ? take() : draw();
    }
    if (status_ == kPhomShowing) {
        const PhomCardSuite melds = bestMelds();
        return active().cards.count() - melds.count() <= 1 ? declareU() : show(melds);
    }
    playDiscardTurn();
}

void PhomDealer::playDiscardTurn() {
    const bool computer = table_.at(active_)->isComputer();
    if (computer && mayDeclareU()) return declareU();
    if (computer) {
        // One card is sent at a time. send waits for the same seat again, so a computer comes back
        // here until nothing more fits, and then discards.
        if (const auto found = findSend()) {
            const auto [card, target, meld] = *found;
            return send(card, target, meld);
        }
    }
    discard(chooseDiscard());
}

// Returns false only for a request that is none of these six. A move out of turn, in the wrong
// status or against the rules is dropped with true and changes nothing.
bool PhomDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    switch (request) {
        case Request::Discard:
        case Request::PickCard:
        case Request::TakeCard:
        case Request::ShowPhom:
        case Request::SendCard:
        case Request::BaoU: break;
        default: return false;
    }
    if (!table_.isPlaying() || seat != active_ || !hands_.contains(seat)) return true;
    switch (request) {
        case Request::Discard: {
            const Card card = Card::decode(in.readByte());
            if (status_ == kPhomDiscarding && canDiscard(card)) discard(card);
            break;
        }
        case Request::PickCard:
            if (status_ == kPhomDrawing) draw();
            break;
        case Request::TakeCard:
            if (status_ == kPhomDrawing && canTake()) take();
            break;
        case Request::ShowPhom: {
            PhomCardSuite melds(readMelds(in));
            if (status_ == kPhomShowing && isValidShow(melds)) show(melds);
            break;
        }
        case Request::SendCard: {
            const Card card = Card::decode(in.readByte());
            const Seat target = in.readByte();
            const int meld = in.readByte();
            if (status_ == kPhomDiscarding && canSend(card, target, meld)) send(card, target, meld);
            break;
        }
        case Request::BaoU: {
            // The player may name melds that leave one card where the split of fewest points leaves more.
            const PhomCardSuite melds(readMelds(in));
            if (status_ != kPhomDiscarding && status_ != kPhomShowing) break;
            if (isValidShow(melds, 1)) {
                declareU(melds);
            } else if (mayDeclareU()) {
                declareU();
            }
            break;
        }
        default: break;
    }
    return true;
}

// Drawing and taking.

void PhomDealer::draw() {
    table_.stopAwaiting(active_);
    const Card card = stock_.back();
    stock_.pop_back();
    active().cards.addCardInOrder(card);
    ++picked_;
    tookThisTurn_ = false;
    // The card itself goes to its drawer alone; the broadcast only tells that one was picked.
    table_.send(active_, Packet(PhomEvent::PickCard).byte(card.encode()));
    table_.broadcast(Packet(PhomEvent::OtherPickCard), active_);
    // With four seats, picks up to 12 lead straight to a discard, and from pick 13 on the seat has
    // to show first.
    status_ = picked_ > 3 * players() ? kPhomShowing : kPhomDiscarding;
    awaitMove();
}

bool PhomDealer::canTake() const {
    if (!lastDiscard_ || hands_.at(active_).cards.count() >= PhomCardSuite::kMaxCards) return false;
    // A seat that has shown its melds keeps drawing, so that its taken cards are all in its melds.
    PhomCardSuite cards = hands_.at(active_).cards;
    return hands_.at(active_).shown.empty() && cards.ableToTakeCard(lastDiscard_->number, lastDiscard_->suit);
}

// picked_ stays as it is, because no card leaves the stock. The rounds therefore shift by one
// seat, and firstFinish_ moves on with them.
void PhomDealer::take() {
    table_.stopAwaiting(active_);
    const Seat discarder = table_.previousReady(active_);
    Hand& taker = active();
    taker.cards.addCardInOrder(PhomCardSuite::taken(*lastDiscard_));
    hands_.at(discarder).discards.remove(*lastDiscard_);
    lastDiscard_.reset();
    ++taker.takes;
    tookThisTurn_ = true;
    table_.broadcast(Packet(PhomEvent::TakeCard));

    // As the screens do: the seat that shows first hands its last discard to the one who was taken from.
    BaseCardSuite& firstDiscards = hands_.at(firstFinish_).discards;
    // With firstFinish_ at seat 0 and seat 2 taking from seat 1, seat 0's last discard moves to
    // seat 1, and seat 1 then becomes firstFinish_. This must run before firstFinish_ moves.
    if (discarder != firstFinish_ && !firstDiscards.empty()) {
        hands_.at(discarder).discards.add(firstDiscards.back());
        firstDiscards.removeAt(firstDiscards.count() - 1);
    }
    const int bet = table_.stake();
    // takes has already gone up, so the first take is charged as number 1. Losses come as negative
    // amounts and are negated for payUpTo, and the taker is credited with what that returns, not
    // with the full loss.
    const int loss = picked_ >= 3 * players() ? Money::cashLostWhenTakeLastCard(bet)
                                              : Money::cashLostWhenTakeCard(bet, taker.takes);
    table_.creditWin(active_, table_.payUpTo(discarder, negateMoney(loss)));
    firstFinish_ = table_.nextReady(firstFinish_);
    status_ = picked_ > 3 * players() ? kPhomShowing : kPhomDiscarding;
    // A computer declares ù at its third take; a person has to ask for it, and mayDeclareU then
    // allows it.
    if (taker.takes == 3 && table_.at(active_)->isComputer()) return declareU();
    awaitMove();
}

// Showing and sending.

PhomCardSuite PhomDealer::bestMelds() const {
    // Group 0 means loose. The groups are cleared on the copy first, so that only the melds found
    // now count.
    PhomCardSuite cards = hands_.at(active_).cards;
    for (Card& card : cards) card.group = 0;
    cards.findBestPhoms();
    PhomCardSuite melds;
    for (const Card& card : cards)
        if (card.group != 0) melds.add(card);
    return melds;
}

// With ten cards held, nine in melds leave one: that is refused as a show, but passes as an ù with
// mostLeft at 1. Empty melds can pass as a show, never as an ù.
bool PhomDealer::isValidShow(const PhomCardSuite& melds, int mostLeft) const {
    const PhomCardSuite& cards = hands_.at(active_).cards;
    const bool held = std::ranges::all_of(melds, [&](const Card& card) { return cards.contains(card); });
    const bool holdsTaken = std::ranges::all_of(
        cards, [&](const Card& card) { return !PhomCardSuite::isTaken(card) || melds.contains(card); });
    const int left = cards.count() - melds.count();
    return held && holdsTaken && (melds.empty() || melds.isValidPhoms()) &&
           (mostLeft < 0 ? left > 1 : !melds.empty() && left <= mostLeft);
}

void PhomDealer::show(const PhomCardSuite& melds) {
    table_.stopAwaiting(active_);
    Hand& hand = active();
    Packet out(PhomEvent::ShowPhom);
    writeMelds(out, melds);
    table_.broadcast(out);
    // The cards are added as named in melds, because the group they carry there is the id that
    // canSend looks for. If melds is empty, shown stays empty, and finish treats the seat as one
    // without melds.
    for (const Card& card : melds) {
        hand.cards.remove(card);
        hand.shown.add(card);
    }
    status_ = kPhomDiscarding;
    awaitMove();
}

// The sender must have shown melds of its own, cannot give away a card it took, and must be left
// with a hand that is still valid.
bool PhomDealer::canSend(Card card, Seat target, int meld) const {
    const Hand& hand = hands_.at(active_);
    const Card* held = hand.cards.findCard(card.number, card.suit);
    if (!held || PhomCardSuite::isTaken(*held) || hand.shown.empty() || !hands_.contains(target))
        return false;
    PhomCardSuite onto;
    for (const Card& shown : hands_.at(target).shown)
        if (shown.group == meld) onto.addCardInOrder(shown);
    PhomCardSuite rest = hand.cards;
    rest.remove(card);
    return onto.ableToSend(card.number, card.suit) && rest.isValidListCard();
}

std::optional<std::tuple<Card, Seat, int>> PhomDealer::findSend() const {
    for (const Card& card : hands_.at(active_).cards) {
        for (const auto& [seat, hand] : hands_) {
            for (int meld = 1; meld <= PhomCardSuite::kMaxMeld; ++meld)
                if (canSend(card, seat, meld)) return std::tuple(card, seat, meld);
        }
    }
    return std::nullopt;
}

void PhomDealer::send(Card card, Seat target, int meld) {
    table_.stopAwaiting(active_);
    active().cards.remove(card);
    // The card takes on the meld's id, so that later sends are tested against the longer meld.
    card.group = static_cast<std::int8_t>(meld);
    hands_.at(target).shown.add(card);
    table_.broadcast(Packet(PhomEvent::SendCard).bytes(card.encode(), target, meld));
    if (active().cards.count() <= 1 && table_.at(active_)->isComputer()) return declareU();
    awaitMove();
}

// Ù.

bool PhomDealer::mayDeclareU() const {
    // Once melds are shown they are no longer in cards, so the last test counts loose cards only.
    const Hand& hand = hands_.at(active_);
    PhomCardSuite cards = hand.cards;
    return cards.isU() || hand.takes == 3 || (!hand.shown.empty() && cards.count() <= 1);
}

void PhomDealer::declareU() {
    declareU(bestMelds());
}

void PhomDealer::declareU(const PhomCardSuite& melds) {
    table_.stopAwaiting(active_);
    // tookThisTurn_ holds from the take until the discard, through any show and sends between
    // them, so an ù in that time is paid by one seat alone.
    const Seat payer = tookThisTurn_ ? table_.previousReady(active_) : kNoSeat;
    Packet out(PhomEvent::ShowU);
    out.bytes(active_, payer);
    writeMelds(out, melds);
    table_.broadcast(out);
    const int bet = table_.stake();
    if (payer != kNoSeat) {
        table_.creditWin(active_,
                         table_.payUpTo(payer, negateMoney(Money::cashLostWhenUDen(bet, players()))));
    } else {
        // The others each pay what they can, and the winner gets the sum as one credit.
        int total = 0;
        for (const auto& entry : hands_)
            if (entry.first != active_)
                total = addMoney(total, table_.payUpTo(entry.first, negateMoney(Money::cashLostWhenU(bet))));
        table_.creditWin(active_, total);
    }
    lastWinner_ = table_.at(active_)->account;
    endHand();
}

// Discarding and the end of the hand.

bool PhomDealer::canDiscard(Card card) const {
    PhomCardSuite cards = hands_.at(active_).cards;
    return cards.ableToDiscard(card.number, card.suit);
}

// The highest loose card that leaves the taken cards in their melds.
Card PhomDealer::chooseDiscard() const {
    PhomCardSuite cards = hands_.at(active_).cards;
    cards.findBestPhoms();
    std::optional<Card> best;
    for (const Card& card : cards) {
        if (!canDiscard(card)) continue;
        // A loose card beats one in a meld; within the same kind the higher number wins, and the
        // later of two equals. With a loose 4, a loose 9 and a king in a meld, the 9 goes.
        const bool better = !best || (card.group == 0 && best->group != 0) ||
                            ((card.group == 0) == (best->group == 0) && card.number >= best->number);
        if (better) best = card;
    }
    if (best) return *best;
    // A turn that has run out must still end in a discard, so if canDiscard refuses every card,
    // the first one that was not taken goes.
    const auto free =
        std::ranges::find_if(cards, [](const Card& card) { return !PhomCardSuite::isTaken(card); });
    return free == cards.end() ? cards.back() : *free;
}

void PhomDealer::discard(Card card) {
    // The wait belongs to this seat, so it has to stop before active_ moves on.
    table_.stopAwaiting(active_);
    Hand& hand = active();
    hand.cards.remove(card);
    // Made anew from number and suit, so that no meld id or other mark from the hand goes along.
    hand.discards.add(Card::create(card.number, card.suit));
    lastDiscard_ = Card::create(card.number, card.suit);
    tookThisTurn_ = false;
    table_.broadcast(Packet(PhomEvent::Discard).byte(card.encode()));
    // With four seats the discard after pick 16 ends the hand.
    if (picked_ >= 4 * players()) return finish();
    status_ = kPhomDrawing;
    active_ = table_.nextReady(active_);
    awaitMove();
}

void PhomDealer::finish() {
    std::map<Seat, int> points;
    for (const auto& [seat, hand] : hands_) {
        table_.broadcast(Packet(PhomEvent::Finish).byte(seat).cards(hand.cards));
        // 9999 is above any sum a hand can reach, so a seat without shown melds ranks behind all
        // that have some, and it also selects the charge below.
        points[seat] = hand.shown.empty() ? 9999 : hand.cards.sumOfNumbers();
    }
    // Counts places from firstFinish_ round the table; adding kSeats keeps the remainder from
    // going negative. With firstFinish_ at 2, seats 2, 3, 0, 1 come out as 0, 1, 2, 3.
    const auto showsFirst = [&](Seat a, Seat b) {
        return (a - firstFinish_ + kSeats) % kSeats < (b - firstFinish_ + kSeats) % kSeats;
    };
    // A rank is the number of seats that did better. For points 12, 7, 12 and 9999 at seats 0 to 3
    // and firstFinish_ at 2, seat 1 gets 0, seat 2 gets 1, seat 0 gets 2 because it loses the tie,
    // and seat 3 gets 3.
    std::map<Seat, int> ranks;
    for (const auto& [seat, own] : points) {
        for (const auto& [other, theirs] : points)
            if (other != seat && (theirs < own || (theirs == own && showsFirst(other, seat)))) ++ranks[seat];
    }
    const auto winner =
        std::ranges::find_if(points, [&](const auto& entry) { return ranks[entry.first] == 0; });
    if (winner != points.end()) {
        const int bet = table_.stake();
        int total = 0;
        for (const auto& [seat, own] : points) {
            if (seat == winner->first) continue;
            const int loss =
                own == 9999 ? Money::cashLostWhenMom(bet) : Money::cashLostWhenLose(bet, ranks[seat]);
            total = addMoney(total, table_.payUpTo(seat, negateMoney(loss)));
        }
        table_.creditWin(winner->first, total);
        lastWinner_ = table_.at(winner->first)->account;
    }
    endHand();
}

void PhomDealer::endHand() {
    status_ = GameStatus::Finished;
    table_.finishHand(kLookSeconds);
}

void PhomDealer::onLeave(Seat seat) {
    // The leaver is still in hands_, so players() - 1 is the number of the others. With four
    // players and a fine of 50 he loses 150, and three seats are credited with 50 each.
    const int fine =
        table_.leaveShare(seat, negateMoney(Money::cashLostWhenU(table_.stake())), players() - 1);
    table_.broadcast(Packet(PhomEvent::LeftDuringGame).byte(seat).int32(fine));
    table_.addCash(seat, multiplyMoney(fine, 1 - players()));
    for (const auto& entry : hands_)
        if (entry.first != seat) table_.creditWin(entry.first, fine);
    if (table_.at(seat) && table_.at(seat)->account == lastWinner_) lastWinner_ = nullptr;
    endHand();
}

// The order of the fields is what the reader relies on. Other seats' hidden cards are left out: a
// seat without shown melds has only its taken cards listed, and the whole hand goes to the viewer
// it belongs to.
void PhomDealer::writeSync(Seat viewer, Packet& out) const {
    out.bytes(active_, firstFinish_, picked_, lastDiscard_ ? lastDiscard_->encode() : 0);
    for (const auto& [seat, hand] : hands_) {
        out.byte(seat);
        writeCountedCards(out, hand.discards);
        out.byte(hand.shown.size());
        writeMelds(out, hand.shown);
        if (hand.shown.empty()) {
            BaseCardSuite taken;
            for (const Card& card : hand.cards)
                if (PhomCardSuite::isTaken(card)) taken.add(card);
            writeCountedCards(out, taken);
        }
        if (seat == viewer) writeCountedCards(out, hand.cards);
    }
}

}  // namespace pelvaro::standin

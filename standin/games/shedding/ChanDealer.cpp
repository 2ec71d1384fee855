/*
 * Runs a hand of Chắn from the deal to the payment. phase_ says whose answer counts: the mover's,
 * that of a player who may win, those who may claim a chíu, the claimant who owes a card back, or
 * the winner who declares. status_ says what the mover may do: at 4 discard, at 2 draw or take, at
 * 3 take or pass. Each card put down, drawn or given back becomes offer_ and goes through
 * onOffer(), which asks for a win first, then for a chíu, and then lets the next move begin.
 * Timers and requests end in the same methods, so these check phase and seat themselves and drop
 * answers that come too late.
 */
#include "standin/games/shedding/ChanDealer.h"

#include <algorithm>
#include <utility>

#include "games/shedding/chan/rules/ChanEvent.h"
#include "games/shedding/chan/rules/ChanMoneyLogic.h"

namespace pelvaro::standin {
namespace {

// The seat that starts gets one card more. Between moves, hand and taken cards of a player come to
// 19 again: a take moves one card out of the hand, adds two to the taken ones, and is followed by
// a discard.
constexpr int kHandSize = 19;
// With four players, 4 * 19 + 1 + 23 = 100 cards are in use.
constexpr int kStockSize = 23;
constexpr int kCopies = 4;
constexpr int kChiuSeconds = 10;
constexpr int kDeclareSeconds = 58;
constexpr int kPenalty = 10;
constexpr int kFoulSameNumberAfterCa = 17;
constexpr std::int8_t kChiuOffer = 5;
constexpr std::int8_t kGiveBack = 6;
/// Time to read the result before the next hand.
constexpr double kResultSeconds = 3;

// Removes the first equal card and leaves further copies. giveBack() relies on the result to learn
// whether the player held the card at all.
bool removeOne(std::vector<ChanCard>& cards, ChanCard card) {
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end()) return false;
    cards.erase(found);
    return true;
}

// Counts by number alone, whatever the suit.
int countNumber(std::span<const ChanCard> cards, int number) {
    return static_cast<int>(
        std::ranges::count_if(cards, [&](ChanCard card) { return card.number == number; }));
}

}  // namespace

// Tells whether hand, taken cards and the offered card make a win: every number must pair off, and
// at least kChanToWin of the pairs must be of two identical cards. The taken cards were paired
// when they were taken, so they are counted as they lie.
bool completesHand(std::span<const ChanCard> hand, std::span<const ChanCard> taken, ChanCard card) {
    std::vector<ChanCard> all(hand.begin(), hand.end());
    all.push_back(card);
    if (!std::ranges::all_of(all, [&](ChanCard held) { return countNumber(all, held.number) % 2 == 0; }))
        return false;
    // Each number pairs off; as many of its pairs as can be are chắn, and the rest cạ.
    int chan = 0;
    // Relies on take() and the chíu storing the taken cards two by two; the four cards of a chíu
    // count as two chắn.
    for (std::size_t i = 0; i + 1 < taken.size(); i += 2) chan += taken[i] == taken[i + 1];
    // Brings identical cards side by side, which the count below needs.
    std::ranges::sort(all, {}, [](ChanCard held) { return held.encode(); });
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i] != all[i + 1]) continue;
        ++chan;
        // Skips the second card of the pair, so three identical cards count once and four count
        // twice.
        ++i;
    }
    return chan >= kChanToWin;
}

// Works out what a winning hand is worth. Two chíu give 2 * 2 = 4 base points; eight or more red
// cards add a ga but no base points; a hand with neither is a plain win of 1 point.
ChanJudgement judgeWin(std::span<const ChanCard> cards, int chius) {
    ChanJudgement judgement;
    const int reds = static_cast<int>(std::ranges::count_if(cards, &ChanCard::isRed));
    // Claims beyond the most that may be declared are not counted.
    judgement.counts[cuoc::kChiu] = std::min(chius, cuoc::kMostTimes[cuoc::kChiu]);
    if (reds >= 8) {
        judgement.counts[cuoc::kTamDo] = 1;
        judgement.ga = 1;
    }
    judgement.basePoints = 2 * judgement.counts[cuoc::kChiu];
    if (judgement.basePoints == 0 && judgement.ga == 0) {
        judgement.counts[cuoc::kXuong] = 1;
        judgement.basePoints = 1;
    }
    return judgement;
}

// Compares the declared combinations with those held and reports the first difference. If the hand
// holds one chíu and only a plain win is declared, the loop meets the missing chíu first and the
// difference is the negative id of kChiu.
ChanDeclarationResult judgeDeclaration(const ChanJudgement& truth, std::span<const std::int8_t> ids) {
    cuoc::Counts declared = cuoc::countIds(ids);
    // Nothing that counts is a plain win, as a screen sends an empty declaration.
    if (std::ranges::all_of(declared, [](int count) { return count == 0; })) declared[cuoc::kXuong] = 1;
    ChanDeclarationResult result;
    result.basePoints = truth.basePoints;
    result.ga = truth.ga;
    result.ids.assign(ids.begin(), ids.end());
    // A difference reads as the id of a combination declared too often, or less the id of one that is
    // missing, so a missing "Xuông" would read as one too many. It is missing only where something else was
    // declared in its place, which is what is named then.
    const auto wrong = [&](int id) {
        const int held = truth.counts[static_cast<std::size_t>(id)];
        const int said = declared[static_cast<std::size_t>(id)];
        if (held == said) return false;
        result.code = ChanDeclarationResult::kWrong;
        result.difference = said < held ? -id : id;
        return true;
    };
    for (int id = cuoc::kXuong + 1; id < cuoc::kCount; ++id)
        if (wrong(id)) return result;
    // Comes last, so that a plain win is named only when everything else agrees.
    wrong(cuoc::kXuong);
    return result;
}

// The deal.

std::vector<ChanCard> ChanDealer::deck() {
    // A stacked deck is used for one hand and returned in its own order; the hand after it is
    // shuffled again.
    std::vector<ChanCard> cards = std::exchange(stacked_, {});
    if (!cards.empty()) return cards;
    for (int copy = 0; copy < kCopies; ++copy) {
        // This card exists in one suit only, so each copy of the deck adds it once, outside the
        // loop over the suits.
        cards.push_back(ChanCard::create(ChanCard::kChiChi, 0));
        for (int number = ChanCard::kLowestNumber; number < ChanCard::kChiChi; ++number)
            for (int suit = 0; suit < ChanCard::kSuitCount; ++suit)
                cards.push_back(ChanCard::create(number, suit));
    }
    std::shuffle(cards.begin(), cards.end(), table_.server().random());
    return cards;
}

void ChanDealer::deal() {
    hands_.clear();
    tableRows_.clear();
    taken_.clear();
    chius_.clear();
    caNumber_.clear();
    faulted_.clear();
    chiuCandidates_.clear();
    offer_.reset();
    winning_.reset();
    pickCounter_ = 0;
    phase_ = Phase::Turn;

    const std::vector<Seat> seats = table_.readySeats();
    // Must be read before deck() is called, which empties stacked_.
    const bool stacked = !stacked_.empty();
    // A stacked hand starts at the first seat, so that it runs the same way each time. Otherwise
    // the last winner starts if still ready, or else a seat chosen at random.
    active_ =
        stacked ? seats.front()
        : std::ranges::find(seats, lastWinner_) != seats.end()
            ? lastWinner_
            : seats[static_cast<std::size_t>(table_.server().between(0, static_cast<int>(seats.size()) - 1))];
    std::vector<Seat> others = seats;
    std::erase(others, active_);

    std::vector<ChanCard> pool = deck();
    // Takes the first matching card out of the pool, so no card can be dealt twice. It gives
    // nothing when none matches, and callers that dereference the result at once count on a card
    // being there.
    const auto takeOut = [&](auto matches) -> std::optional<ChanCard> {
        const auto found = std::ranges::find_if(pool, matches);
        if (found == pool.end()) return std::nullopt;
        const ChanCard card = *found;
        pool.erase(found);
        return card;
    };
    const auto pick = [&](std::size_t count) {
        return others[static_cast<std::size_t>(table_.server().between(0, static_cast<int>(count) - 1))];
    };
    std::vector<std::pair<int, ChanCard>> reserved;

    // Most hands, one player holds nine chắn and a card whose twin lies early in the stock.
    if (!stacked && stackingWins_ && table_.server().between(0, 3) > 0) {
        // The winner is picked from the others, so it is never the seat that starts.
        const Seat winner = pick(others.size());
        std::vector<ChanCard>& held = hand(winner);
        const ChanCard single = *takeOut([](ChanCard) { return true; });
        held.push_back(single);
        while (held.size() < kHandSize) {
            const ChanCard first = *takeOut([](ChanCard) { return true; });
            held.push_back(first);
            // One single card and nine pairs make 19. If the hand has already used the single and
            // a pair of the same kind, the fourth copy finds no twin; the count then shifts by
            // one, and the hand may fill up in the middle of a pair.
            if (held.size() == kHandSize) break;
            if (const auto second = takeOut([&](ChanCard card) { return card == first; }))
                held.push_back(*second);
        }
        // The twin is kept back for place 2 to 7 of the stock. None is kept if the hand used up
        // all the copies.
        if (const auto partner = takeOut([&](ChanCard card) { return card == single; }))
            reserved.emplace_back(table_.server().between(2, 7), *partner);
    }
    // Some hands, another holds three of a card whose fourth comes soon: a chíu.
    if (!stacked && stackingWins_ && table_.server().between(0, 2) == 0) {
        const Seat claimant = pick(others.size());
        // An empty hand means that this is not the player who was just given the pairs.
        if (hand(claimant).empty()) {
            const ChanCard kind = pool.front();
            // All four copies must still be in the pool, three for the hand and one for the stock.
            if (std::ranges::count(pool, kind) == kCopies) {
                for (int copy = 0; copy < 3; ++copy)
                    hand(claimant).push_back(*takeOut([&](ChanCard card) { return card == kind; }));
                reserved.emplace_back(table_.server().between(0, 1),
                                      *takeOut([&](ChanCard card) { return card == kind; }));
            }
        }
    }
    for (const Seat seat : seats) {
        while (hand(seat).size() < kHandSize) hand(seat).push_back(*takeOut([](ChanCard) { return true; }));
        // Hides the order in which the pairs were put in. A stacked hand keeps its order.
        if (!stacked) std::shuffle(hand(seat).begin(), hand(seat).end(), table_.server().random());
    }
    // Drawn after the hands are full and mixed, so it is the last card of the starter's hand. Each
    // player is told which card it is.
    const ChanCard extra = *takeOut([](ChanCard) { return true; });
    hand(active_).push_back(extra);
    // Leaves room for the cards kept back: with two of them, 21 come from the pool and the stock
    // still has 23.
    stock_.assign(pool.begin(), pool.begin() + (kStockSize - static_cast<int>(reserved.size())));
    // Inserted from the lowest place up, each card stays where it was put. With places 1 and 5 the
    // other way round, the card at 5 would be pushed to 6.
    std::ranges::sort(reserved, {}, &std::pair<int, ChanCard>::first);
    for (const auto& [place, card] : reserved)
        stock_.insert(stock_.begin() + std::min<int>(place, static_cast<int>(stock_.size())), card);

    // The starter already holds a card too many, so the hand begins with a discard.
    status_ = GameStatus{4};
    for (const Seat seat : seats)
        table_.send(seat, Packet(ChanEvent::Deal).byte(active_).byte(extra.encode()).cards(hand(seat)));
    awaitMove();
}

// The turn.

void ChanDealer::awaitMove() {
    // The timer remembers the seat, so that moveFor() can tell a wait that belongs to an earlier
    // turn.
    phase_ = Phase::Turn;
    table_.await(
        active_, [this, seat = active_] { moveFor(seat); }, turnSeconds());
}

// A take is followed by a discard: the last card in hand pairs off only in a win.
bool ChanDealer::mayTake(Seat seat) const {
    return !faulted_.contains(seat) && hands_.contains(seat) && hands_.at(seat).size() > 1;
}

// Finds a card that pairs with the offer, if the player holds an odd count of that number. With
// two cards of the number the answer is none, as the pair would be broken up; with one or three,
// one of them is free.
std::optional<ChanCard> ChanDealer::partnerFor(Seat seat, ChanCard card) const {
    if (!mayTake(seat)) return std::nullopt;
    const std::vector<ChanCard>& held = hands_.at(seat);
    const auto found = std::ranges::find_if(held, [&](ChanCard mine) {
        return mine.number == card.number && countNumber(held, mine.number) % 2 == 1;
    });
    return found == held.end() ? std::nullopt : std::optional(*found);
}

// Prefers a card whose number does not pair off, other than the number that may not be discarded
// now. If there is none, the first card goes. The hand must not be empty.
ChanCard ChanDealer::chooseDiscard(Seat seat) const {
    const std::vector<ChanCard>& held = hands_.at(seat);
    // Now and then a computer player breaks the rule against discarding the number of a pair it just took.
    if (caNumber_.contains(seat) && table_.at(seat)->isComputer() && table_.server().between(0, 5) == 0) {
        const auto same =
            std::ranges::find_if(held, [&](ChanCard card) { return card.number == caNumber_.at(seat); });
        if (same != held.end()) return *same;
    }
    const auto single = std::ranges::find_if(held, [&](ChanCard card) {
        return countNumber(held, card.number) % 2 == 1 &&
               !(caNumber_.contains(seat) && caNumber_.at(seat) == card.number);
    });
    return single != held.end() ? *single : held.front();
}

void ChanDealer::moveFor(Seat seat) {
    if (seat != active_ || phase_ != Phase::Turn || !hands_.contains(seat)) return;
    const bool computer = table_.at(seat)->isComputer();
    // At this status the player holds one card too many and has no choice but to discard, whether
    // computer or person.
    if (status_ == GameStatus{4}) return discard(chooseDiscard(seat));
    // Only a computer player takes the offer; for a person whose time is up the server draws or
    // passes.
    const auto partner = computer && offer_ ? partnerFor(seat, *offer_) : std::nullopt;
    if (partner) return take(*partner);
    status_ == GameStatus{2} ? draw() : pass();
}

void ChanDealer::discard(ChanCard card) {
    const Seat putter = active_;
    table_.stopAwaiting(putter);
    removeOne(hand(putter), card);
    tableRows_[putter].push_back(card);
    // offer_ has to be set before chiuPossible(), which compares the other hands with it.
    offer_ = card;
    offerSeat_ = putter;
    const bool chiu = chiuPossible(putter);
    table_.broadcast(Packet(ChanEvent::Discard).byte(card.encode()).byte(chiu));
    // The number of a cạ just taken may not be discarded next. The fault is announced in any case,
    // but only under the advanced settings does it bar the player from taking, winning and
    // claiming a chíu.
    if (caNumber_.contains(putter) && caNumber_.at(putter) == card.number) {
        table_.broadcast(Packet(ChanEvent::Fault).byte(putter).byte(kFoulSameNumberAfterCa));
        if (settings_.advanced) faulted_.insert(putter);
    }
    // The bar holds for one discard only.
    caNumber_.erase(putter);
    // Status and active seat are changed before onOffer(), which reads both to tell a discard from
    // a draw.
    status_ = GameStatus{2};
    active_ = table_.nextReady(active_);
    onOffer(putter, chiu);
}

void ChanDealer::draw() {
    table_.stopAwaiting(active_);
    // The stock has run out without a win. No money moves, and the start of the next hand is left
    // to chance.
    if (stock_.empty()) {
        table_.broadcast(Packet(ChanEvent::DrawGame).byte(offer_ ? offer_->encode() : 0));
        lastWinner_ = kNoSeat;
        return table_.finishHand(kResultSeconds);
    }
    const ChanCard card = stock_.front();
    stock_.erase(stock_.begin());
    ++pickCounter_;
    // A drawn card is open to everybody and lies in the row of the player who drew it, who may
    // then take it or pass.
    tableRows_[active_].push_back(card);
    offer_ = card;
    offerSeat_ = active_;
    const bool chiu = chiuPossible(active_);
    table_.broadcast(Packet(ChanEvent::Draw).byte(card.encode()).byte(chiu));
    status_ = GameStatus{3};
    onOffer(active_, chiu);
}

void ChanDealer::take(ChanCard card) {
    table_.stopAwaiting(active_);
    table_.broadcast(Packet(ChanEvent::Take).byte(card.encode()));
    // The offered card is the last one in the row of offerSeat_, so it moves from there to the
    // taken cards.
    if (!tableRows_[offerSeat_].empty()) tableRows_[offerSeat_].pop_back();
    // The two cards must be stored side by side, as completesHand() reads the taken cards in
    // pairs.
    taken_[active_].push_back(*offer_);
    taken_[active_].push_back(card);
    removeOne(hand(active_), card);
    // Two suits of one number make a cạ, which bars that number from the next discard. An
    // identical pair lifts the bar.
    if (card.suit != offer_->suit)
        caNumber_[active_] = card.number;
    else
        caNumber_.erase(active_);
    offer_.reset();
    status_ = GameStatus{4};
    awaitMove();
}

void ChanDealer::pass() {
    table_.stopAwaiting(active_);
    table_.broadcast(Packet(ChanEvent::Pass));
    // offer_ is left in place, so the next player may still take the card instead of drawing.
    status_ = GameStatus{2};
    active_ = table_.nextReady(active_);
    awaitMove();
}

// What follows a card put on offer: a win, a chíu, or the next move.

void ChanDealer::onOffer(Seat putter, bool chiuFlag) {
    putter_ = putter;
    pendingChiu_ = chiuFlag;
    // For the screens the chíu window opens with the card, even while a win is offered first: those who may
    // claim it are offered the chíu at once, and their answers count once the win is declined.
    chiuCandidates_ = chiuFlag ? chiuClaimants(putter) : std::set<Seat>();
    earlyChiuAnswers_.clear();
    // A drawn card is offered first to the player who drew it. After a discard or a card given
    // back the search starts at the next seat and stops when it comes round to the one who put it
    // there.
    const bool drawn = status_ == GameStatus{3} && putter == active_;
    Seat seat = drawn ? putter : table_.nextReady(putter);
    for (std::size_t tried = 0; tried < hands_.size(); ++tried, seat = table_.nextReady(seat)) {
        if (seat == putter && !drawn) break;
        const auto taken = taken_.find(seat);
        // A player at fault cannot win, and the hand is checked together with the cards already
        // taken.
        if (faulted_.contains(seat) || !hands_.contains(seat) ||
            !completesHand(hands_.at(seat),
                           taken == taken_.end() ? std::span<const ChanCard>() : taken->second, *offer_))
            continue;
        phase_ = Phase::MayWin;
        asked_ = seat;
        table_.send(seat, Packet(ChanEvent::MayWin));
        const bool computer = table_.at(seat)->isComputer();
        // One seat at most is asked, the first in turn that can win. When the time is up a
        // computer player declares the win and a person declines it.
        return table_.await(
            seat, [this, seat, computer] { answerWin(seat, computer); }, turnSeconds());
    }
    chiuFlag ? openChiuWindow(putter) : awaitMove();
}

// Finds the players who can claim the card on offer, without the one who put it there and without
// those at fault. offer_ must be set.
std::set<Seat> ChanDealer::chiuClaimants(Seat putter) const {
    std::set<Seat> claimants;
    for (const auto& [seat, held] : hands_)
        if (seat != putter && !faulted_.contains(seat) && canChiu(held, *offer_)) claimants.insert(seat);
    return claimants;
}

bool ChanDealer::chiuPossible(Seat putter) const {
    return !chiuClaimants(putter).empty();
}

void ChanDealer::answerWin(Seat seat, bool declares) {
    // Drops an answer that comes after the question is closed, or from a seat that was not asked.
    if (phase_ != Phase::MayWin || seat != asked_) return;
    table_.stopAwaiting(seat);
    if (declares) return win(seat);
    // A declined win leads straight to the chíu or to the next move; no other player is asked to
    // win on this card.
    pendingChiu_ ? openChiuWindow(putter_) : awaitMove();
}

void ChanDealer::openChiuWindow(Seat putter) {
    phase_ = Phase::Chiu;
    chiuCandidates_ = chiuClaimants(putter);
    // Answers given while the win was open are used now, in order of seat. The first claim closes
    // the window, and a refusal takes the seat off the list.
    const std::map<Seat, bool> early = std::exchange(earlyChiuAnswers_, {});
    for (const auto& [seat, claims] : early) {
        if (!chiuCandidates_.contains(seat)) continue;
        if (claims) return closeChiuWindow(seat);
        chiuCandidates_.erase(seat);
    }
    // Everybody has already declined, so there is nobody to wait for.
    if (chiuCandidates_.empty()) return closeChiuWindow(kNoSeat);
    for (const Seat seat : chiuCandidates_) {
        // A computer player claims when its wait ends; a person who lets the 10 seconds pass
        // declines.
        const bool computer = table_.at(seat)->isComputer();
        table_.await(
            seat, [this, seat, computer] { answerChiu(seat, computer); }, kChiuSeconds);
    }
}

void ChanDealer::answerChiu(Seat seat, bool claims) {
    if (!chiuCandidates_.contains(seat)) return;
    if (phase_ == Phase::MayWin && pendingChiu_) {
        // emplace() keeps the first answer of a seat, so a second one changes nothing. The answer
        // has no effect until the win is declined.
        earlyChiuAnswers_.emplace(seat, claims);
        return;
    }
    if (phase_ != Phase::Chiu) return;
    table_.stopAwaiting(seat);
    // The first claim takes the card; the others are no longer waited for.
    if (claims) return closeChiuWindow(seat);
    chiuCandidates_.erase(seat);
    if (chiuCandidates_.empty()) closeChiuWindow(kNoSeat);
}

void ChanDealer::closeChiuWindow(Seat claimant) {
    // The waits must be stopped while the list still names the seats.
    for (const Seat seat : chiuCandidates_) table_.stopAwaiting(seat);
    chiuCandidates_.clear();
    // The window always closes with an answer, for a seat that is there.
    table_.broadcast(
        Packet(ChanEvent::Chiu).byte(claimant == kNoSeat ? putter_ : claimant).byte(claimant != kNoSeat));
    // The offer stays open, and the active player goes on with it.
    if (claimant == kNoSeat) return awaitMove();
    const ChanCard card = *offer_;
    if (!tableRows_[offerSeat_].empty()) tableRows_[offerSeat_].pop_back();
    // Three cards leave the hand, and with the offered one four are laid down. A hand of 19 falls
    // to 16, and to 15 after the card given back, so that 15 + 4 is 19 again.
    for (int copy = 0; copy < 3; ++copy) removeOne(hand(claimant), card);
    for (int copy = 0; copy < kCopies; ++copy) taken_[claimant].push_back(card);
    ++chius_[claimant];
    phase_ = Phase::GiveBack;
    asked_ = claimant;
    // If the claimant does not choose in time, the card is chosen as for a discard.
    table_.await(
        claimant, [this, claimant] { giveBack(claimant, chooseDiscard(claimant)); }, kChiuSeconds);
}

void ChanDealer::giveBack(Seat seat, ChanCard card) {
    // removeOne() stands last, so that nothing leaves the hand when the phase or the seat is
    // wrong.
    if (phase_ != Phase::GiveBack || seat != asked_ || !removeOne(hand(seat), card)) return;
    table_.stopAwaiting(seat);
    const bool discarded = status_ == GameStatus{2};
    // After a discard, active_ is already the seat behind the one that discarded. If seat 0
    // discards and seat 3 claims, the card given back goes to the row of seat 0 and seat 1 is
    // still to move. If seat 1 claims, it goes to its own row and the turn passes to seat 2.
    const Seat row = discarded && seat != active_ ? table_.previousReady(active_) : active_;
    tableRows_[row].push_back(card);
    offer_ = card;
    offerSeat_ = row;
    const bool chiu = chiuPossible(seat);
    table_.broadcast(Packet(ChanEvent::TraCua).byte(seat).byte(card.encode()).byte(chiu));
    if (discarded && seat == active_) active_ = table_.nextReady(active_);
    phase_ = Phase::Turn;
    // The card given back is a new offer, so it can bring a win or another chíu.
    onOffer(seat, chiu);
}

// The win and its declaration.

void ChanDealer::win(Seat seat) {
    chiuCandidates_.clear();
    // Keeps the card that completed the hand; it is in neither the hand nor the taken cards, and
    // has to be added wherever the whole hand is judged.
    winning_ = offer_;
    status_ = GameStatus{7};
    phase_ = Phase::Declaring;
    // The winner becomes the active seat before winEvent() is built, which reads the hand from
    // there. declare() accepts that seat only.
    active_ = seat;
    lastWinner_ = seat;
    table_.broadcast(winEvent());

    std::vector<ChanCard> all = hand(seat);
    all.insert(all.end(), taken_[seat].begin(), taken_[seat].end());
    all.push_back(*winning_);
    const ChanJudgement truth = judgeWin(all, chius_[seat]);
    // A computer player declares what it holds, or now and then forgets some of it; a person who lets the
    // time run out has declared nothing more than a plain win, which is judged like any declaration.
    const bool computer = table_.at(seat)->isComputer();
    // A person's default is the plain win, and so is a computer player's when the number drawn
    // from 0 to 3 is 0. Otherwise the computer player declares exactly what judgeWin() found.
    std::vector<std::int8_t> guess = !computer || table_.server().between(0, 3) == 0
                                         ? std::vector<std::int8_t>{cuoc::kXuong}
                                         : cuoc::declaredIds(truth.counts);
    const double seconds = computer ? 0 : kDeclareSeconds;
    table_.await(
        seat, [this, seat, guess = std::move(guess)] { declare(seat, guess); }, seconds);
}

// Carries the rest of the stock, the winner's hand and taken cards, and the winning card. It is
// built from the current state, so the same packet can be sent later to a screen that loads during
// the declaration.
Packet ChanDealer::winEvent() {
    Packet event(ChanEvent::Win);
    event.byte(active_);
    writeCountedCards(event, stock_);
    writeCountedCards(event, hand(active_));
    writeCountedCards(event, taken_[active_]);
    event.byte(winning_ ? winning_->encode() : 0);
    return event;
}

void ChanDealer::declare(Seat seat, std::vector<std::int8_t> ids) {
    if (phase_ != Phase::Declaring || seat != active_) return;
    table_.stopAwaiting(seat);
    std::vector<ChanCard> all = hand(seat);
    all.insert(all.end(), taken_[seat].begin(), taken_[seat].end());
    if (winning_) all.push_back(*winning_);
    // The hand is judged again from the cards on the server, and the ids sent by the player are
    // only compared with it.
    ChanDeclarationResult result = judgeDeclaration(judgeWin(all, chius_[seat]), ids);
    result.seat = seat;
    result.penalty = kPenalty;
    Packet event(ChanEvent::Declaration);
    event.bytes(seat, result.basePoints, result.ga, result.penalty, result.code, result.difference,
                ids.size());
    for (const std::int8_t id : ids) event.byte(id);
    table_.broadcast(event);

    // The money logic works on a copy of the seats and notes the changes there; pay() then books
    // them.
    ChanSeats seats = moneyOfSeats();
    ChanMoneyLogic::updateMoneyAfterXuongCuoc(seats, seat, table_.stake(), result, settings_.u411);
    pay(seats);
    table_.finishHand(kResultSeconds);
}

ChanSeats ChanDealer::moneyOfSeats() const {
    ChanSeats seats{};
    for (const Seat seat : table_.seats())
        if (seat >= 0 && seat < static_cast<int>(seats.size()))
            seats[static_cast<std::size_t>(seat)] = {table_.isReady(seat), faulted_.contains(seat),
                                                     table_.cash(seat)};
    return seats;
}

// Books the change of each seat. A player with 300 who should lose 500 loses 300; gains are booked
// as they were worked out.
void ChanDealer::pay(const ChanSeats& seats) {
    for (Seat seat = 0; seat < static_cast<int>(seats.size()); ++seat) {
        // The screens show no cash below 0, and nor may an account hold less.
        const int change = std::max(seats[static_cast<std::size_t>(seat)].cashChange, -table_.cash(seat));
        if (change != 0) table_.addCash(seat, change);
    }
}

// Requests.

bool ChanDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    // Common to all moves of the turn. The answers to a win, a chíu or a declaration are checked
    // in their own methods, as they may come from a seat that is not active.
    const bool myTurn =
        table_.isPlaying() && phase_ == Phase::Turn && seat == active_ && hands_.contains(seat);
    const auto inHand = [&](ChanCard card) {
        return hands_.contains(seat) && std::ranges::find(hands_.at(seat), card) != hands_.at(seat).end();
    };
    switch (request) {
        case Request::Discard: {
            const ChanCard card = readCard<ChanCard>(in);
            if (myTurn && status_ == GameStatus{4} && inHand(card)) discard(card);
            return true;
        }
        case Request::PickCard:
            if (myTurn && status_ == GameStatus{2}) draw();
            return true;
        case Request::TakeCard: {
            const ChanCard card = readCard<ChanCard>(in);
            // Only the number has to match, as two suits of one number also make a pair.
            const bool fits = offer_ && card.number == offer_->number && mayTake(seat);
            if (myTurn && (status_ == GameStatus{2} || status_ == GameStatus{3}) && inHand(card) && fits)
                take(card);
            return true;
        }
        case Request::Forfeit:
            if (myTurn && status_ == GameStatus{3}) pass();
            return true;
        case Request::Chiu:
            if (table_.isPlaying()) answerChiu(seat, in.readByte() == 1);
            return true;
        case Request::TraCua:
            if (table_.isPlaying()) giveBack(seat, readCard<ChanCard>(in));
            return true;
        case Request::ShowUPushReturn:
            if (table_.isPlaying()) answerWin(seat, in.readByte() == 1);
            return true;
        case Request::XuongCuoc: {
            const int count = in.readByte();
            std::vector<std::int8_t> ids;
            // The count comes from the player, so reading also stops at the end of the request.
            for (int i = 0; i < count && in.isReadable(); ++i) ids.push_back(in.readByte());
            if (table_.isPlaying()) declare(seat, std::move(ids));
            return true;
        }
        case Request::SetupChanTable: {
            std::array<std::int8_t, 6> bytes{};
            // All six bytes are read before the checks, so that hasOverrun() can tell a request
            // that was too short. Only the owner may change the settings, and only between hands.
            for (std::int8_t& byte : bytes) byte = in.readByte();
            if (table_.isPlaying() || seat != table_.owner() || in.hasOverrun()) return true;
            settings_ = ChanSettings::fromWire(bytes);
            const auto wire = settings_.toWire();
            table_.broadcast(
                Packet(ChanEvent::Settings).bytes(wire[0], wire[1], wire[2], wire[3], wire[4], wire[5]));
            return true;
        }
        default: return false;
    }
}

void ChanDealer::onLeave(Seat seat) {
    const int amount =
        table_.leaveShare(seat, multiplyMoney(table_.stake(), 20), std::ssize(table_.readySeats()) - 1);
    table_.broadcast(Packet(ChanEvent::LeftDuringGame).byte(seat).int32(amount));
    // Leaving ends the hand for everybody. The payments are worked out from the amount that the
    // screens were just told.
    ChanSeats seats = moneyOfSeats();
    ChanMoneyLogic::updatePlayersMoneyAfterLeaveInGameProgress(seats, seat, amount);
    pay(seats);
    // The next hand starts at a random seat, as after a drawn game.
    lastWinner_ = kNoSeat;
    table_.finishHand(kResultSeconds);
}

// What a screen that arrives or returns is told.

GameStatus ChanDealer::status(Seat /*viewer*/) const {
    return status_;
}

void ChanDealer::writeIdleSync(Seat /*viewer*/, Packet& out) const {
    out.bytes(kBasicSeconds, kAdvancedSeconds);
}

void ChanDealer::writeSync(Seat viewer, Packet& out) const {
    writeIdleSync(viewer, out);
    // Nothing more is sent after a win; onLoaded() sends the win itself.
    if (status_ == GameStatus{7}) return;
    out.bytes(active_, pickCounter_, offer_ ? offer_->encode() : 0);
    // While a win is offered first, the chíu window that the card opened is still open on the screens.
    const bool chiuWindow = phase_ == Phase::Chiu || (phase_ == Phase::MayWin && pendingChiu_);
    if (chiuWindow && !chiuCandidates_.empty()) {
        // The packet has room for one seat. A viewer who may claim sees its own, and others see
        // the lowest seat that may.
        const Seat shown = chiuCandidates_.contains(viewer) ? viewer : *chiuCandidates_.begin();
        out.bytes(1, kChiuOffer, shown);
    } else if (phase_ == Phase::GiveBack) {
        out.bytes(1, kGiveBack, asked_);
    } else {
        // Tells the screen that no chíu is open and no card is owed.
        out.byte(0);
    }
    for (const auto& [seat, held] : hands_) {
        out.bytes(seat, faulted_.contains(seat));
        writeCountedCards(out, tableRows_.contains(seat) ? tableRows_.at(seat) : std::vector<ChanCard>());
        writeCountedCards(out, taken_.contains(seat) ? taken_.at(seat) : std::vector<ChanCard>());
        // Rows and taken cards are open to all, but a hand goes only to the player who holds it.
        if (seat == viewer) writeCountedCards(out, held);
    }
}

void ChanDealer::onLoaded(Seat viewer) {
    const auto wire = settings_.toWire();
    table_.send(viewer,
                Packet(ChanEvent::Settings).bytes(wire[0], wire[1], wire[2], wire[3], wire[4], wire[5]));
    // The question went out when the card was offered, so a player whose screen loads later has to
    // be asked again.
    if (table_.isPlaying() && phase_ == Phase::MayWin && viewer == asked_)
        table_.send(viewer, Packet(ChanEvent::MayWin));
    // The sync of a declaration carries nothing of the win: the screen learns of it as the table did.
    if (table_.isPlaying() && phase_ == Phase::Declaring) table_.send(viewer, winEvent());
}

}  // namespace pelvaro::standin

/*
 * Keeps a hand sorted and searches for ways to split it into melds. Both searches run through
 * explore, which writes trial meld ids into scratch_, one per card, and undoes them on the way
 * back; at each leaf isValidPhomFlag judges the split. One search stops at the first valid split,
 * the other copies the ids of the cheapest split into the cards' groups. The checks on discarding,
 * taking and showing build on these two.
 */
#include "games/shedding/phom/rules/PhomCardSuite.h"

#include <algorithm>

namespace pelvaro {

/// The cards given so far to the meld being built, as much of them as decides whether it is still a meld.
struct PhomCardSuite::Building {
    int size = 0;
    Card first;
    Card last;
    bool sameNumber = true;
    bool run = true;

    Building with(const Card& card) const {
        Building next = *this;
        // The first card fits both a set and a run, so both flags stay true until a second card
        // rules one out.
        if (size == 0) next.first = card;
        if (size > 0) {
            next.sameNumber = sameNumber && card.number == first.number;
            next.run = run && card.suit == last.suit && card.number == last.number + 1;
        }
        next.last = card;
        ++next.size;
        return next;
    }
    bool isPhomOrCa() const { return sameNumber || run; }
};

void PhomCardSuite::addCardInOrder(Card card) {
    // Inserting before the first card that is not lower keeps the numbers ascending, which the run
    // check relies on. A 5 added to 3 5 9 lands at index 1.
    cards_.insert(std::ranges::find_if(cards_, [&](const Card& held) { return held.number >= card.number; }),
                  card);
}

bool PhomCardSuite::isPhomOrCa() const {
    Building building;
    for (const Card& card : cards_) building = building.with(card);
    return building.isPhomOrCa();
}

bool PhomCardSuite::isValidListCard() {
    valid_ = false;
    // scratch_ has room for kMaxCards entries, so a longer hand must be turned away before the
    // search writes to it. An empty hand reaches a leaf at once and is valid.
    if (!fits()) return false;
    scratch_.fill(0);
    Building none;
    tryCheckValidListCard(0, 0, none, 1);
    return valid_;
}

void PhomCardSuite::findBestPhoms() {
    bestPoints_ = kNoSplit;
    if (!fits()) return;
    scratch_.fill(0);
    Building none;
    tryFindBestPhoms(0, 0, none, 1);
}

// Closing a meld is tried before extending it, and a meld starts after the first card of the one before.
// This order decides between splits of equal points, so it must not change.
template <PhomCardSuite::Search search>
void PhomCardSuite::explore(int start, int next, Building& current, int meld) {
    const auto step = [this](int from, int after, Building& building, int id) {
        if constexpr (search == Search::Validity)
            tryCheckValidListCard(from, after, building, id);
        else
            tryFindBestPhoms(from, after, building, id);
    };
    const auto evaluateLeaf = [this](int id) {
        if constexpr (search == Search::Validity)
            updateValidListCardResult(id);
        else
            updateBestPhomsResult(id);
    };
    // Cuts off this branch as soon as the cards can no longer become a meld; an empty meld passes.
    if (!current.isPhomOrCa()) return;
    if (current.size >= 3) {
        Building none;
        // Closing moves on to the next id, so the finished meld no longer equals the open one,
        // whose cards count as loose. Starting at start + 1 keeps melds ordered by their first
        // card, so the same split is not tried again with its melds swapped.
        step(start + 1, start + 1, none, meld + 1);
    } else if (next >= count()) {
        return evaluateLeaf(meld);
    }
    bool foundFree = false;
    for (int i = next; i < count(); ++i) {
        if (scratch_[i] != 0) continue;
        foundFree = true;
        if (current.size == 0) start = i;
        Building extended = current.with(get(i));
        scratch_[i] = static_cast<std::int8_t>(meld);
        step(start, i + 1, extended, meld);
        // Frees the card again, so that the next round can leave it out or another meld can use
        // it.
        scratch_[i] = 0;
    }
    if (!foundFree) evaluateLeaf(meld);
}

void PhomCardSuite::tryCheckValidListCard(int start, int next, Building& current, int meld) {
    // The first success ends the whole search.
    if (valid_) return;
    explore<Search::Validity>(start, next, current, meld);
}

void PhomCardSuite::tryFindBestPhoms(int start, int next, Building& current, int meld) {
    explore<Search::BestSplit>(start, next, current, meld);
}

bool PhomCardSuite::isValidPhomFlag(int meld) const {
    std::array<int, kMaxCards + 2> takenIn{};
    for (int i = 0; i < count(); ++i) {
        if (!isTaken(get(i))) continue;
        // The id passed in is the meld still open at the leaf, so a taken card there counts as
        // loose and spoils the split, as does a second taken card in one meld.
        if (scratch_[i] == 0 || scratch_[i] == meld) return false;
        if (++takenIn[scratch_[i]] > 1) return false;
    }
    return true;
}

void PhomCardSuite::updateValidListCardResult(int meld) {
    if (isValidPhomFlag(meld)) valid_ = true;
}

void PhomCardSuite::updateBestPhomsResult(int meld) {
    if (!isValidPhomFlag(meld)) return;
    int points = 0;
    for (int i = 0; i < count(); ++i) {
        // A hand of 3 3 3 7 with the threes in meld 1 and the 7 in open meld 2 scores 7.
        if (scratch_[i] == 0 || scratch_[i] == meld) points += get(i).number;
    }
    // Only a strictly lower sum replaces the best split, which is why the first of equal ones
    // stays.
    if (points >= bestPoints_) return;
    bestPoints_ = points;
    for (int i = 0; i < count(); ++i) get(i).group = scratch_[i] == meld ? 0 : scratch_[i];
}

bool PhomCardSuite::justIsPhoms() const {
    return std::ranges::all_of(cards_, [](const Card& card) { return card.group != 0; });
}

bool PhomCardSuite::havePhoms() const {
    return std::ranges::any_of(cards_, [](const Card& card) { return card.group != 0; });
}

bool PhomCardSuite::isValidPhoms() const {
    std::array<PhomCardSuite, kMaxMeld + 1> melds;
    for (const Card& card : cards_) {
        if (card.group < 1 || card.group > kMaxMeld) return false;
        // Sorting each meld as it fills lets isPhomOrCa recognise a run whatever order the cards
        // came in.
        melds[card.group].addCardInOrder(card);
    }
    return std::ranges::all_of(melds, [](const PhomCardSuite& meld) {
        return meld.empty() || (meld.count() >= 3 && meld.isPhomOrCa());
    });
}

bool PhomCardSuite::checkDiscardAllLogic(int index) {
    if (index < 0 || index >= count() || isTaken(get(index))) return false;
    const Card card = get(index);
    removeAt(index);
    const bool valid = isValidListCard();
    // The card goes back in front of its equals, so an index kept from before the call may now
    // point to another card of that number.
    addCardInOrder(card);
    return valid;
}

bool PhomCardSuite::ableToDiscard(int number, int suit) {
    return checkDiscardAllLogic(indexOf(Card::create(number, suit)));
}

bool PhomCardSuite::ableToTakeCard(int number, int suit) {
    // Tries the card as a taken one, so it must find a meld without another taken card. It is
    // removed again afterwards, whatever the result.
    const Card card = taken(Card::create(number, suit));
    addCardInOrder(card);
    const bool valid = isValidListCard();
    remove(card);
    return valid;
}

bool PhomCardSuite::isU() {
    findBestPhoms();
    return std::ranges::count(cards_, 0, &Card::group) <= 1;
}

std::optional<PhomCardSuite> PhomCardSuite::getSelectedPhoms(const BaseCardSuite& selected) const {
    PhomCardSuite melds;
    for (const Card& card : selected) {
        const int index = indexOf(card);
        if (index < 0) continue;
        Card copy = Card::create(card.number, card.suit);
        // The taken mark comes from the hand's own card, since the search must know which cards
        // need separate melds whatever the selection carries.
        copy.tag = get(index).tag;
        melds.addCardInOrder(copy);
    }
    const bool holdsEveryTaken =
        std::ranges::all_of(cards_, [&](const Card& card) { return !isTaken(card) || melds.contains(card); });
    if (!holdsEveryTaken) return std::nullopt;
    melds.findBestPhoms();
    if (!melds.justIsPhoms()) return std::nullopt;
    return melds;
}

bool PhomCardSuite::ableToSend(int number, int suit) const {
    // Without this check one or two cards could pass as the start of a meld. A run of 4 5 6
    // accepts the 3 or the 7 of its suit.
    if (count() < 3) return false;
    PhomCardSuite extended = *this;
    extended.addCardInOrder(Card::create(number, suit));
    return extended.isPhomOrCa();
}

int PhomCardSuite::sumOfNumbers() const {
    int sum = 0;
    for (const Card& card : cards_) sum += card.number;
    return sum;
}

}  // namespace pelvaro

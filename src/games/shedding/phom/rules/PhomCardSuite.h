#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/session/model/BaseCardSuite.h"

namespace pelvaro {

/// A hand of Phỏm, or any list of its cards, by number (ace low); of equal numbers the one added last comes
/// first. A card's `tag` is 1 when it was taken from a discard, and its `group` is the meld it lies in (0 for
/// a loose card). The searches split the hand into melds: sets of one number and runs of one suit, three
/// cards or more, with every taken card in a meld of its own.
class PhomCardSuite : public BaseCardSuite {
public:
    /// The searches look at no more cards than this: a longer hand has no split.
    static constexpr int kMaxCards = 11;
    /// The best points before any split is found.
    static constexpr int kNoSplit = 1000;
    static constexpr int kMaxMeld = 3;

    using BaseCardSuite::BaseCardSuite;

    static bool isTaken(const Card& card) { return card.tag == 1; }
    static Card taken(Card card) {
        card.tag = 1;
        return card;
    }

    void addCardInOrder(Card card) override;

    /// In the stored order: a meld or the start of one. At most one card; or one number; or one suit, each
    /// card one above the card before it.
    bool isPhomOrCa() const;
    /// Whether the cards can be split so that every taken card lies in a meld, and no meld holds two.
    bool isValidListCard();
    /// Gives every card the meld of the best split, that of fewest loose points; the first found of equal
    /// ones. Without any split the cards keep their melds and the best points stay `kNoSplit`.
    void findBestPhoms();
    int getBestPoints() const { return bestPoints_; }
    /// Every card lies in a meld; true for no cards.
    bool justIsPhoms() const;
    bool havePhoms() const;
    /// For cards that carry their melds already: ids 1 to 3 only, and each meld whole.
    bool isValidPhoms() const;
    /// Whether the rest is still valid without the card at `index`, which must not be a taken one.
    bool checkDiscardAllLogic(int index);

    // What a player may do with this hand.

    bool ableToDiscard(int number, int suit);
    bool ableToTakeCard(int number, int suit);
    /// After the best split at most one card is loose.
    bool isU();
    /// These cards of the hand as melds to show: none unless they hold every taken card of the hand and are
    /// nothing but melds.
    std::optional<PhomCardSuite> getSelectedPhoms(const BaseCardSuite& selected) const;
    /// Whether the card fits onto this shown meld.
    bool ableToSend(int number, int suit) const;
    int sumOfNumbers() const;

private:
    enum class Search { Validity, BestSplit };
    struct Building;

    bool fits() const { return count() <= kMaxCards; }
    /// The recursive steps of the two searches, from meld `meld` whose cards so far are `current`, the first
    /// of them at `start`; the cards from `next` on are still to be weighed.
    void tryCheckValidListCard(int start, int next, Building& current, int meld);
    void tryFindBestPhoms(int start, int next, Building& current, int meld);
    /// What the two steps share: the search's own step is called for each way on.
    template <Search search>
    void explore(int start, int next, Building& current, int meld);
    bool isValidPhomFlag(int meld) const;
    void updateValidListCardResult(int meld);
    void updateBestPhomsResult(int meld);

    std::array<std::int8_t, kMaxCards> scratch_{};
    bool valid_ = false;
    int bestPoints_ = kNoSplit;
};

}  // namespace pelvaro

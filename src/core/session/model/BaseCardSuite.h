#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "core/session/model/Card.h"

namespace pelvaro {

/// An ordered list of cards, held by value. Each game's hand derives from it and keeps its own order by
/// overriding addCardInOrder(). Converts to std::span<const Card>.
class BaseCardSuite {
public:
    BaseCardSuite() = default;
    BaseCardSuite(std::initializer_list<Card> cards) : cards_(cards) {}
    /// Keeps the cards in the order given.
    explicit BaseCardSuite(std::vector<Card> cards) : cards_(std::move(cards)) {}
    BaseCardSuite(const BaseCardSuite&) = default;
    BaseCardSuite(BaseCardSuite&&) = default;
    BaseCardSuite& operator=(const BaseCardSuite&) = default;
    BaseCardSuite& operator=(BaseCardSuite&&) = default;
    virtual ~BaseCardSuite() = default;

    int count() const { return static_cast<int>(cards_.size()); }
    std::size_t size() const { return cards_.size(); }
    bool empty() const { return cards_.empty(); }

    /// `index` must lie within the list.
    const Card& get(int index) const { return cards_[static_cast<std::size_t>(index)]; }
    Card& get(int index) { return cards_[static_cast<std::size_t>(index)]; }
    const Card& front() const { return cards_.front(); }
    const Card& back() const { return cards_.back(); }
    const std::vector<Card>& cards() const { return cards_; }

    // Spelt out rather than deduced, so that every compiler sees a range at once.
    std::vector<Card>::const_iterator begin() const { return cards_.begin(); }
    std::vector<Card>::const_iterator end() const { return cards_.end(); }
    std::vector<Card>::iterator begin() { return cards_.begin(); }
    std::vector<Card>::iterator end() { return cards_.end(); }

    /// The first such card, or null; valid until the list changes.
    const Card* findCard(int number, int suit) const {
        const int index = indexOf(Card::create(number, suit));
        return index < 0 ? nullptr : &get(index);
    }
    Card* findCard(int number, int suit) {
        const int index = indexOf(Card::create(number, suit));
        return index < 0 ? nullptr : &get(index);
    }
    /// -1 when the list does not hold the card.
    int indexOf(Card card) const {
        const auto found = std::find(begin(), end(), card);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool contains(Card card) const { return indexOf(card) >= 0; }

    /// Puts the card where the game's order wants it; here, at the end.
    virtual void addCardInOrder(Card card) { add(card); }
    void addCardsInOrder(std::span<const Card> cards) {
        for (const Card& card : cards) addCardInOrder(card);
    }
    /// Appends, whatever the game's order.
    void add(Card card) { cards_.push_back(card); }
    void insert(int index, Card card) { cards_.insert(cards_.begin() + index, card); }

    /// Removes the first such card; false when there is none.
    bool remove(Card card) {
        const int index = indexOf(card);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }
    void removeAt(int index) { cards_.erase(cards_.begin() + index); }
    void clear() { cards_.clear(); }

    bool operator==(const BaseCardSuite& other) const { return cards_ == other.cards_; }

protected:
    /// For addCardInOrder(): inserts before the first card that `less` ranks above `card`.
    template <class Less>
    void insertSorted(Card card, Less less) {
        const auto above = [&](const Card& held) { return less(card, held); };
        cards_.insert(std::find_if(cards_.begin(), cards_.end(), above), card);
    }

    std::vector<Card> cards_;
};

}  // namespace pelvaro

#pragma once

#include "core/session/model/BaseCardSuite.h"

namespace pelvaro {

/// What a table and a dealer ask of a game in which each play must beat the one before: Tiến lên, đếm lá and
/// Sâm. Sets and hands are in the game's order; a search gives an empty set when it finds nothing.
class ClimbingRules {
public:
    using Cards = BaseCardSuite;

    virtual ~ClimbingRules() = default;

    virtual int handSize() const = 0;
    virtual Cards ordered(std::span<const Card> cards) const = 0;
    virtual bool isPlayable(const Cards& set) const = 0;
    virtual bool ableToWin(const Cards& set, const Cards& table) const = 0;
    /// Whether this is one of the sets that can cut.
    virtual bool isCutter(const Cards& set) const = 0;
    /// The lowest set of the hand above `above`, while `table` lies on the table.
    virtual Cards findBigger(const Cards& hand, const Cards& above, const Cards& table) const = 0;
    /// A set that holds the touched card and beats the table.
    virtual Cards findBiggerWith(const Cards& hand, const Cards& table, Card touched) const = 0;
    virtual Cards getFullSuiteIfNotInSanh(const Cards& hand, int number) const = 0;
    virtual Cards getSanh(const Cards& hand, int firstNumber, int length) const = 0;
};

/// The rules that a game's card suite spells out.
template <class Suite>
const ClimbingRules& climbingRulesOf() {
    static const struct : ClimbingRules {
        static Suite as(const Cards& cards) { return Suite(cards.cards()); }

        int handSize() const override { return Suite::kHandSize; }
        Cards ordered(std::span<const Card> cards) const override {
            Suite suite;
            suite.addCardsInOrder(cards);
            return suite;
        }
        bool isPlayable(const Cards& set) const override {
            return as(set).getListNormalType() != Suite::Kind::None;
        }
        bool ableToWin(const Cards& set, const Cards& table) const override {
            return as(set).ableToWin(as(table));
        }
        bool isCutter(const Cards& set) const override { return as(set).isCutter(); }
        Cards findBigger(const Cards& hand, const Cards& above, const Cards& table) const override {
            return as(hand).findBiggerCardSuite(as(above), as(table).invitesCut());
        }
        Cards findBiggerWith(const Cards& hand, const Cards& table, Card touched) const override {
            return as(hand).findBiggerCardSuite(as(table), touched.number, touched.suit);
        }
        Cards getFullSuiteIfNotInSanh(const Cards& hand, int number) const override {
            return as(hand).getFullSuiteIfNotInSanh(number);
        }
        Cards getSanh(const Cards& hand, int firstNumber, int length) const override {
            return as(hand).getSanh(firstNumber, length);
        }
    } rules{};
    return rules;
}

}  // namespace pelvaro

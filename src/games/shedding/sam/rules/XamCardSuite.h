#pragma once

#include <array>

#include "core/session/model/BaseCardSuite.h"

namespace pelvaro {

/// A hand or a played set of Sâm, lowest card first: 3 is the lowest number and 2 the highest, and suits
/// never count. A builder or a search gives an empty suite when it finds nothing.
class XamCardSuite : public BaseCardSuite {
public:
    static constexpr int kHandSize = 10;
    static constexpr int kRankCount = 13;
    enum class Kind { None, Rac, Doi, Ba, TuQuy, Sanh };

    using BaseCardSuite::BaseCardSuite;

    /// The rank of a card number: 0 for the 3 up to 12 for the 2.
    static constexpr int getXamCardNumber(int number) { return (number % kRankCount + 23) % kRankCount; }
    static constexpr int getNormalCardNumber(int rank) { return (rank + 2) % kRankCount + 1; }
    /// Whether `a` is below `b`; cards of one number are equal.
    static bool compareCard(const Card& a, const Card& b);
    /// Before the first card that is not below it: of equal cards, the last added comes first.
    void addCardInOrder(Card card) override;

    // What a set is.

    Kind getListNormalType() const;
    bool isRac() const { return count() == 1; }
    bool isDoi() const { return isOfOneNumber(2); }
    bool isBa() const { return isOfOneNumber(3); }
    bool isTuQuy() const { return isOfOneNumber(4); }
    /// From the 3 up to the ace, or a low one that ends on the 2: A–2–3, 2–3–4 and longer.
    bool isSanh() const;
    bool isRac2() const { return isRac() && front().number == 2; }
    bool isCutter() const { return isTuQuy(); }
    /// Whether the quick choice may answer this set with a cut.
    bool invitesCut() const { return isRac2(); }

    // A set against the one on the table.

    /// By their top cards, leaving out the 2 and the ace that end a low straight.
    bool isBiggerThan(const XamCardSuite& table) const;
    bool ableToSlash(const XamCardSuite& table) const;
    bool ableToWin(const XamCardSuite& table) const;

    // Sets out of a hand: copies, in the order of the game.

    /// By rank.
    std::array<int, kRankCount> getNumberCount() const;
    XamCardSuite getDoi(int number) const { return getOfNumber(number, 2); }
    XamCardSuite getBa(int number) const { return getOfNumber(number, 3); }
    XamCardSuite getTuQuy(int number) const { return getOfNumber(number, 4); }
    /// `length` cards from `number` up; from the ace or the 2 they are counted by number.
    XamCardSuite getSanh(int number, int length) const;

    // Hints.

    /// The lowest set of this hand that beats `table`.
    XamCardSuite findBiggerCardSuite(const XamCardSuite& table, bool allowCut) const;
    /// The set that starts with this card of the hand, if it beats `table`.
    XamCardSuite findBiggerCardSuite(const XamCardSuite& table, int number, int suit) const;
    /// All the cards of this number, when there are several and no straight could use them.
    XamCardSuite getFullSuiteIfNotInSanh(int number) const;

private:
    bool isOfOneNumber(int size) const;
    /// The first `size` cards of that number, or nothing.
    XamCardSuite getOfNumber(int number, int size) const;
    /// The lowest rank above `table`'s that the hand holds `size` times.
    XamCardSuite findBiggerOfOneNumber(const XamCardSuite& table, int size) const;
    XamCardSuite findLowestOfOneNumber(int lowestRank, int size) const;
    XamCardSuite findBiggerRac(const XamCardSuite& table, bool allowCut) const;
    XamCardSuite findBiggerSanh(const XamCardSuite& table) const;
    XamCardSuite findBiggerTuquy(const XamCardSuite* table) const;
    XamCardSuite findBiggerDoiOrBa(const XamCardSuite& table, int number, int suit) const;
    XamCardSuite findBiggerSanh(const XamCardSuite& table, int number, int suit) const;
};

}  // namespace pelvaro

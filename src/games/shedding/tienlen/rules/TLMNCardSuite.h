#pragma once

#include <array>

#include "core/session/model/BaseCardSuite.h"

namespace pelvaro {

/// A hand or a played set of Tiến lên, lowest card first: 3 is the lowest number and 2 the highest; spades,
/// clubs, diamonds, hearts within a number. A builder or a search gives an empty suite when it finds nothing.
class TLMNCardSuite : public BaseCardSuite {
public:
    static constexpr int kHandSize = 13;
    static constexpr int kRankCount = 13;
    enum class Kind { None, Rac, Doi, Ba, TuQuy, Sanh, Doithong3, Doithong4, Doithong5, Doi6 };

    using BaseCardSuite::BaseCardSuite;

    /// The rank of a card number: 0 for the 3 up to 12 for the 2.
    static constexpr int getTLMNCardNumber(int number) { return (number % kRankCount + 23) % kRankCount; }
    static constexpr int getNormalCardNumber(int rank) { return (rank + 2) % kRankCount + 1; }
    /// The place of a suit in the order.
    static constexpr int getTLMNCardType(int suit) { return suit >= 0 && suit <= 2 ? suit + 1 : 0; }
    /// Whether `a` is below `b`.
    static bool compareCard(const Card& a, const Card& b);
    void addCardInOrder(Card card) override { insertSorted(card, compareCard); }

    // What a set is.

    Kind getListNormalType() const;
    bool isRac() const { return count() == 1; }
    bool isDoi() const { return isOfOneNumber(2); }
    bool isBa() const { return isOfOneNumber(3); }
    bool isTuQuy() const { return isOfOneNumber(4); }
    bool isSanh() const { return count() >= 3 && isRun(1); }
    bool isDoithong() const { return isRun(2); }
    bool isDoithong3() const { return count() == 6 && isDoithong(); }
    bool isDoithong4() const { return count() == 8 && isDoithong(); }
    bool isDoithong5() const { return count() == 10 && isDoithong(); }
    bool isDoi6() const;
    bool isRac2() const { return isRac() && front().number == 2; }
    bool isDoi2() const { return isDoi() && front().number == 2; }
    bool is3Bich() const;
    bool isCutter() const { return isDoithong3() || isTuQuy() || isDoithong4(); }
    /// Whether the quick choice may answer this set with a cut.
    bool invitesCut() const { return isRac2() || isDoi2(); }

    // A set against the one on the table.

    /// By their top cards.
    bool isLessThan(const TLMNCardSuite& other) const;
    bool ableToSlash(const TLMNCardSuite& table) const;
    bool ableToWin(const TLMNCardSuite& table) const;

    // Sets out of a hand, of its lowest suits.

    /// By rank.
    std::array<int, kRankCount> getNumberCount() const;
    TLMNCardSuite getDoi(int number) const { return getRun(number, 1, 2); }
    TLMNCardSuite getBa(int number) const { return getRun(number, 1, 3); }
    TLMNCardSuite getTuQuy(int number) const { return getRun(number, 1, 4); }
    TLMNCardSuite getSanh(int number, int length) const;
    TLMNCardSuite get3DoiThong(int number) const { return getRun(number, 3, 2); }
    TLMNCardSuite get4DoiThong(int number) const { return getRun(number, 4, 2); }
    /// Gives the straight the highest top card that this hand has for it.
    void updateMaxSanh(TLMNCardSuite& straight) const;

    // Hints.

    /// The lowest set of this hand that beats `table`.
    TLMNCardSuite findBiggerCardSuite(const TLMNCardSuite& table, bool allowCut) const;
    /// The set that starts with this card of the hand, if it beats `table`.
    TLMNCardSuite findBiggerCardSuite(const TLMNCardSuite& table, int number, int suit) const;
    /// All the cards of this number, when there are several and no straight could use them.
    TLMNCardSuite getFullSuiteIfNotInSanh(int number) const;

    /// The penalty units of the cards that a loser still holds.
    int getThoiCount() const;

private:
    bool isOfOneNumber(int size) const;
    bool isRun(int width) const;
    TLMNCardSuite getRun(int number, int length, int width) const;
    TLMNCardSuite findLowestRun(int length, int width, const TLMNCardSuite* table) const;
    TLMNCardSuite findBiggerRac(const TLMNCardSuite& table, bool allowCut) const;
    TLMNCardSuite findBiggerDoi(const TLMNCardSuite& table) const;
    TLMNCardSuite findBiggerBa(const TLMNCardSuite& table) const;
    TLMNCardSuite findBiggerSanh(const TLMNCardSuite& table) const;
    TLMNCardSuite findBiggerSpecialSuite(const TLMNCardSuite* table, bool skipPairs) const;
    TLMNCardSuite findBigger3Doithong(const TLMNCardSuite* table) const { return findLowestRun(3, 2, table); }
    TLMNCardSuite findBigger4Doithong(const TLMNCardSuite* table) const { return findLowestRun(4, 2, table); }
    TLMNCardSuite findBiggerTuquy(const TLMNCardSuite* table) const { return findLowestRun(1, 4, table); }
    TLMNCardSuite findBiggerDoiOrBa(const TLMNCardSuite& table, int number, int suit) const;
    TLMNCardSuite findBiggerSanh(const TLMNCardSuite& table, int number, int suit) const;
};

}  // namespace pelvaro

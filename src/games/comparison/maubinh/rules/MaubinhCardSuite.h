#pragma once

#include <array>

#include "games/comparison/maubinh/rules/ChiMauBinhCardSuite.h"

namespace pelvaro {

/// A whole Mậu binh hand of 13 cards in arrangement order: cards 0 to 2 are the front row (row 0), 3 to 7
/// the middle row (row 1) and 8 to 12 the back row (row 2).
class MaubinhCardSuite : public BaseCardSuite {
public:
    static constexpr int kHandSize = 13;
    static constexpr int kRowCount = 3;
    /// Where each row starts, and where the last one ends.
    static constexpr std::array<int, kRowCount + 1> kRowBounds = {0, 3, 8, 13};

    /// What wins at once; 4 and 6 only ever come from the server.
    enum AutoWin : int { None, BaSanh, BaThung, LucPheBon, NamDoiMotSam, SanhRong, RongCuon };
    static constexpr int kAutoWinKinds = 7;

    using BaseCardSuite::BaseCardSuite;

    static constexpr int changeNumberToNormal(int number) {
        return number == ChiMauBinhCardSuite::kAceHigh ? Card::kAce : number;
    }
    static constexpr int rowLength(int row) { return kRowBounds[row + 1] - kRowBounds[row]; }
    /// The stake multiplier of an instant win; 0 for a kind that is none.
    static int getRate(int kind);
    /// What a seat shows for the kind; empty for none.
    static const char* autoWinText(int kind);
    static const char* autoWinImage(int kind);

    /// By plain number; an ace counts at 1 and at 14. A card that is none of the deck is not counted.
    std::array<int, 15> getNumberCount() const;
    std::array<int, 4> getTypeCount() const;
    /// The cards of that row that the hand holds, ascending.
    ChiMauBinhCardSuite getChi(int row) const;
    /// A front row above the middle one, or a middle row above the back one. Only a full hand can be.
    bool isBinhlung() const;
    /// The instant win that the arrangement makes: 0, or one of 1, 2, 3 and 5. Only a full hand can.
    int getAutoWin() const;
};

}  // namespace pelvaro

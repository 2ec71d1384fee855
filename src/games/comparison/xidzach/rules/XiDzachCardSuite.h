#pragma once

#include <string>

#include "core/session/model/BaseCardSuite.h"

namespace pelvaro {

/// A hand of Xì Dzách, aces first. Counts its points and names its kind; the kinds rank in their numeric
/// order, and the kinds 16 to 21 are the points themselves.
class XiDzachCardSuite : public BaseCardSuite {
public:
    static constexpr int kMostCards = 5;
    /// Fewer points than this are under age.
    static constexpr int kOfAge = 16;
    static constexpr int kBest = 21;

    enum Type : int {
        kChuaDuTuoi = 9,
        kQuac = 10,
        kNguLinh = 28,
        kXiDzach = 29,
        kXiBang = 30,
    };

    using BaseCardSuite::BaseCardSuite;

    void addCardInOrder(Card card) override;

    int getPoint() const;
    int getType() const;
    /// 1 when this hand wins, -1 when it loses, 0 for a draw.
    int compareWith(const XiDzachCardSuite& other) const;

    bool isBust() const { return getPoint() > kBest; }
    /// Two aces, or an ace and a ten or a face card: the hand wins at once.
    bool isNatural() const { return getType() >= kXiDzach; }
    /// What the seat shows for a kind.
    static std::string typeText(int type);
};

}  // namespace pelvaro

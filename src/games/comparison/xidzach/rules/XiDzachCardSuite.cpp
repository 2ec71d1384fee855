#include "games/comparison/xidzach/rules/XiDzachCardSuite.h"

#include <algorithm>

#include "core/session/model/Format.h"

namespace pelvaro {
namespace {

constexpr int kFaceValue = 10;
/// An ace counts as many more where that does not bust a short hand.
constexpr int kAceBonus = 10;
/// Up to this many cards an ace may count high.
constexpr int kCardsForHighAce = 3;

int valueOf(const Card& card) {
    return std::min<int>(card.number, kFaceValue);
}

bool isAce(const Card& card) {
    return card.number == Card::kAce;
}

}  // namespace

void XiDzachCardSuite::addCardInOrder(Card card) {
    insertSorted(card, [](const Card& added, const Card& held) { return held.number >= added.number; });
}

int XiDzachCardSuite::getPoint() const {
    int sum = 0;
    for (const Card& card : *this) sum += valueOf(card);
    if (count() > kCardsForHighAce || std::ranges::none_of(*this, isAce)) return sum;
    if (sum <= kBest - kAceBonus) return sum + kAceBonus;
    // Two aces and a ten, or an ace with a five and a six: the second ace counts 10 as well.
    return sum == kBest - kAceBonus + 1 ? kBest : sum;
}

int XiDzachCardSuite::getType() const {
    // The server sends a hand in the order it was dealt, so the ace may come second.
    if (count() == 2) {
        const Card& first = get(0);
        const Card& second = get(1);
        if (isAce(first) && isAce(second)) return kXiBang;
        if ((isAce(first) && second.number > 9) || (isAce(second) && first.number > 9)) return kXiDzach;
    }
    const int points = getPoint();
    if (points > kBest) return kQuac;
    if (points == kBest) return kBest;
    if (count() == kMostCards) return kNguLinh;
    if (points < kOfAge) return kChuaDuTuoi;
    return points;
}

int XiDzachCardSuite::compareWith(const XiDzachCardSuite& other) const {
    const int mine = getType();
    const int theirs = other.getType();
    if (mine != theirs) return mine > theirs ? 1 : -1;
    if (mine != kNguLinh) return 0;
    // Of two five-card hands the smaller wins.
    const int difference = other.getPoint() - getPoint();
    return (difference > 0) - (difference < 0);
}

std::string XiDzachCardSuite::typeText(int type) {
    switch (type) {
        case kXiBang: return "Xì bàng";
        case kXiDzach: return "Xì dzách";
        case kNguLinh: return "Ngũ linh";
        case kQuac: return "Quắc";
        case kChuaDuTuoi: return "Chưa đủ tuổi";
        default: return formatPoint(type);
    }
}

}  // namespace pelvaro

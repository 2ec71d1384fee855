#pragma once

#include <array>
#include <span>

#include "core/session/model/BaseCardSuite.h"

namespace pelvaro {

/// A hand of Liêng: three cards, lowest number first with the ace as 1. The rules hold only for a complete
/// hand; any other is no type at all, and shows no label.
class LiengCardSuite : public BaseCardSuite {
public:
    static constexpr int kHandSize = 3;
    enum Type : int { kMauthau, kDi, kLieng, kSap };
    static constexpr std::array<const char*, 4> CARD_SUITE_TEXT = {"Mậu thầu", "Đĩ", "Liêng", "Sáp"};

    LiengCardSuite() = default;
    /// Puts the cards in order.
    explicit LiengCardSuite(std::span<const Card> cards) { addCardsInOrder(cards); }

    /// What a card adds to the points: its number up to the 9, nothing for the 10 and the faces.
    static int getLiengCardNumber(const Card& card) { return card.number <= 9 ? card.number : 0; }
    /// The ace above the king.
    static int getLiengCompareCardNumber(const Card& card) {
        return card.number == Card::kAce ? 14 : card.number;
    }
    static int compareNumber(int a, int b) { return a > b ? 1 : a < b ? -1 : 0; }
    void addCardInOrder(Card card) override;

    /// Three cards of the deck.
    bool isComplete() const;
    bool isSap() const;
    /// Three numbers in a row, the queen, king and ace the highest; the king, ace and 2 are none.
    bool isLieng() const;
    bool isDi() const;
    /// -1 for a hand that is not complete.
    int getListType() const;
    /// The top of a run: 14 for the queen to the ace.
    int getLiengNumber() const;
    /// 0 to 9.
    int getPoint() const;
    /// 1 when this hand wins, -1 when it loses, 0 for a tie.
    int compareWith(const LiengCardSuite& other) const;
};

}  // namespace pelvaro

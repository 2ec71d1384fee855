#pragma once

#include <array>
#include <span>

#include "core/session/model/BaseCardSuite.h"
#include "table/rules/BettingHands.h"

namespace pelvaro {

/// A hand of Xì tố, played with the cards from the 7 to the ace: lowest first, by number with the ace high,
/// then by suit from 0 to 3. The table keeps one for the cards that each seat shows. A card below the 7, or
/// none of the deck's, is kept but never counted.
class XitoCardSuite : public BaseCardSuite {
public:
    enum Type : int {
        kMauthau,
        kDoi,
        kThu,
        kSamco,
        kSanh,
        kThung,
        kCulu,
        kTuquy,
        kThungPhaSanh,
    };
    static constexpr auto& XITO_CARDSUITE_TEXT = kFiveCardHandCaptions;
    static constexpr int kLowest = 7;
    static constexpr int kAceHigh = 14;
    static constexpr int kHandSize = 5;
    using NumberCount = std::array<int, kAceHigh + 1>;
    using TypeCount = std::array<int, Card::kSuitCount>;

    XitoCardSuite() = default;
    /// Puts the cards in order.
    explicit XitoCardSuite(std::span<const Card> cards) { addCardsInOrder(cards); }

    static int getXitoCardNumber(const Card& card) {
        return card.number == Card::kAce ? kAceHigh : card.number;
    }
    /// Whether `a` is below `b`.
    static bool compareCard(const Card& a, const Card& b);
    void addCardInOrder(Card card) override;

    NumberCount getNumberCount() const;
    TypeCount getTypeCount() const;
    bool isSanh() const;
    bool isThung() const;
    Type getListType() const;
    /// The number held four times, or 0.
    int getTuQuyNumber() const;
    /// The number held three times, or 0.
    int getBaNumber() const;
    /// Strictly higher.
    bool biggerThan(const XitoCardSuite& other) const;

private:
    bool biggerThanWhenEqualListType(const XitoCardSuite& other) const;
    bool biggerThanWhenIsDoiOrThu(const XitoCardSuite& other) const;
    bool biggerThanWhenIsThungOrMauthau(const XitoCardSuite& other) const;
    /// The suit of the highest card whose number the hand holds twice; 0 without one.
    int highestPairSuit() const;
    int numberHeld(int times) const;
};

}  // namespace pelvaro

#pragma once

#include <array>
#include <span>

#include "core/session/model/BaseCardSuite.h"
#include "table/rules/BettingHands.h"

namespace pelvaro {

/// A Poker hand of up to seven cards (two hole cards and the cards on the table), lowest card first with the
/// ace high. It knows its type, its best five cards and how it ranks against another hand. A card that is
/// none of the deck's is kept but never counted.
class PokerCardSuite : public BaseCardSuite {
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
    static constexpr auto& POKER_CARDSUITE_TEXT = kFiveCardHandCaptions;
    static constexpr int kAceHigh = 14;
    /// Indexed by Poker number; the aces are counted again at 1, for the lowest straight.
    using NumberCount = std::array<int, kAceHigh + 1>;
    using TypeCount = std::array<int, Card::kSuitCount>;

    PokerCardSuite() = default;
    /// Puts the cards in order.
    explicit PokerCardSuite(std::span<const Card> cards) { addCardsInOrder(cards); }

    static int getPokerCardNumber(const Card& card) {
        return card.number == Card::kAce ? kAceHigh : card.number;
    }
    /// 1 when `a` is lower than `b`, -1 when higher, 0 for the same number.
    static int compareCard(const Card& a, const Card& b);
    void addCardInOrder(Card card) override;
    /// Whether the card has that suit, and that number with the ace as 1 or 14.
    static bool pokerCardEquals(const Card& card, int number, int suit);

    NumberCount getNumberCount() const;
    TypeCount getTypeCount() const;
    /// The suit of a flush, or -1.
    int getThungType() const;
    /// The lowest number of the highest straight (1 for the ace to the 5), or -1.
    int getSanhFirstNumber() const;
    int getThungPhaSanhFirstNumber() const;
    /// The number held four times, or -1.
    int getTuQuyNumber() const;

    Type getListType() const;
    /// The best five cards of the hand's type, or as many as there are.
    PokerCardSuite getBiggestPokerSuite() const;
    PokerCardSuite getThungPhaSanh() const;
    PokerCardSuite getTuquy() const;
    PokerCardSuite getCulu() const;
    PokerCardSuite getThung() const;
    PokerCardSuite getSanh() const;
    PokerCardSuite getSamco() const;
    PokerCardSuite getThu() const;
    PokerCardSuite getDoi() const;
    PokerCardSuite getMauthau() const;

    /// 1 when `a` < `b`, -1 when `a` > `b`: given the other hand's value first, 1 means this one is higher.
    static int compareInt(int a, int b) { return a < b ? 1 : a > b ? -1 : 0; }
    /// 1 when this hand beats `other`, -1 when it loses, 0 for a tie.
    int compareWith(const PokerCardSuite& other) const;
    int compareCuluWith(const PokerCardSuite& other) const;
    int compareSamcoWith(const PokerCardSuite& other) const;
    int compareThuWith(const PokerCardSuite& other) const;
    int compareDoiWith(const PokerCardSuite& other) const;
    int compareThungWith(const PokerCardSuite& other) const;
    int compareMauthauWith(const PokerCardSuite& other) const;

private:
    /// For each suit, the numbers it holds as bits, with the ace at both ends.
    std::array<unsigned, Card::kSuitCount> suitNumbers() const;
    /// Adds every card of this Poker number, highest last, until the result has `most` cards.
    void takeNumber(PokerCardSuite& into, int number, std::size_t most) const;
};

}  // namespace pelvaro

/*
 * Turns short card names into cards and back, and builds a full Chắn deck, so that tests can write
 * hands as text and read them in failure messages.
 */
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

constexpr std::string_view kNumbers = "A23456789TJQK";
constexpr std::string_view kSuits = "cdhs";

}  // namespace

std::vector<Card> parseCards(std::string_view text) {
    std::vector<Card> cards;
    // Each card takes two characters and a space. "3s Td" is read at 0 and 3: '3' has index 2 and
    // so number 3, 's' gives suit 3, 'T' number 10. A single character left at the end is ignored.
    for (std::size_t at = 0; at + 1 < text.size(); at += 3)
        cards.push_back(Card::create(static_cast<int>(kNumbers.find(text[at])) + 1,
                                     static_cast<int>(kSuits.find(text[at + 1]))));
    return cards;
}

std::vector<ChanCard> chanDeck() {
    std::vector<ChanCard> deck;
    for (int copy = 0; copy < 4; ++copy) {
        // Chi Chi has one suit only, so it stays out of the loop over suits.
        deck.push_back(ChanCard::create(ChanCard::kChiChi, 0));
        for (int number = ChanCard::kLowestNumber; number < ChanCard::kChiChi; ++number)
            for (int suit = 0; suit < ChanCard::kSuitCount; ++suit)
                deck.push_back(ChanCard::create(number, suit));
    }
    return deck;
}

std::ostream& operator<<(std::ostream& out, const Card& card) {
    return card.isValid() ? out << kNumbers[card.number - 1] << kSuits[card.suit]
                          : out << '#' << +card.encode();
}

std::ostream& operator<<(std::ostream& out, const BaseCardSuite& cards) {
    for (const Card& card : cards) out << card << ' ';
    return out;
}

}  // namespace pelvaro

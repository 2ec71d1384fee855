#pragma once

#include <ostream>
#include <string_view>

#include "core/session/model/BaseCardSuite.h"
#include "core/session/model/ChanCard.h"

namespace pelvaro {

/// "3s Td Ah": A, 2 to 9, T, J, Q or K, then clubs, diamonds, hearts or spades. The order is kept.
std::vector<Card> parseCards(std::string_view text);

/// The cards in the order of the game whose suite this is.
template <class Suite>
Suite suiteOf(std::string_view text) {
    Suite suite;
    suite.addCardsInOrder(parseCards(text));
    return suite;
}

/// The hundred cards of Chắn, four of each, in order.
std::vector<ChanCard> chanDeck();

std::ostream& operator<<(std::ostream& out, const Card& card);
std::ostream& operator<<(std::ostream& out, const BaseCardSuite& cards);

}  // namespace pelvaro

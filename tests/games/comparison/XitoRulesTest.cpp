/*
 * Checks how a Xito hand is sorted, named and compared. Hands are written as text, which suiteOf
 * turns into an XitoCardSuite, so each row of a table reads as the cards it holds. The last test
 * adds codes that are no card straight to a hand.
 */
#include <gtest/gtest.h>

#include "games/comparison/xito/rules/XitoCardSuite.h"
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

using Type = XitoCardSuite::Type;
constexpr auto cards = suiteOf<XitoCardSuite>;

TEST(XitoRules, OrdersByNumberThenSuit) {
    EXPECT_EQ(cards("Ac 7s Kh 7c Ad").cards(), parseCards("7c 7s Kh Ac Ad"));
}

// The edges: 7 8 9 T with an ace is no straight, and a lone card already has a type, kMauthau.
TEST(XitoRules, NamesAHand) {
    const std::pair<const char*, Type> kCases[] = {
        {"Jc", Type::kMauthau},
        {"Jc Jd", Type::kDoi},
        {"Jc Jd 9h 9s", Type::kThu},
        {"Jc Jd Jh", Type::kSamco},
        {"Jc Jd Jh Js", Type::kTuquy},
        {"Tc Jd Qh Ks Ac", Type::kSanh},
        {"7c 8d 9h Ts Ac", Type::kMauthau},
        {"7c 9c Jc Kc Ac", Type::kThung},
        {"7c 8c 9c Tc Jc", Type::kThungPhaSanh},
        {"7c 7d 7h 9s 9c", Type::kCulu},
        {"8c 8d Ah Ks 9c", Type::kDoi},
    };
    for (const auto& [hand, type] : kCases) EXPECT_EQ(cards(hand).getListType(), type) << hand;
    EXPECT_STREQ(XitoCardSuite::XITO_CARDSUITE_TEXT[Type::kCulu], "Cù lũ");
}

// Numbers are compared before suits: the flush 8c 9c Jc Kc Ac beats 7d 9d Jd Kd Ad by its 8,
// although Ad outranks Ac by suit. When all the numbers tie a suit decides, as Jh over Jd. A hand
// is not bigger than itself.
TEST(XitoRules, RanksVisibleHands) {
    const std::tuple<const char*, const char*, bool> kCases[] = {
        {"Jh 9c", "Jd 9s", true},
        {"Jd 9s", "Jh 9c", false},
        {"Ac Ad", "Kc Kd", true},
        {"Ac As 8c 8d Kh", "Ah Ad 8h 8s Kc", true},
        {"Ah Ad 8h 8s Kc", "Ac As 8c 8d Kh", false},
        {"Kc Kd 8h", "Kh Ks 9c", false},
        {"Tc Jd Qh Ks Ac", "9c Td Jh Qs Kc", true},
        {"Tc Jd Qh Ks Ac", "Td Jc Qs Kh As", false},
        {"Td Jc Qs Kh As", "Tc Jd Qh Ks Ac", true},
        {"7c 7d 7h", "Ac Ad", true},
        {"9c 9d 9h 9s", "8c 8d 8h 8s", true},
        {"Ac Kd", "Ac Kd", false},
        {"8c 9c Jc Kc Ac", "7d 9d Jd Kd Ad", true},
    };
    for (const auto& [hand, other, higher] : kCases)
        EXPECT_EQ(cards(hand).biggerThan(cards(other)), higher) << hand << " against " << other;
}

// The two jacks must stay a pair whatever the codes add; -1 and -128 would be negative as an array
// index.
TEST(XitoRules, CardsOutsideTheDeckAreNotCounted) {
    XitoCardSuite hand = cards("Jc Jd");
    for (const std::int8_t code : {0, 3, 8, 56, -1, -128}) hand.addCardInOrder(Card::decode(code));
    EXPECT_EQ(hand.getListType(), Type::kDoi);
    EXPECT_EQ(hand.getNumberCount()[Card::kJack], 2);
}

}  // namespace
}  // namespace pelvaro

/*
 * Checks the poker hand rules without a table: naming a hand, picking its best five cards and
 * comparing two hands. One test counts the whole deck, while the others use hands written as text,
 * which cards turns into suites. Picked cards are compared through codes, which sorts them first.
 */
#include <gtest/gtest.h>

#include "games/comparison/poker/rules/PokerCardSuite.h"
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

using Type = PokerCardSuite::Type;
constexpr auto cards = suiteOf<PokerCardSuite>;

/// Cards of one number may stand in any order.
std::vector<int> codes(const BaseCardSuite& suite) {
    std::vector<int> result;
    for (const Card& card : suite) result.push_back(card.encode());
    std::ranges::sort(result);
    return result;
}

TEST(PokerRules, CountsEveryFiveCardHandOfTheDeck) {
    std::vector<Card> deck;
    for (int number = Card::kAce; number <= Card::kKing; ++number)
        for (int suit = 0; suit < Card::kSuitCount; ++suit) deck.push_back(Card::create(number, suit));
    // One slot for each hand type, indexed by the value of getListType, from high card at 0 to
    // straight flush at 8.
    std::array<int, 9> census{};
    PokerCardSuite hand;
    const int n = static_cast<int>(deck.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        // The one suite is reused, so the cards of the previous hand have to go
                        // before the next five are added.
                        hand.clear();
                        for (const int i : {a, b, c, d, e}) hand.add(deck[i]);
                        ++census[hand.getListType()];
                    }
    // The 40 straight flushes are ten runs, from A-5 to T-A, in four suits. The plain straights
    // are 10 * (1024 - 4) = 10,200, so an ace that wrapped round, as in K-A-2-3-4, would upset the
    // count.
    EXPECT_THAT(census,
                testing::ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 40));
}

TEST(PokerRules, NamesAHandAndPicksItsBestFive) {
    // Hands run from two to eight cards. With two triples the lower one supplies the pair, as in
    // Kc Kd Kh 5c 5d; with three pairs the lowest gives way to a better side card, so a 3 is
    // picked over the 2s.
    const std::tuple<const char*, Type, const char*> kCases[] = {
        {"7h 7c", Type::kDoi, "7c 7h"},
        {"7h Kc", Type::kMauthau, "7h Kc"},
        {"2c 3d 4h 5s", Type::kMauthau, "2c 3d 4h 5s"},
        {"Ac 2d 3h 4s 5c 9d Kh", Type::kSanh, "Ac 2d 3h 4s 5c"},
        {"Tc Jd Qh Ks Ac 2d 3h", Type::kSanh, "Tc Jd Qh Ks Ac"},
        {"Kc Ad 2h 3s 4c 9d 8h", Type::kMauthau, "Ad Kc 9d 8h 4c"},
        {"4c 5d 6h 7s 8c 9d Th", Type::kSanh, "6h 7s 8c 9d Th"},
        {"2h 5h 9h Jh Kh 3c 4d 6s", Type::kThung, "2h 5h 9h Jh Kh"},
        {"2h 3h 4h 5h 7h 6c", Type::kThung, "2h 3h 4h 5h 7h"},
        {"2h 3h 4h 5h 9h 6c", Type::kThung, "2h 3h 4h 5h 9h"},
        {"Ah 2h 3h 4h 5h Kh", Type::kThungPhaSanh, "Ah 2h 3h 4h 5h"},
        {"9s Ts Js Qs Ks As 8s", Type::kThungPhaSanh, "Ts Js Qs Ks As"},
        {"2s 4s 6s 8s Ts Qs As", Type::kThung, "8s Ts Qs As 6s"},
        {"Kc Kd Kh 5c 5d 5h 2s", Type::kCulu, "Kc Kd Kh 5c 5d"},
        {"9c 9d 9h 4s 4c Ah", Type::kCulu, "9c 9d 9h 4s 4c"},
        {"Qc Qd Qh Qs 3c 7d Ah", Type::kTuquy, "Qc Qd Qh Qs Ah"},
        {"8c 8d 8h 2c 5d Jh Kc", Type::kSamco, "8c 8d 8h Jh Kc"},
        {"2c 2d 6h 6s Tc Td 9h", Type::kThu, "6h 6s Tc Td 9h"},
        {"2c 2d 6h 6s Tc Td 3h", Type::kThu, "6h 6s Tc Td 3h"},
        {"5c 5d 2h 8s Jc Qd Kh", Type::kDoi, "5c 5d Jc Qd Kh"},
        {"2c 4d 6h 8s Tc Qd", Type::kMauthau, "4d 6h 8s Tc Qd"},
    };
    for (const auto& [hand, type, best] : kCases) {
        EXPECT_EQ(cards(hand).getListType(), type) << hand;
        const PokerCardSuite five = cards(hand).getBiggestPokerSuite();
        EXPECT_EQ(codes(five), codes(cards(best))) << hand;
        // The picked five must also come back in rising order of getPokerCardNumber, which the
        // sorted codes above cannot show.
        EXPECT_TRUE(std::ranges::is_sorted(five, {}, PokerCardSuite::getPokerCardNumber)) << five;
    }
    // The ace opens the low run as 1 and closes the high one, which starts at 10.
    EXPECT_EQ(cards("Ac 2d 3h 4s 5c").getSanhFirstNumber(), 1);
    EXPECT_EQ(cards("Tc Jd Qh Ks Ac").getSanhFirstNumber(), 10);
    EXPECT_STREQ(PokerCardSuite::POKER_CARDSUITE_TEXT[Type::kThungPhaSanh], "Thùng phá sảnh");
}

TEST(PokerRules, RanksHandsOfTheSameType) {
    // The sign is that of the first hand. Suits do not break ties, and cards beyond the best five
    // do not count: after 8-8-8-A-K, a 4 against a 3 is still 0.
    const std::tuple<const char*, const char*, int> kCases[] = {
        {"Kc Kd Kh 5c 5d", "Kc Kd Kh 4c 4d", 1},
        {"Kc Kd Kh 5c 5d 2h", "Ks Kd Kh 5h 5s 3c", 0},
        {"3c 3d 3h Ac Ad", "2c 2d 2h Ac Ad", 1},
        {"Ac Kc 9c 7c 2c", "Ad Kd 9d 7d 3d", -1},
        {"Tc Jd Qh Ks Ac", "9c Td Jh Qs Kc", 1},
        {"Ac 2d 3h 4s 5c", "2c 3d 4h 5s 6c", -1},
        {"8c 8d 8h Ac 2d", "8s 8d 8h Kc Qd", 1},
        {"8c 8d 8h Ac 2d", "8s 8d 8h Ac 3d", -1},
        {"8c 8d 8h Ac Kd 4c 2d", "8s 8d 8h Ac Kh 3d 2c", 0},
        {"Ac Ad 4c 4d 9h", "Ah As 4h 4s 8c", 1},
        {"Ac Ad 4c 4d 9h", "Ah As 5h 5s 2c", -1},
        {"Ac Ad 4c 4d 9h", "Ah As 4h 4s 9c", 0},
        {"Jc Jd 9h 5c 3d", "Jh Js 9c 5h 2d", 1},
        {"Jc Jd 9h 5c 3d 2c", "Jh Js 9c 5h 3h 2s", 0},
        {"Jc Jd 9h 5c 4d", "Jh Js 9c 6h 2d", -1},
        {"Ac Qd 9h 5c 3d", "Ah Qs 9c 5h 2d", 1},
        {"9c 9d 9h 9s 2c", "8c 8d 8h 8s Ac", 1},
        {"9c 9d 9h 9s 2c", "7c 7d 7h 2h 2d", 1},
        {"2c 3c 4c 5c 6c", "Ac Kd Qh Js 9c", 1},
    };
    for (const auto& [hand, other, result] : kCases) {
        EXPECT_EQ(cards(hand).compareWith(cards(other)), result) << hand << " against " << other;
        EXPECT_EQ(cards(other).compareWith(cards(hand)), -result) << other << " against " << hand;
    }
}

TEST(PokerRules, CardsFromOutsideTheDeckAreNotCounted) {
    PokerCardSuite hand = cards("Kc Kd");
    // These codes lie below and above those of the deck, out to both ends of the signed byte.
    for (const std::int8_t code : {0, 1, 2, 3, 56, 127, -1, -128}) hand.addCardInOrder(Card::decode(code));
    EXPECT_EQ(hand.getListType(), Type::kDoi);
    EXPECT_EQ(hand.getNumberCount()[13], 2);
    EXPECT_EQ(codes(hand.getBiggestPokerSuite()), codes(cards("Kc Kd")));
}

}  // namespace
}  // namespace pelvaro

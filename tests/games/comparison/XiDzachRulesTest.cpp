/*
 * Checks how a hand of xì dzách is counted, named, ranked and sorted, without a table. hand keeps
 * the cards in the order written, so the cases can put an ace first or second; the last test
 * instead adds cards in order and compares the exact sequence.
 */
#include <gtest/gtest.h>

#include "games/comparison/xidzach/rules/XiDzachCardSuite.h"
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

using Suite = XiDzachCardSuite;

/// In the order given, as a server message keeps them.
Suite hand(std::string_view cards) {
    return Suite(parseCards(cards));
}

TEST(XiDzachRules, CountsPointsAndNamesTheHand) {
    // An ace bends to the hand: 11 and 1 in A-A-9 = 21, 10 and 1 in A-A-K = 21, but 1 in the hands
    // of four and five cards, so A-2-3-4 is 10. For hands of 16 to 21 without a name of their own,
    // the type is the points.
    const std::tuple<const char*, int, int, const char*> kCases[] = {
        {"Ah As", 12, Suite::kXiBang, "Xì bàng"},
        {"Ah Kd", 21, Suite::kXiDzach, "Xì dzách"},
        // The server keeps the order it dealt, so the ace may come second.
        {"Kd Ah", 21, Suite::kXiDzach, "Xì dzách"},
        {"Tc Ad", 21, Suite::kXiDzach, "Xì dzách"},
        {"Ah 9d", 20, 20, "20 điểm"},
        {"Ah 5d", 16, 16, "16 điểm"},
        {"Ah Ad 9c", 21, 21, "21 điểm"},
        {"Ah Ad Kc", 21, 21, "21 điểm"},
        {"Ah 5d 6c", 21, 21, "21 điểm"},
        {"Ah 2d 3c 4s", 10, Suite::kChuaDuTuoi, "Chưa đủ tuổi"},
        {"Ah 2d 3c 4s 5h", 15, Suite::kNguLinh, "Ngũ linh"},
        {"2h 3d 4c 5s 7h", 21, 21, "21 điểm"},
        {"Kh Qd 2c", 22, Suite::kQuac, "Quắc"},
        {"7h 8d", 15, Suite::kChuaDuTuoi, "Chưa đủ tuổi"},
        {"Th Jd", 20, 20, "20 điểm"},
    };
    for (const auto& [cards, points, type, text] : kCases) {
        EXPECT_EQ(hand(cards).getPoint(), points) << cards;
        EXPECT_EQ(hand(cards).getType(), type) << cards;
        EXPECT_EQ(Suite::typeText(hand(cards).getType()), text) << cards;
    }
}

TEST(XiDzachRules, RanksHandsByKindAndFiveCardHandsByFewerPoints) {
    // Two bust hands tie whatever their points, here 22 and 25.
    const std::tuple<const char*, const char*, int> kCases[] = {
        {"Ah As", "Ah Kd", 1},
        {"Kd Ah", "Ah 2c 3d 4s 5h", 1},
        {"Ah 2c 3d 4s 5h", "2h 3d 4c 5s 7h", 1},
        {"2h 3d 4c 5s 4h", "2h 3d 4c 5s 6h", 1},  // 18 beats 20
        {"2h 3d 4c 5s 4h", "2c 3s 4h 5d 4d", 0},
        {"Th Jd", "9h Ad", 0},
        {"Th Jd", "9h 8d", 1},
        {"Kh Qd 2c", "7h 8d", 1},  // bust ranks above under age
        {"Kh Qd 2c", "Kc Jd 5s", 0},
    };
    for (const auto& [first, second, result] : kCases) {
        EXPECT_EQ(hand(first).compareWith(hand(second)), result) << first << " against " << second;
        EXPECT_EQ(hand(second).compareWith(hand(first)), -result) << second << " against " << first;
    }
}

TEST(XiDzachRules, KeepsAcesFirstWhenCardsAreAddedInOrder) {
    Suite cards;
    cards.addCardsInOrder(parseCards("9h Kd Ah 2c As"));
    // Compared unsorted, since the order is the result being tested.
    EXPECT_EQ(cards.cards(), parseCards("As Ah 2c 9h Kd"));
}

}  // namespace
}  // namespace pelvaro

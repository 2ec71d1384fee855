/*
 * Checks the Lieng hand rules without a table: hands written as text go through cards(), and the
 * results are held against tables of expected values. The type with its number comes first, then
 * the comparison of two hands, then input that is no hand at all.
 */
#include <gtest/gtest.h>

#include "games/comparison/lieng/rules/LiengCardSuite.h"
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

using Type = LiengCardSuite::Type;
constexpr auto cards = suiteOf<LiengCardSuite>;

TEST(LiengRules, NamesAHand) {
    // Points are the sum of the cards modulo ten, with an ace as 1 and tens and faces as nothing:
    // 9c 8d Kh makes 7, 9c 9d 4h makes 22 and so 2, and Tc Jd Kh makes 0.
    const std::tuple<const char*, int, int> kCases[] = {
        {"3c Ad 2h", Type::kLieng, 3},   {"Ac Kd Qh", Type::kLieng, 14},  {"Jc Qd Kh", Type::kLieng, 13},
        {"Kc Ad 2h", Type::kMauthau, 3}, {"Jc Jd Qh", Type::kDi, 0},      {"9c 8d Kh", Type::kMauthau, 7},
        {"Tc Jd Kh", Type::kMauthau, 0}, {"Tc Jd Qh", Type::kLieng, 12},  {"5c 5d 5h", Type::kSap, 5},
        {"Ac Ad As", Type::kSap, 3},     {"9c 9d 4h", Type::kMauthau, 2},
    };
    for (const auto& [hand, type, number] : kCases) {
        EXPECT_EQ(cards(hand).getListType(), type) << hand;
        const int measured = type == Type::kLieng ? cards(hand).getLiengNumber() : cards(hand).getPoint();
        if (type == Type::kLieng || type == Type::kMauthau) {
            EXPECT_EQ(measured, number) << hand;
        }
    }
}

TEST(LiengRules, RanksHands) {
    const std::tuple<const char*, const char*, int> kCases[] = {
        {"Ac Ad As", "Kc Kd Ks", 1},  {"2c 2d 2s", "Qc Kd Ah", 1}, {"Qc Kd Ah", "Jc Qd Kh", 1},
        {"Ac 2d 3h", "2c 3d 4h", -1}, {"Ac 2d 3h", "Jc Jd Qh", 1}, {"Jc Jd Qh", "Kc Qd Kh", 0},
        {"Jc Jd Qh", "9c 9d 9h", -1}, {"9c 8d Kh", "4c 2d Ah", 0}, {"9c 9d Kh", "4c 2d Ah", 1},
        {"Tc Jd Kh", "Ac Kd Jh", -1},
    };
    for (const auto& [hand, other, result] : kCases) {
        EXPECT_EQ(cards(hand).compareWith(cards(other)), result) << hand << " against " << other;
        // Swapping the hands has to flip the sign; equal points, such as 9c 8d Kh and 4c 2d Ah
        // with 7 each, stay at 0.
        EXPECT_EQ(cards(other).compareWith(cards(hand)), -result) << other << " against " << hand;
    }
}

TEST(LiengRules, AShortOrBrokenHandIsNoHand) {
    // Too few cards, too many, and three cards of which one has an invalid code; -1 is the type of
    // no hand.
    for (const LiengCardSuite& hand :
         {cards(""), cards("5c 5d"), cards("5c 5d 5h 5s"),
          LiengCardSuite(std::vector{Card::create(5, 0), Card::create(5, 1), Card::decode(-3)})}) {
        EXPECT_FALSE(hand.isComplete()) << hand;
        EXPECT_EQ(hand.getListType(), -1) << hand;
        EXPECT_FALSE(hand.isSap()) << hand;
    }
}

}  // namespace
}  // namespace pelvaro

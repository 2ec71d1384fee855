/*
 * Checks the rules of Bacay without a table: what a hand counts, which of two hands is bigger, who
 * pays what at the end and how high a bet may go. The card tests build their hands from strings
 * through hand(), while the money tests pass plain sums.
 */
#include <gtest/gtest.h>

#include "games/comparison/bacay/rules/BacayCardSuite.h"
#include "games/comparison/bacay/rules/BacayMoneyLogic.h"
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

BacayCardSuite hand(std::string_view cards) {
    return BacayCardSuite(parseCards(cards));
}

// Suits: c 0, d 1, h 2, s 3; from the highest, d, h, s, c.
TEST(BacayRules, CountsPointsFromOneToTen) {
    // Points are the last digit of the sum, with 0 counting as 10: 9+8+3 is 20 and gives 10, 9+9+9
    // is 27 and gives 7.
    const std::pair<const char*, int> kCases[] = {
        {"9c 8d 3h", 10}, {"Ac 2d 3h", 6}, {"Ac 4d 6h", 1}, {"Ac Ad 9h", 1}, {"9c 9d 9h", 7}, {"5c 5d 9h", 9},
    };
    for (const auto& [cards, points] : kCases) EXPECT_EQ(hand(cards).getPoint(), points) << cards;
}

TEST(BacayRules, BreaksEqualPointsByTheBestCardSuitFirst) {
    const std::tuple<const char*, const char*, bool> kCases[] = {
        {"2d 3c 4c", "9s 9h 2c", false},  // 9 against 10 points
        {"2d 4c 4s", "Ah 2h 7c", true},   // 10 each: the 2 of diamonds beats any heart
        {"Ah 2h 7c", "9s 4s 7s", true},   // hearts beat spades
        {"9s 4s 7s", "Ac 2c 7c", true},   // spades beat clubs
        {"Ac 2c 7c", "9c 4c 7c", true},   // the ace counts 10
        {"Ac 2c 7c", "Ac 3c 6c", false},  // the same best card
    };
    // The comparison is strict: with the ace of clubs on top of both hands the answer is false,
    // though their other cards differ.
    for (const auto& [first, second, bigger] : kCases)
        EXPECT_EQ(hand(first).biggerThan(hand(second)), bigger) << first << " against " << second;
}

TEST(BacayRules, RanksAnySuitByteOutsideTheDeckAsTheThirdSuit) {
    EXPECT_EQ(BacayCardSuite::getBacayCardType(3), BacayCardSuite::getBacayCardType(-1));
    EXPECT_EQ(BacayCardSuite::getBacayCardType(3), BacayCardSuite::getBacayCardType(100));
    EXPECT_FALSE(hand("Ac 2c").isHand());
    // Three cards are not enough: the ten is outside this game's deck.
    EXPECT_FALSE(hand("Ac 2c Tc").isHand());
    EXPECT_TRUE(hand("Ac 2c 9c").isHand());
}

TEST(BacayMoney, SettlesEveryPlayerAndCapsOnlyTheOwnersLoss) {
    using Money = BacayMoneyLogic;
    struct Case {
        std::vector<Money::Stake> stakes;
        int ownerCash;
        // A loss is paid in full, a win comes less a twentieth: 3000 brings 2850.
        std::vector<int> players;
        // The owner's wins lose a twentieth too, and the loss stops at ownerCash: five wins of
        // 5000 cost 12'000, not 25'000.
        int owner;
        // The same result before the twentieth and the cap are taken off, hence 1000 - 3000 beside
        // 950 - 3000.
        int ownerShown;
    };
    const Case kCases[] = {
        {{{1000, true}}, 100'000, {950}, -1000, -1000},
        {{{1000, false}, {3000, true}}, 100'000, {-1000, 2850}, 950 - 3000, 1000 - 3000},
        // Five winners against an owner who has less than they won.
        {std::vector<Money::Stake>(5, {5000, true}), 12'000, std::vector(5, 4750), -12'000, -25'000},
        {{{1000, false}}, 0, {-1000}, 950, 1000},
        {{}, 5000, {}, 0, 0},
    };
    for (const Case& test : kCases) {
        const auto settlement = Money::settle(test.stakes, test.ownerCash);
        EXPECT_EQ(settlement.players, test.players);
        EXPECT_EQ(settlement.owner, test.owner);
        EXPECT_EQ(settlement.ownerShown, test.ownerShown);
    }
}

TEST(BacayMoney, LimitsABetByFiveStakesMyCashAndAFifthOfTheOwners) {
    // The least of 5 x 1000, my 3000 and 20'000 / 5 wins.
    EXPECT_EQ(BacayMoneyLogic::largestBet(1000, 3000, 20'000), 3000);
    EXPECT_EQ(BacayMoneyLogic::largestBet(1000, 10'000, 20'000), 4000);
    // An owner's cash of -1 sets no limit, so the five stakes decide.
    EXPECT_EQ(BacayMoneyLogic::largestBet(1000, 10'000, -1), 5000);
    // Never below the table's bet: the server decides.
    EXPECT_EQ(BacayMoneyLogic::largestBet(1000, 500, 20'000), 1000);
    // A fifth of 3000 is 600, which is lifted to the table's 1000.
    EXPECT_EQ(BacayMoneyLogic::largestBet(1000, 10'000, 3000), 1000);
}

}  // namespace
}  // namespace pelvaro

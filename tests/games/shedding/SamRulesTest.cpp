/*
 * Checks the Sam rules on card sets written as text, without a table or a server. The tests build
 * on one another: first the order of cards, then the kinds of set, then which set beats which, and
 * last the hints that search a hand for such a set. The money tests cover what a loser pays for
 * the cards kept and the price of going out on twos.
 */
#include <gtest/gtest.h>

#include "games/shedding/sam/rules/XamCardSuite.h"
#include "games/shedding/sam/rules/XamMoneyLogic.h"
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

using Kind = XamCardSuite::Kind;
constexpr auto cards = suiteOf<XamCardSuite>;

/// Of one number, the order of the suits is the order in which they were added; the game ignores it.
std::vector<int> codes(const XamCardSuite& set) {
    std::vector<int> result;
    for (const Card& card : set) result.push_back(card.encode());
    std::ranges::sort(result);
    return result;
}

TEST(SamRules, OrdersByNumberAloneFromTheThreeToTheTwo) {
    EXPECT_EQ(cards("2h Ac 3h 3c Kd").cards(), parseCards("3c 3h Kd Ac 2h"));
    // Equal numbers compare as not less, whatever their suits.
    EXPECT_FALSE(XamCardSuite::compareCard(Card::create(9, 3), Card::create(9, 0)));
}

TEST(SamRules, NamesTheKindOfASet) {
    // The ace and the two may open a straight, and the ace may close one after the king, but a
    // straight does not run on from the ace into the two: Q-K-A counts while K-A-2 does not.
    // Consecutive pairs are no kind at all.
    const std::pair<const char*, Kind> kCases[] = {
        {"", Kind::None},
        {"2h", Kind::Rac},
        {"7c 7h", Kind::Doi},
        {"7c 7h 7s", Kind::Ba},
        {"9c 9d 9h 9s", Kind::TuQuy},
        {"Qc Kd Ah", Kind::Sanh},
        {"Ah 2c 3c", Kind::Sanh},
        {"2c 3d 4h", Kind::Sanh},
        {"Ah 2c 3c 4d 5s", Kind::Sanh},
        {"Kd Ah 2c", Kind::None},
        {"Qc Kd Ah 2s", Kind::None},
        {"2c 3d 5h", Kind::None},
        {"3c 4c 6c", Kind::None},
        {"Ac 2d", Kind::None},
        {"3c 3d 4c 4d 5c 5d", Kind::None},
    };
    for (const auto& [set, kind] : kCases) EXPECT_EQ(cards(set).getListNormalType(), kind) << set;
}

TEST(SamRules, BeatsAndCuts) {
    // Straights are compared only at equal length, with A-2-3 lowest and Q-K-A highest. Four of a
    // kind cuts a single two, but neither a pair of twos nor a single ace.
    const std::tuple<const char*, const char*, bool> kCases[] = {
        {"Ah", "Kh", true},
        {"2s", "Ah", true},
        {"9c", "9h", false},
        {"9h 9s", "9c 9d", false},
        {"Tc Td", "9h 9s", true},
        {"8c 8d", "7c", false},
        {"2c 3d 4h", "Ah 2s 3c", true},
        {"3c 4d 5h", "Ah 2s 3c", true},
        {"4c 5d 6h", "2c 3d 4h", true},
        {"Ah 2s 3c", "2c 3d 4h", false},
        {"Qc Kd Ah", "Jc Qd Kh", true},
        {"3c 4d 5h 6s", "Jc Qd Kh", false},
        {"4c 4d 4h 4s", "2h", true},
        {"4c 4d 4h 4s", "2c 2d", false},
        {"4c 4d 4h 4s", "3c 3d 3h 3s", true},
        {"3c 3d 3h 3s", "4c 4d 4h 4s", false},
        {"4c 4d 4h 4s", "Ah", false},
    };
    for (const auto& [set, table, wins] : kCases)
        EXPECT_EQ(cards(set).ableToWin(cards(table)), wins) << set << " on " << table;
}

TEST(SamRules, StraightsComeInTheGamesOrderWhereverTheyStart) {
    const XamCardSuite hand = cards("Ah 2c 3d 4s 5c Qc Kd");
    // The number is where the straight starts, but the result lists the ace and the two last, as
    // the game orders them. Starting at the king fails because nothing may follow the ace, and
    // starting at 4 fails because the hand has no six.
    const std::tuple<int, int, const char*> kCases[] = {
        {Card::kAce, 3, "3d Ah 2c"},   {2, 4, "3d 4s 5c 2c"}, {3, 3, "3d 4s 5c"},
        {Card::kQueen, 3, "Qc Kd Ah"}, {Card::kKing, 3, ""},  {4, 3, ""},
    };
    for (const auto& [number, length, straight] : kCases) {
        const XamCardSuite found = hand.getSanh(number, length);
        EXPECT_EQ(found.cards(), parseCards(straight)) << number << " x " << length;
        EXPECT_TRUE(found.empty() || found.isSanh()) << number << " x " << length;
    }
}

TEST(SamRules, QuickChoiceFindsTheLowestAnswer) {
    // An equal number is no answer, so the sevens are passed over and Kd is offered on 7d. The
    // four fives are offered against a lone two, while four threes find nothing against a pair of
    // twos.
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"3c 7s 7h Kd", "7d", "Kd"},
        {"5c 5d 9c 9d 9h", "7d 7h", "9d 9h"},
        {"5c 5d 5h 5s 9c", "2h", "5c 5d 5h 5s"},
        {"3c 3d 3h 3s", "2c 2d", ""},
        {"Tc Td Th Ts 3c", "9c 9d 9h 9s", "Tc Td Th Ts"},
        {"3c 4d 5h 6c 7d", "4c 5d 6h", "5h 6c 7d"},
        // Only a hint: 2-3-4 and 3-4-5 would beat A-2-3 as well.
        {"2c 3d 4h 5c 6d", "Ah 2s 3c", "4h 5c 6d"},
    };
    for (const auto& [hand, table, answer] : kCases) {
        const XamCardSuite found = cards(hand).findBiggerCardSuite(cards(table), cards(table).invitesCut());
        EXPECT_EQ(codes(found), codes(cards(answer))) << hand << " on " << table;
    }
}

TEST(SamRules, TouchHintsHoldTheTouchedCard) {
    const XamCardSuite hand = cards("Ah 2c 3d 3h 4c 5s 9c 9h 9s Kd");
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"9h", "8c 8d", "9h 9c"},       {"9c", "8c 8d", ""},    {"2c", "Ac 2d 3s", "2c 3h 4c"},
        {"3d", "Ac 2d 3s", "3d 4c 5s"}, {"Ah", "2d 3s 4h", ""}, {"Kd", "Qc", ""},
    };
    for (const auto& [touched, table, hint] : kCases) {
        const Card card = cards(touched).front();
        EXPECT_EQ(codes(hand.findBiggerCardSuite(cards(table), card.number, card.suit)), codes(cards(hint)))
            << touched << " on " << table;
    }
    // A whole group is offered only if it has more than one card and its number is not needed by a
    // straight: the nines come back together, but the sixes beside 5 and 7 do not.
    const std::tuple<const char*, int, const char*> kFree[] = {
        {"Ah 2c 3d 4c 4h", 4, ""},
        {"9c 9h 9s Kd", 9, "9c 9h 9s"},
        {"5c 6c 6h 7d", 6, ""},
        {"9c Kd", 9, ""},
    };
    for (const auto& [held, number, hint] : kFree)
        EXPECT_EQ(codes(cards(held).getFullSuiteIfNotInSanh(number)), codes(cards(hint))) << held;
}

TEST(SamMoney, ALoserPaysForWhatHeKept) {
    constexpr int kBet = 1'000;
    // Cards cost a bet each, so three cost 3000. A hand of nothing but twos costs 10 bets a card,
    // while a two kept beside a five counts as an ordinary card. All ten cards kept cost 14 bets,
    // not 10.
    const struct {
        const char* kept;
        int lost;
    } kCases[] = {
        {"", 0},
        {"3c 7d Kh", -3'000},
        {"2c 2d", -20'000},
        {"2c 5d", -2'000},
        {"3c 4c 5c 6c 7c 8c 9c Tc Jc Qc", -14'000},
    };
    for (const auto& test : kCases)
        EXPECT_EQ(XamMoneyLogic::cashLostWhenFinish(kBet, BaseCardSuite(parseCards(test.kept))), test.lost)
            << test.kept;
    // Going out on 2s: the bet a card, or what the winner's cash pays for each.
    EXPECT_EQ(XamMoneyLogic::unitWhen2Cuoi(kBet, 100'000, 7), kBet);
    // 3500 shared over 7 cards is 500 each, below the bet. With 100000 the share would exceed the
    // bet, so the bet is the limit.
    EXPECT_EQ(XamMoneyLogic::unitWhen2Cuoi(kBet, 3'500, 7), 500);
}

}  // namespace
}  // namespace pelvaro

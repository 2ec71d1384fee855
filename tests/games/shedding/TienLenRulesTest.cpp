/*
 * Checks the rules of Tiến Lên on sets of cards alone, without a table or a screen. Short strings
 * are parsed into sets, and tables of cases compare their order, kind and strength with what is
 * expected. The hints build on that strength, so their cases lean on the same ranking, and an
 * empty answer means that there is nothing to offer. The last tests turn sets and places into
 * units and money.
 */
#include <gtest/gtest.h>

#include "games/shedding/tienlen/rules/TLMNCardSuite.h"
#include "games/shedding/tienlen/rules/TLMNMoneyLogic.h"
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

using Kind = TLMNCardSuite::Kind;
constexpr auto cards = suiteOf<TLMNCardSuite>;
constexpr auto kThreePairs = "4c 4d 5c 5d 6c 6d";
constexpr auto kFourPairs = "4c 4d 5c 5d 6c 6d 7c 7d";
constexpr auto kFour = "9c 9d 9h 9s";

TEST(TienLenRules, OrdersFromTheThreeOfSpadesToTheTwoOfHearts) {
    // The number decides before the suit, with 2 above the ace; among equal numbers spades are
    // below clubs and hearts are highest.
    EXPECT_EQ(cards("2h Ac 3h 2s 3c Kd 3s").cards(), parseCards("3s 3c 3h Kd Ac 2s 2h"));
}

TEST(TienLenRules, NamesTheKindOfASet) {
    // Straights and runs of pairs end at the ace, so "Kd Ah 2c" is no set. A run needs three
    // pairs, while six pairs count even with gaps and 2s.
    const std::pair<const char*, Kind> kCases[] = {
        {"", Kind::None},
        {"2h", Kind::Rac},
        {"7c 7h", Kind::Doi},
        {"7c 8c", Kind::None},
        {"7c 7h 7s", Kind::Ba},
        {kFour, Kind::TuQuy},
        {"Qc Kd Ah", Kind::Sanh},
        {"Kd Ah 2c", Kind::None},
        {"Ah 2c 3c", Kind::None},
        {"3c 4c 6c", Kind::None},
        {"3c 3d 4c 4d", Kind::None},
        {kThreePairs, Kind::Doithong3},
        {"Kc Kd Ac Ad 2c 2d", Kind::None},
        {kFourPairs, Kind::Doithong4},
        {"3c 3d 4c 4d 5c 5d 6c 6d 7c 7d", Kind::Doithong5},
        {"3c 3d 5c 5d 7c 7d 9c 9d Jc Jd 2c 2d", Kind::Doi6},
    };
    for (const auto& [set, kind] : kCases) EXPECT_EQ(cards(set).getListNormalType(), kind) << set;
}

TEST(TienLenRules, BeatsAndCuts) {
    // Between sets of one kind and length the highest card decides: 4c 5c 6h wins over 4d 5d 6d by
    // its 6h. Three pairs cut a single 2 but not two; four of a kind cuts both, and three pairs
    // too.
    const std::tuple<const char*, const char*, bool> kCases[] = {
        {"7h", "7d", true},
        {"7s", "7c", false},
        {"2s", "Ah", true},
        {"7s 7h", "7c 7d", true},
        {"8c 8d", "7c", false},
        {"4c 5c 6h", "4d 5d 6d", true},
        {"4c 5c 6c 7c", "3d 4d 5d", false},
        {kThreePairs, "2h", true},
        {kThreePairs, "Ah", false},
        {kThreePairs, "2s 2c", false},
        {kThreePairs, kFour, false},
        {kFour, "2h", true},
        {kFour, "2d 2h", true},
        {kFour, kThreePairs, true},
        {kFour, "Tc Td Th Ts", false},
        {kFour, "2c 2d 2h", false},
        {kFour, kFourPairs, false},
        {kFourPairs, kFour, true},
        {kFourPairs, "2d 2h", true},
        {kFourPairs, "4h 4s 5h 5s 6h 6s 7h 7s", false},
        {"3c 3d 4c 4d 5c 5d 6c 6d 7c 7d", "2h", false},
    };
    for (const auto& [set, table, wins] : kCases)
        EXPECT_EQ(cards(set).ableToWin(cards(table)), wins) << set << " on " << table;
}

TEST(TienLenRules, QuickChoiceFindsTheLowestAnswer) {
    // The answer is the lowest that wins: with 6s and 6h in hand, 4c 5c 6s fails against 6d, so 6h
    // is taken. A cut is offered only against a set that invites one, so four 9s stay in hand
    // against an ace.
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"3c 7s 7h Kd", "7d", "7h"},
        {"7s 7c 9c 9d 9h", "7d 7h", "9c 9d"},
        {"5c 5d 5h Jc Jd Jh", "6c 6d 6h", "Jc Jd Jh"},
        {"4c 5c 6s 6h 7c", "4d 5d 6d", "4c 5c 6h"},
        {"4c 5c 6s 7c", "4d 5d 6d", "5c 6s 7c"},
        {"Kc Ac 2c", "Jd Qd Kd", ""},
        {"4c 4d 5c 5d 6c 6d 9c 9d 9h 9s", "2h", kThreePairs},
        {"4c 4d 5c 5d 6c 6d 9c 9d 9h 9s", "2d 2h", kFour},
        {"3c 3d 4c 4d 5c 5d 9c 9d 9h 9s", "7c 7d 8c 8d Tc Td", ""},
        {"3c 3d 4c 4d 5c 5d 9c 9d 9h 9s", "Tc Td Jc Jd Qc Qd", kFour},
        {kFourPairs, kFour, kFourPairs},
        {kFour, "Ah", ""},
    };
    for (const auto& [hand, table, answer] : kCases)
        EXPECT_EQ(cards(hand).findBiggerCardSuite(cards(table), cards(table).invitesCut()), cards(answer))
            << hand << " on " << table;
}

TEST(TienLenRules, TouchHintsBuildOnTheTouchedCard) {
    const TLMNCardSuite hand = cards("5s 5h 6c 7c 7h 9s 9c 9h Qd");
    // The touched card is the lowest of the hint: 9c finds 9h, but 9h finds nothing above itself.
    // Against 7d the straight from 5h must end in 7h; against 5d the lower 7c is enough. A single
    // card gets no hint.
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"9c", "8c 8d", "9c 9h"},
        {"9h", "8c 8d", ""},
        {"5s", "8c 8d", ""},
        {"5h", "5d 6d 7d", "5h 6c 7h"},
        {"5h", "3d 4d 5d", "5h 6c 7c"},
        {"6c", "3d 4d 5d", ""},
        {"Qd", "3d", ""},
    };
    for (const auto& [touched, table, hint] : kCases) {
        const Card card = cards(touched).front();
        EXPECT_EQ(hand.findBiggerCardSuite(cards(table), card.number, card.suit), cards(hint))
            << touched << " on " << table;
    }
    // The 9s touch no 8 or ten, so all three are given; the 7s lie in 5-6-7, and the queen is
    // alone.
    EXPECT_EQ(hand.getFullSuiteIfNotInSanh(9), cards("9s 9c 9h"));
    EXPECT_TRUE(hand.getFullSuiteIfNotInSanh(7).empty());
    EXPECT_TRUE(hand.getFullSuiteIfNotInSanh(Card::kQueen).empty());
}

TEST(TienLenRules, CountsWhatALoserKept) {
    // A black 2 counts 1 and a red one 2. In the last hand the 2s give 3, and the four 7s with the
    // pairs up to the tens the other 4.
    const std::pair<const char*, int> kCases[] = {
        {"3c 9d", 0},
        {"2s 2h", 3},
        {"2c 2d 2h 2s", 6},
        {kFourPairs, 2},
        {"Kc Kd Ac Ad 2c 2s", 2},
        {"2h 2s 7c 7d 7h 7s 8c 8d 9c 9d Tc Td", 7},
    };
    for (const auto& [hand, units] : kCases) EXPECT_EQ(cards(hand).getThoiCount(), units) << hand;
}

TEST(TienLenRules, PlacesShareOutExactlyTheStakes) {
    for (int players = 2; players <= 4; ++players) {
        // The stakes come in negative, so the shares of all places must bring the sum back to
        // exactly zero, with no fee taken here.
        int sum = players * TLMNMoneyLogic::cashLostWhenBet(1000);
        for (int rank = 0; rank < players; ++rank)
            sum += TLMNMoneyLogic::cashChangeWhenFinishGame(1000, rank, players);
        EXPECT_EQ(sum, 0) << players;
    }
    const std::pair<const char*, int> kCuts[] = {
        {"2s", -1000}, {"2c", -1000}, {"2d", -2000}, {"2s 2c", -2000}, {kFour, -2000}};
    for (const auto& [set, cost] : kCuts)
        EXPECT_EQ(TLMNMoneyLogic::cashLostWhenChat(1000, cards(set)), cost) << set;
}

}  // namespace
}  // namespace pelvaro

/*
 * Checks the Maubinh rules without a table, from single rows through whole hands to the money.
 * Rows are typed, compared, priced by position and put in display order; a hand of thirteen cards
 * splits into a front row of three and two rows of five, and is then judged for fouls and instant
 * wins. The money tests turn row results into payments, show one payment between two players, and
 * settle a list of payments against the cash that the losers have.
 */
#include <gtest/gtest.h>

#include <map>

#include "games/comparison/maubinh/rules/MaubinhMoneyLogic.h"
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

using Type = ChiMauBinhCardSuite::Type;

ChiMauBinhCardSuite row(std::string_view text) {
    return suiteOf<ChiMauBinhCardSuite>(text);
}

/// Front, middle and back row, in arrangement order.
MaubinhCardSuite hand(std::string_view text) {
    // The double spaces in the test data only mark where a row ends; each pass removes one space,
    // so a wider gap shrinks to a single one as well.
    std::string cards(text);
    for (auto wide = cards.find("  "); wide != std::string::npos; wide = cards.find("  "))
        cards.erase(wide, 1);
    return MaubinhCardSuite(parseCards(cards));
}

TEST(MaubinhRules, TypesARow) {
    // The ace closes a straight at either end, as in A 2 3 4 5 and T J Q K A, but the run does not
    // wrap round: J Q K A 2 is a plain row.
    const std::pair<const char*, Type> kCases[] = {
        {"2c 5d 9h Jc Kd", Type::MauThau},
        {"2c 2d 9h Jc Kd", Type::Doi},
        {"2c 2d 9h 9c Kd", Type::Thu},
        {"9s 9h 9c 3d Kd", Type::SamCo},
        {"Ac 2d 3h 4c 5d", Type::Sanh},
        {"Tc Jd Qh Kc Ad", Type::Sanh},
        {"Jd Qh Kc Ad 2c", Type::MauThau},
        {"2h 7h 9h Jh Kh", Type::Thung},
        {"9s 9h 9c Kd Kh", Type::CuLu},
        {"9s 9h 9c 9d Kh", Type::TuQuy},
        {"5h 6h 7h 8h 9h", Type::ThungPhaSanh},
        // A front row is never a straight or a flush.
        {"Qh Kh Ah", Type::MauThau},
        {"Kd Kh 3c", Type::Doi},
        {"Kd Kh Kc", Type::SamCo},
    };
    for (const auto& [cards, type] : kCases) EXPECT_EQ(row(cards).getListType(), type) << cards;
}

TEST(MaubinhRules, ComparesRows) {
    // Higher first; equal rows are given twice.
    const std::tuple<const char*, const char*, int> kCases[] = {
        {"2c 3d 4h 5c 6d", "Ac 2d 3h 4c 5s", 1},
        {"Tc Jd Qh Kc Ad", "9c Td Jh Qc Kd", 1},
        {"Kc Kd 9h 5c 3d", "Kh Ks 7c", 1},
        {"Kh Ks 9c", "Kc Kd 7h 5c 3d", 1},
        {"Ac Ad 3h 3c 2d", "Kc Kd Qh Qc Jd", 1},
        {"9c 9d 4h 4c Ad", "9h 9s 4d 4s Kd", 1},
        {"8c 8d 8h Kc Kd", "7c 7d 7h Ac Ad", 1},
        {"5c 5d 5h 5s 2d", "4c 4d 4h 4s Ad", 1},
        {"2h 7h 9h Jh Ah", "3c 7c 9c Jc Kc", 1},
        {"Ac 9d 7h", "Kc Qd 7c", 1},
        {"Ac 9d 7h", "Ad 9c 7s", 0},
        {"2h 7h 9h Jh Kh", "2c 7c 9c Jc Kc", 0},
        {"Tc Jd Qh Kc Ad", "Th Js Qc Kd As", 0},
    };
    // Rows of three and five cards are compared with each other too, because the foul check needs
    // it: with kings paired on both sides, the next card decides, 9 over 7, whichever row is
    // longer. Suits do not break a tie, so two flushes with the same numbers give 0. A 2 3 4 5
    // counts as the lowest straight, below 2 3 4 5 6, although it holds an ace.
    for (const auto& [higher, lower, result] : kCases) {
        EXPECT_EQ(row(higher).compareWith(row(lower)), result) << higher << " / " << lower;
        EXPECT_EQ(row(lower).compareWith(row(higher)), -result) << lower << " / " << higher;
    }
}

TEST(MaubinhRules, PaysStrongRowsByPosition) {
    const std::tuple<const char*, int, int> kCases[] = {
        {"Kd Kh Kc", 0, 6},       {"9s 9h 9c 3d Kd", 1, 1},  {"9s 9h 9c 3d Kd", 2, 1},
        {"9s 9h 9c Kd Kh", 1, 4}, {"9s 9h 9c Kd Kh", 2, 1},  {"9s 9h 9c 9d Kh", 1, 16},
        {"9s 9h 9c 9d Kh", 2, 8}, {"5h 6h 7h 8h 9h", 1, 20}, {"5h 6h 7h 8h 9h", 2, 10},
        {"2h 7h 9h Jh Kh", 2, 1}, {"Ac 2d 3h 4c 5d", 1, 1},  {"Kd Kh 3c", 0, 1},
    };
    // Positions count from 0 at the front to 2 at the back, and the same cards can be worth less
    // further back: a full house pays 4 in the middle but 1 at the back, and three of a kind pays
    // 6 in front but 1 elsewhere.
    for (const auto& [cards, position, rate] : kCases)
        EXPECT_EQ(row(cards).getWinRate(position), rate) << cards << " at " << position;
}

TEST(MaubinhRules, FindsFoulsAndInstantWins) {
    // SanhRong looks at the numbers of the whole hand, while BaSanh, BaThung and LucPheBon depend
    // on the rows. A hand may fit two kinds: A 2 3, 4 to 8 and 9 to K are three straights and also
    // thirteen numbers, and SanhRong is the answer. In front, Q K A counts as a straight for
    // BaSanh, but K A 2 does not.
    const std::tuple<const char*, bool, int> kCases[] = {
        // A full house in the middle, a straight at the back: the middle beats the back.
        {"2c 3d 5h  9s 9h 9c Kd Kh  4c 5d 6h 7c 8d", true, 0},
        {"Kc Kd 9h  Kh Ks 7c 5c 3d  2c 2d 2h 4s 6s", true, 0},
        {"Kc Kd 7h  Kh Ks 9c 5c 3d  2c 2d 2h 4s 6s", false, 0},
        {"2c 3d 4h  5c 6d 7h 8s 9c  Ts Jc Qd Kh Ad", false, MaubinhCardSuite::SanhRong},
        // Thirteen numbers, fouled as it lies.
        {"Ad Kh Qd  2c 3d 4h 5s 7c  6s 8c 9d Ts Jc", true, MaubinhCardSuite::SanhRong},
        {"Ac 2d 3h  4c 5d 6h 7s 8c  9s Tc Jd Qh Ks", false, MaubinhCardSuite::SanhRong},
        {"Qc Kd Ah  4c 5d 6h 7s 8c  9s Tc Jd Qh Ks", false, MaubinhCardSuite::BaSanh},
        {"Kc Ad 2h  4c 5d 6h 7s 8c  9s Tc Jd Qh Ks", false, 0},
        {"2c 7c 9c  2h 4h 6h 9h Jh  3d 5d 8d Td Qd", false, MaubinhCardSuite::BaThung},
        // An instant win counts however it is fouled.
        {"2c 7c 9c  3d 5d 8d Td Qd  2h 4h 6h 9h Jh", true, MaubinhCardSuite::BaThung},
        {"3c 3d 9c  4c 4d 5h 5s 9d  6s 6c 7d 7h Ks", false, MaubinhCardSuite::LucPheBon},
        // Four of a kind counts as two pairs, but only pair / two pairs / two pairs is six pairs.
        {"3c 3d 9c  6s 6c 7d 7h 8s  4c 4d 4h 4s 8c", false, 0},
        {"3c 3d 9c  4c 4d 5h 5s Kd  4h 4s 7c 7d Ks", false, MaubinhCardSuite::LucPheBon},
    };
    for (const auto& [cards, fouled, autoWin] : kCases) {
        // A foul can hang on one side card: kings with a 9 in front of kings with a 7 are fouled,
        // and exchanging the 9 and the 7 puts the hand right.
        EXPECT_EQ(hand(cards).isBinhlung(), fouled) << cards;
        EXPECT_EQ(hand(cards).getAutoWin(), autoWin) << cards;
    }
}

TEST(MaubinhRules, AShortOrBrokenHandIsNeitherFouledNorAnInstantWin) {
    MaubinhCardSuite shortHand = hand("Ac 2d 3h  4c 5d 6h 7s 8c  9s Tc Jd Qh");
    EXPECT_FALSE(shortHand.isBinhlung());
    EXPECT_EQ(shortHand.getAutoWin(), 0);
    // Twelve cards leave the back row one short, and it returns the four that are there.
    EXPECT_EQ(shortHand.getChi(2).count(), 4);
    EXPECT_TRUE(MaubinhCardSuite().getChi(0).empty());
    // An index past the last row gives an empty row, as an empty hand does.
    EXPECT_TRUE(MaubinhCardSuite().getChi(7).empty());

    // Codes outside the deck count nowhere.
    ChiMauBinhCardSuite broken{Card::decode(0), Card::decode(-1), Card::decode(127), Card::decode(-128)};
    EXPECT_EQ(broken.getNumberCount(), (std::array<int, 15>{}));
    EXPECT_EQ(broken.getTypeCount(), (std::array<int, 4>{}));
    EXPECT_EQ(broken.getListType(), Type::MauThau);
    // Ace to queen plus a broken card is thirteen cards, so the count alone would let the hand
    // through. The king's slot, 13, has to stay at zero, or the hand would pass for thirteen
    // numbers.
    MaubinhCardSuite withBroken = hand("Ac 2d 3h  4c 5d 6h 7s 8c  9s Tc Jd Qh");
    withBroken.add(Card::decode(-3));
    EXPECT_EQ(withBroken.getAutoWin(), 0);
    EXPECT_EQ(withBroken.getNumberCount()[13], 0);
}

TEST(MaubinhRules, ShowsARowInDisplayOrder) {
    const std::pair<const char*, const char*> kCases[] = {
        {"Kc 9d Ah Kd 9s", "Kc Kd 9d 9s Ah"},
        {"Ac 2d 3h 4c 5d", "5d 4c 3h 2d Ac"},
        {"Tc Jd Qh Kc Ad", "Ad Kc Qh Jd Tc"},
        {"7c 7d 7h 7s 2d", "7h 7c 7d 7s 2d"},
        {"Ac 2d 3h", "3h 2d Ac"},
        {"Ac 2d 4h", "Ac 4h 2d"},
    };
    // Pairs and larger groups come before single cards, so K K 9 9 stands ahead of the ace. A run
    // goes downwards with a low ace last, even in a front row, which is never typed as a straight:
    // 3h 2d Ac, but Ac 4h 2d without the run. Suits are compared as well, so the four sevens must
    // start with the heart.
    for (const auto& [cards, shown] : kCases)
        EXPECT_EQ(row(cards).getArrangeCards().cards(), parseCards(shown)) << cards;
}

TEST(MaubinhRules, PicksTheCardsThatMakeTheRow) {
    const std::pair<const char*, const char*> kCases[] = {
        {"2c 5d 9h Jc Kd", "Kd"},
        {"2c 2d 9h Jc Kd", "2c 2d"},
        {"2c 9d 9h Jc Jd", "9d 9h Jc Jd"},
        {"9s 9h 9c Kd Kh", "9s 9h 9c Kd Kh"},
        {"Ac 2d 3h 4c 5d", "Ac 2d 3h 4c 5d"},
    };
    // Side cards are left out and the rest keep their order in the row; a plain row is left with
    // its highest card alone.
    for (const auto& [cards, biggest] : kCases)
        EXPECT_EQ(row(cards).getBiggestCards().cards(), row(biggest).cards()) << cards;
}

TEST(MaubinhMoney, SettlesARowAndAnInstantWin) {
    const MaubinhCardSuite trips = hand("Kc Kd Kh  2c 3d 5h 9s Jc  4c 4d 6h 8c Qd");
    const MaubinhCardSuite plain = hand("2s 5d 7h  3c 4d 6s 9d Jd  5c 5s 7c Th Qh");
    // The foul flag comes from the caller and is not worked out from the cards, so the same two
    // hands can be compared with and without it. With the flag set, even three kings lose to a
    // plain front row.
    EXPECT_EQ(MaubinhMoneyLogic::compareRow(trips, false, plain, false, 0), 1);
    EXPECT_EQ(MaubinhMoneyLogic::rowAmount(100, trips, 0), 600);
    EXPECT_EQ(MaubinhMoneyLogic::compareRow(trips, true, plain, false, 0), -1);
    EXPECT_EQ(MaubinhMoneyLogic::compareRow(trips, true, plain, true, 2), 0);
    // A fouled hand loses each row once, at the winner's multiplier there; two fouled hands pay nothing.
    const MaubinhSeatHand seats[] = {{0, trips, true}, {1, plain, false}, {2, trips, true}};
    for (int row = 0; row < MaubinhCardSuite::kRowCount; ++row) {
        const auto payments = MaubinhMoneyLogic::rowPayments(100, seats, row);
        ASSERT_EQ(payments.size(), 2U) << row;
        for (const auto& [winner, loser, amount] : payments) EXPECT_EQ(winner, 1) << row;
        EXPECT_EQ(payments[0].loser, 0);
        EXPECT_EQ(payments[1].loser, 2);
        // Seat 1 wins with plain rows and a pair, each at multiplier 1, so 100 is due; the 6 for
        // the loser's three kings does not enter into it.
        EXPECT_EQ(payments[0].amount, 100) << row;
    }
    // The rate is 39 stakes, so 10 * 39 = 390; a kind that is no instant win has the rate 0.
    EXPECT_EQ(MaubinhMoneyLogic::autoWinAmount(10, MaubinhCardSuite::SanhRong), 390);
    EXPECT_EQ(MaubinhCardSuite::getRate(0), 0);
    EXPECT_EQ(MaubinhCardSuite::getRate(7), 0);
    EXPECT_EQ(MaubinhCardSuite::getRate(MaubinhCardSuite::RongCuon), 78);
    EXPECT_EQ(creditAfterFee(1000), 950);
}

TEST(MaubinhMoney, ShowsAPaymentAsTheOlderTableDoes) {
    struct Case {
        int amount;
        int loserCash;
        MaubinhCredit credit;
        MaubinhShownMoney winner;
        MaubinhShownMoney loser;
    };
    // The loser never drops below zero, and both changes show what was really paid. The winner's
    // cash takes 95 % of the debt with Owed, so 600 against 400 still credits 570, and 95 % of the
    // payment with Paid, so 390 against 300 credits 285. Fractions are dropped: 95 % of 390 is
    // 370.5 and becomes 370.
    const Case kCases[] = {
        // Trips in front at bet 100, against 900 and against 400: a row's winner is credited what it was
        // owed.
        {600, 900, MaubinhCredit::Owed, {570, 600}, {300, -600}},
        {600, 400, MaubinhCredit::Owed, {570, 400}, {0, -400}},
        // An instant win of 390 against 300: the winner is credited what was paid.
        {390, 300, MaubinhCredit::Paid, {285, 300}, {0, -300}},
        {390, 1000, MaubinhCredit::Paid, {370, 390}, {610, -390}},
        {600, 0, MaubinhCredit::Owed, {570, 0}, {0, 0}},
    };
    for (const auto& [amount, loserCash, credit, winner, loser] : kCases) {
        MaubinhShownMoney won;
        MaubinhShownMoney lost{loserCash, 0};
        MaubinhMoneyLogic::showPayment(won, lost, amount, credit);
        EXPECT_EQ(std::pair(won.cash, won.change), std::pair(winner.cash, winner.change))
            << amount << "/" << loserCash;
        EXPECT_EQ(std::pair(lost.cash, lost.change), std::pair(loser.cash, loser.change))
            << amount << "/" << loserCash;
    }
}

TEST(MaubinhMoney, WinnersReceiveOnlyWhatLosersPay) {
    struct Case {
        const char* name;
        // Written as winner, loser and amount owed.
        std::vector<MaubinhPayment> payments;
        // What a seat holds before settling; a seat that is not listed has nothing.
        std::map<Seat, int> cash;
        MaubinhFee fee;
        // What is really paid for each payment, in the same order and before the fee.
        std::vector<int> paid;
    };
    // A loser who is short splits what he has in proportion to his debts: 1000 against 1800 and
    // 600 gives 750 and 250. For 100 against 200 and 100 the shares are 66.67 and 33.33, so the
    // leftover unit makes 67 and 33. Winnings can be passed on, 950 of 1000 with EachPayment and
    // all 1000 with NetResult. Two seats without cash that owe each other 100 would both end at -5
    // after the fee, so nothing is paid.
    const Case kCases[] = {
        {"all can pay",
         {{0, 1, 600}, {0, 2, 400}, {1, 2, 800}},
         {{1, 600}, {2, 1200}},
         MaubinhFee::EachPayment,
         {600, 400, 800}},
        {"a loser with 1.000 who owes 1.800 and 600 shares it three to one",
         {{0, 2, 1800}, {1, 2, 600}},
         {{2, 1000}},
         MaubinhFee::EachPayment,
         {750, 250}},
        {"what does not divide goes to the larger remainder",
         {{0, 2, 200}, {1, 2, 100}},
         {{2, 100}},
         MaubinhFee::EachPayment,
         {67, 33}},
        // Seat 1 has nothing but what seat 2 pays it, less the fee.
        {"a loser pays out of what he wins",
         {{1, 2, 1000}, {0, 1, 2000}},
         {{2, 5000}},
         MaubinhFee::EachPayment,
         {1000, 950}},
        {"a net result is taken before the fee",
         {{1, 2, 1000}, {0, 1, 2000}},
         {{2, 5000}},
         MaubinhFee::NetResult,
         {1000, 1000}},
        {"two who owe each other with nothing cannot pay the fee",
         {{0, 1, 100}, {1, 0, 100}},
         {},
         MaubinhFee::EachPayment,
         {0, 0}},
        {"nor need they when the fee is on the result",
         {{0, 1, 100}, {1, 0, 100}},
         {},
         MaubinhFee::NetResult,
         {100, 100}},
    };
    for (const auto& [name, payments, cash, fee, paid] : kCases) {
        const std::vector<int> settled = MaubinhMoneyLogic::settle(payments, cash, fee);
        EXPECT_EQ(settled, paid) << name;
        // Nobody ends below nothing.
        std::map<Seat, std::int64_t> after(cash.begin(), cash.end());
        // Replays the payments on a copy of the starting cash. Only the final sums are checked,
        // since a seat may dip below zero on the way: in the last case seat 1 goes to -100 before
        // its own 100 arrives.
        for (std::size_t i = 0; i < payments.size(); ++i) {
            after[payments[i].loser] -= settled[i];
            after[payments[i].winner] +=
                fee == MaubinhFee::EachPayment ? creditAfterFee(settled[i]) : settled[i];
        }
        for (const auto& [seat, money] : after) EXPECT_GE(money, 0) << name << ", seat " << seat;
    }
}

}  // namespace
}  // namespace pelvaro

/*
 * Checks the card rules and money formulas of Phom without a table or a server. Hands are written
 * as text, and a card's tag marks it as taken while its group holds the id of its meld, with 0 for
 * a loose card. Fixed cases cover ordering, melds, discards, takes and sends. The search for the
 * best split is also compared with BruteForce, an exhaustive search, on random hands.
 */
#include <gtest/gtest.h>

#include <random>

#include "games/shedding/phom/rules/PhomCardSuite.h"
#include "games/shedding/phom/rules/PhomMoneyLogic.h"
#include "tests/support/Cards.h"

namespace pelvaro {
namespace {

constexpr auto cards = suiteOf<PhomCardSuite>;

/// The hand, with the listed cards marked as taken.
PhomCardSuite hand(const char* text, const char* taken = "") {
    // A card listed in taken must also stand in text, because the result of findCard is
    // dereferenced at once.
    PhomCardSuite suite = cards(text);
    for (const Card& card : parseCards(taken)) suite.findCard(card.number, card.suit)->tag = 1;
    return suite;
}

/// Cards with their melds: "7c7d7h" is meld 1, the next group meld 2, and so on; "0:Ks" is loose.
PhomCardSuite melds(std::initializer_list<std::pair<int, const char*>> groups) {
    PhomCardSuite suite;
    for (const auto& [meld, text] : groups) {
        // The card is copied, since its group is set before it is added.
        for (Card card : parseCards(text)) {
            card.group = static_cast<std::int8_t>(meld);
            suite.add(card);
        }
    }
    return suite;
}

TEST(PhomRules, OrdersByNumberWithTheLastOfEqualNumbersFirst) {
    const PhomCardSuite suite = cards("Kd 7c 7h Ac 7s");
    // Suits are numbered clubs 0, diamonds 1, hearts 2 and spades 3, so equal numbers stand in
    // falling order of suit.
    EXPECT_EQ(suite.cards(), parseCards("Ac 7s 7h 7c Kd"));
}

TEST(PhomRules, TellsAMeldOrItsStart) {
    // One or two cards pass as the start of a meld, and so does no card. The ace is low: it begins
    // a run before the 2 but does not follow the king.
    const std::pair<const char*, bool> kCases[] = {
        {"", true},
        {"7c", true},
        {"7c 7d", true},
        {"7c 8c", true},
        {"7c 9c", false},
        {"7c 8d", false},
        {"Ac 2c 3c", true},
        {"Qc Kc Ac", false},
        {"7c 7d 7h 7s", true},
        {"3c 4c 5c 6c 7c", true},
        {"7c 7d 8d", false},
    };
    for (const auto& [text, expected] : kCases) {
        PhomCardSuite suite(parseCards(text));  // as stored, not ordered
        EXPECT_EQ(suite.isPhomOrCa(), expected) << text;
    }
}

TEST(PhomRules, FindsTheSplitOfFewestLoosePoints) {
    // Loose cards count their number, so Q, K and A give 12 + 13 + 1 = 26. A taken card may not
    // stay loose, and one meld may not hold two of them; a hand that cannot meet both has no
    // split. In the case of four sevens with 7c and 9s taken, the 7s joins the run and leaves
    // three sevens for the other meld.
    const std::tuple<const char*, const char*, int> kCases[] = {
        {"", "", 0},
        // Four sevens would leave the 5 and the 6 loose.
        {"5s 6s 7s 7c 7d 7h", "", 0},
        // The run jumps over the other five.
        {"4s 5d 5s 6s", "", 5},
        {"Qc Kc Ac", "", 26},
        {"Ac 2c 3c Kd", "", 13},
        {"3c 4c 5c 6c 7c 9d", "", 9},
        {"7c 7d 7h 9s", "9s", PhomCardSuite::kNoSplit},
        {"7c 7d 7h", "7c 7d", PhomCardSuite::kNoSplit},
        {"7c 7d 7h 8s 9s Ts Jc Jd Jh", "7c 8s Jc", 0},
        {"7c 7d 7h 7s 8s 9s", "7c 9s", 0},
        {"2c 3c 4c 5c 5d 5h Kd Ks", "", 26},
    };
    for (const auto& [text, taken, points] : kCases) {
        PhomCardSuite suite = hand(text, taken);
        suite.findBestPhoms();
        EXPECT_EQ(suite.getBestPoints(), points) << text;
        EXPECT_EQ(suite.isValidListCard(), points != PhomCardSuite::kNoSplit) << text;
    }
}

TEST(PhomRules, ASearchThatFindsNoSplitLeavesTheMeldsAsTheyWere) {
    PhomCardSuite suite = hand("7c 7d 7h 9s", "9s");
    // Every card, even the 9s that fits nowhere, gets a meld id. justIsPhoms can then hold only if
    // the failed search cleared none of them.
    for (Card& card : suite) card.group = 2;
    suite.findBestPhoms();
    EXPECT_TRUE(suite.justIsPhoms());
}

TEST(PhomRules, MarksTheMeldsOfTheBestSplit) {
    PhomCardSuite suite = cards("5s 6s 7s 7c 7d 7h Kd");
    suite.findBestPhoms();
    for (const Card& card : suite) {
        // Suit 3 is spades: the 7s belongs to the run, meld 1, and the other sevens form meld 2.
        // The king stays loose, which is why the hand is not melds alone.
        const bool inRun = card.suit == 3;
        EXPECT_EQ(card.group, card.number == Card::kKing ? 0 : inRun ? 1 : 2) << card;
    }
    EXPECT_TRUE(suite.havePhoms());
    EXPECT_FALSE(suite.justIsPhoms());
}

TEST(PhomRules, ChecksShownMelds) {
    EXPECT_TRUE(melds({{1, "7c 7d 7h"}, {2, "3s 4s 5s 6s"}}).isValidPhoms());
    EXPECT_TRUE(melds({}).isValidPhoms());
    // The three sevens are a good meld, so here and in the next line it is the id alone, 0 or 4,
    // that is refused.
    EXPECT_FALSE(melds({{0, "7c 7d 7h"}}).isValidPhoms());
    EXPECT_FALSE(melds({{4, "7c 7d 7h"}}).isValidPhoms());
    EXPECT_FALSE(melds({{1, "7c 7d 7h"}, {2, "8c 8d"}}).isValidPhoms());
    EXPECT_FALSE(melds({{1, "7c 7d 8h"}}).isValidPhoms());
}

TEST(PhomRules, KnowsUAndWhatMayBeDiscardedTakenAndSent) {
    // One loose card beside three melds does not prevent Ù, and neither does having nine cards
    // instead of ten.
    EXPECT_TRUE(cards("2c 3c 4c 7d 7h 7s Jc Jd Js Kh").isU());
    EXPECT_TRUE(cards("2c 3c 4c 7d 7h 7s Jc Jd Js").isU());
    EXPECT_FALSE(cards("2c 3c 4c 7d 7h 7s Jc Jd Qs Kh").isU());

    PhomCardSuite withTaken = hand("7c 7d 7h 9s Kd", "7c");
    EXPECT_FALSE(withTaken.ableToDiscard(7, 0)) << "a taken card";
    EXPECT_TRUE(withTaken.ableToDiscard(13, 1));
    // Giving up 7d leaves 7c 7h 7s, still a meld for the taken 7c. With only three sevens it would
    // leave two, and the taken card would be loose.
    EXPECT_TRUE(hand("7c 7d 7h 7s 9s", "7c").ableToDiscard(7, 1)) << "three sevens are left";
    EXPECT_FALSE(hand("7c 7d 7h 9s", "7c").ableToDiscard(7, 1));
    EXPECT_FALSE(withTaken.ableToDiscard(2, 2)) << "a card that is not there";
    EXPECT_EQ(withTaken, hand("7c 7d 7h 9s Kd", "7c")) << "the hand is as it was";

    PhomCardSuite plain = cards("8c 9c Kd Ks");
    // The ten of clubs completes 8c 9c and the king of hearts completes the pair of kings, but the
    // ten of diamonds fits neither. The question must leave the hand unchanged.
    EXPECT_TRUE(plain.ableToTakeCard(10, 0));
    EXPECT_TRUE(plain.ableToTakeCard(13, 2));
    EXPECT_FALSE(plain.ableToTakeCard(10, 1));
    EXPECT_EQ(plain, cards("8c 9c Kd Ks"));
    EXPECT_FALSE(hand("7c 7d 8h 9h", "7c").ableToTakeCard(7, 2)) << "one meld cannot hold two taken cards";

    // Sending needs a complete meld to add to: 9c is refused by 7c 8c although the three together
    // would be a run.
    const std::tuple<const char*, const char*, bool> kSends[] = {
        {"7c 8c 9c", "6c", true}, {"7c 8c 9c", "Tc", true}, {"7c 8c 9c", "Td", false},
        {"7c 7d 7h", "7s", true}, {"7c 8c", "9c", false},   {"Jc Qc Kc", "Ac", false},
    };
    for (const auto& [meld, card, fits] : kSends) {
        const Card sent = parseCards(card).front();
        EXPECT_EQ(cards(meld).ableToSend(sent.number, sent.suit), fits) << meld << " + " << card;
    }
}

TEST(PhomRules, SelectedMeldsMustHoldEveryTakenCard) {
    const PhomCardSuite held = hand("7c 7d 7h 9s Ts Js Kd", "7c");
    // Refused in turn: a choice without the taken 7c, an empty choice, and one that includes the
    // loose king.
    EXPECT_FALSE(held.getSelectedPhoms(cards("9s Ts Js")));
    EXPECT_FALSE(held.getSelectedPhoms(cards("")));
    EXPECT_FALSE(held.getSelectedPhoms(cards("7c 7d 7h Kd")));
    const auto shown = held.getSelectedPhoms(cards("7c 7d 7h 9s Ts Js"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->count(), 6);
    EXPECT_TRUE(shown->isValidPhoms());
    // The chosen cards come without tags, so the mark on 7c must have been carried over from the
    // held hand.
    EXPECT_TRUE(PhomCardSuite::isTaken(*shown->findCard(7, 0)));
    // With nothing taken, choosing no melds is a valid answer: an empty suite, not a refusal.
    const auto none = cards("9s Kd").getSelectedPhoms(cards(""));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(PhomRules, SearchesNoHandLongerThanItsScratch) {
    // These twelve cards are one run and would leave no loose points, so only the length of the
    // hand can explain the missing split.
    PhomCardSuite twelve = cards("Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc");
    twelve.findBestPhoms();
    EXPECT_EQ(twelve.getBestPoints(), PhomCardSuite::kNoSplit);
    EXPECT_FALSE(twelve.isValidListCard());
}

// The fewest loose points over every set of disjoint melds, found the slow way.
struct BruteForce {
    // Only a reference is held, so the hand must outlive the search.
    const PhomCardSuite& hand;
    std::vector<unsigned> meldMasks;
    // The minimum starts here, so kNoSplit must be greater than any real sum of points.
    int best = PhomCardSuite::kNoSplit;

    explicit BruteForce(const PhomCardSuite& cards) : hand(cards) {
        const int n = hand.count();
        // Each bit of the mask stands for one card of the hand. Eleven cards give 2,047 masks, few
        // enough to try them all.
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            PhomCardSuite meld;
            int taken = 0;
            for (int i = 0; i < n; ++i) {
                if (!(mask >> i & 1)) continue;
                meld.addCardInOrder(hand.get(i));
                taken += PhomCardSuite::isTaken(hand.get(i));
            }
            // isPhomOrCa accepts mere starts of melds too, so the length is checked here, together
            // with the limit of one taken card.
            if (meld.count() >= 3 && taken <= 1 && meld.isPhomOrCa()) meldMasks.push_back(mask);
        }
        search(0, 0);
    }

    void search(std::size_t from, unsigned used) {
        int points = 0;
        bool takenLoose = false;
        for (int i = 0; i < hand.count(); ++i) {
            if (used >> i & 1) continue;
            points += hand.get(i).number;
            takenLoose |= PhomCardSuite::isTaken(hand.get(i));
        }
        // A taken card left loose rules out this set, but the search goes on, as a further meld
        // may still cover it.
        if (!takenLoose) best = std::min(best, points);
        // Going on from m + 1 tries each set of melds once, not once for every order of its
        // members.
        for (std::size_t m = from; m < meldMasks.size(); ++m)
            if ((meldMasks[m] & used) == 0) search(m + 1, used | meldMasks[m]);
    }
};

TEST(PhomRules, TheSearchAgreesWithTheSlowWayOnRandomHands) {
    // The fixed seed lets a failing hand come up again on the next run.
    std::mt19937 random(20260101);
    std::vector<Card> full;
    std::vector<Card> crowded;  // few numbers, so that melds abound
    for (int number = Card::kAce; number <= Card::kKing; ++number) {
        for (int suit = 0; suit < Card::kSuitCount; ++suit) {
            full.push_back(Card::create(number, suit));
            if (number >= 4 && number <= 8) crowded.push_back(Card::create(number, suit));
        }
    }
    for (int round = 0; round < 600; ++round) {
        // A fresh copy is shuffled, so the two source decks keep their order from round to round.
        // The crowded one has five numbers in four suits, 20 cards.
        std::vector<Card> deck = round % 2 == 0 ? full : crowded;
        std::ranges::shuffle(deck, random);
        // Hands have 9, 10 or 11 cards.
        const int size = 9 + static_cast<int>(random() % 3);
        PhomCardSuite suite;
        for (int i = 0; i < size; ++i) {
            Card card = deck[static_cast<std::size_t>(i)];
            // About one card in six is marked as taken, so that hands with a split and hands
            // without one both occur.
            card.tag = random() % 6 == 0 ? 1 : 0;
            suite.addCardInOrder(card);
        }
        const int expected = BruteForce(suite).best;
        suite.findBestPhoms();
        ASSERT_EQ(suite.getBestPoints(), expected) << suite;
        ASSERT_EQ(suite.isValidListCard(), expected != PhomCardSuite::kNoSplit) << suite;
        // Without a split no melds are marked, so there is nothing to add up.
        if (expected == PhomCardSuite::kNoSplit) continue;
        int loose = 0;
        for (const Card& card : suite) loose += card.group == 0 ? card.number : 0;
        ASSERT_EQ(loose, expected) << "the melds marked are the split found: " << suite;
    }
}

TEST(PhomMoney, Formulas) {
    using Money = PhomMoneyLogic;
    // The first argument is 1,000 in every row, so the results read as multiples of it. What a
    // player loses is negative, and the change when someone leaves is positive.
    const std::pair<int, int> kCases[] = {
        {Money::cashLostWhenTakeCard(1000, 2), -2000},
        {Money::cashLostWhenTakeLastCard(1000), -4000},
        {Money::cashLostWhenU(1000), -5000},
        {Money::cashLostWhenUDen(1000, 4), -15000},
        {Money::cashLostWhenMom(1000), -4000},
        {Money::cashLostWhenLose(1000, 3), -3000},
        {Money::cashChangeWhenLeaveDuringGame(1000, 3), 10000},
    };
    for (const auto& [got, expected] : kCases) EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace pelvaro

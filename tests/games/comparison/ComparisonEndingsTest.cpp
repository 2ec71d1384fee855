#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/LayoutRules.h"

namespace pelvaro {
namespace {

/// A rule that a table does not hold yet in one ending, at one size or at both (an empty window).
struct EndingFault {
    Rule rule;
    Size window{};
};

/// A rare ending of a hand, dealt from a stacked deck at a full table. The computer players' choices follow
/// the test's seed: a change to how they judge their cards may call for another deal.
struct Ending {
    GameId game;
    const char* name;
    /// The cards that each seat is dealt, from the first seat on, and then what the deck holds next (the
    /// cards that players draw, or those of the table); an empty one takes what the shuffle gives. I have
    /// the last seat, and in the games with a banker the first seat is his.
    std::vector<const char*> deal;
    /// The cash of the computer players who come with little, in stakes, by seat.
    std::vector<std::pair<Seat, int>> shortCash;
    /// How many wins the hand credits, at the least: one for each pot or payment that somebody takes.
    int credits;
    /// My moves; the usual ones when there are none.
    Move move;
    /// Expected failures, each to be dropped once the table holds the rule in this ending.
    std::vector<EndingFault> knownFaults;
    Size window{};
};

std::ostream& operator<<(std::ostream& out, const Ending& ending) {
    return out << "Game" << toInt(ending.game) << ending.name << "At" << ending.window.width << "x"
               << ending.window.height;
}

/// The cards that a game is dealt from.
bool isDealt(GameId game, const Card& card) {
    switch (game) {
        case GameId::Bacay: return card.number <= 9;
        case GameId::Xito: return card.number == Card::kAce || card.number >= 7;
        default: return true;
    }
}

/// The deck that deals `deal`: each empty hand takes `size` cards that no other hand names, in an order of
/// their own that stays the same from run to run.
std::vector<Card> stackedDeck(GameId game, const std::vector<const char*>& deal, int size) {
    std::vector<Card> named;
    for (const char* cards : deal)
        for (const Card& card : parseCards(cards)) named.push_back(card);
    std::vector<Card> rest;
    for (int number = Card::kAce; number <= Card::kKing; ++number)
        for (int suit = 0; suit < Card::kSuitCount; ++suit) {
            const Card card = Card::create(number, suit);
            if (isDealt(game, card) && std::ranges::find(named, card) == named.end()) rest.push_back(card);
        }
    std::mt19937 random(7);
    std::ranges::shuffle(rest, random);
    std::vector<Card> deck;
    for (const char* cards : deal) {
        std::vector<Card> hand = parseCards(cards);
        for (; std::ssize(hand) < size && !rest.empty(); rest.pop_back()) hand.push_back(rest.back());
        std::ranges::copy(hand, std::back_inserter(deck));
    }
    return deck;
}

int handSize(GameId game) {
    switch (game) {
        case GameId::Maubinh:
        case GameId::NewMaubinh: return 13;
        case GameId::Bacay:
        case GameId::Lieng: return 3;
        default: return 2;
    }
}

/// Plays my turns of betting by calling, and goes all in at the first turn where `allIn` says so.
Move callOrGoAllIn(std::function<bool(const TableFixture&)> allIn) {
    return [allIn = std::move(allIn)](TableFixture& fixture) {
        if (fixture.sees("Bạn chắc chắn muốn tố tất?")) {
            fixture.Driver::tapText("Đồng ý");
            return;
        }
        Move usual = playerOf(fixture.serverTable().game());
        if (!fixture.offers("Theo")) return usual(fixture);
        if (fixture.offers("Tố tất") && allIn(fixture))
            fixture.Driver::tapText("Tố tất");
        else
            fixture.Driver::tapText("Theo");
    };
}

/// Calls every bet, to see the hand to its end.
Move callEverything() {
    return callOrGoAllIn([](const TableFixture&) { return false; });
}

/// Once my hand is whole.
Move goAllInWithFiveCards() {
    return callOrGoAllIn(
        [](const TableFixture& at) { return at.table().getMe()->getHandRow().count() >= 5; });
}

/// Once the table's first cards lie beside my own two.
Move goAllInAfterTheFlop() {
    return callOrGoAllIn([](const TableFixture& at) { return std::ssize(at.faceUpCards()) > 2; });
}

Move goAllInAtOnce() {
    return callOrGoAllIn([](const TableFixture&) { return true; });
}

std::vector<Rule> faultsOf(const Ending& ending) {
    std::vector<Rule> rules = knownFaults(ending.game, ending.window);
    for (const EndingFault& fault : ending.knownFaults)
        if (fault.window.width == 0 || fault.window == ending.window) rules.push_back(fault.rule);
    return rules;
}

/// Holds the end of each rare hand to every rule that the table is held to at the end of a common one.
class ComparisonEndings : public LayoutFixture, public testing::WithParamInterface<Ending> {
protected:
    ComparisonEndings() : LayoutFixture(GetParam().game, GetParam().window, faultsOf(GetParam())) {}
};

TEST_P(ComparisonEndings, HidesNothing) {
    const Ending& ending = GetParam();
    const GameId game = ending.game;
    ASSERT_NO_FATAL_FAILURE(sitDown(game, {.players = getNumberOfSeats(game), .owner = false}));
    for (const auto& [seat, stakes] : ending.shortCash) setCash(seat, stakes * kStake);
    serverTable().stackDeck(stackedDeck(game, ending.deal, handSize(game)));
    ASSERT_NO_FATAL_FAILURE(startHand());
    playAndLook(ending.move ? ending.move : playerOf(game), ending.name);
    const standin::HandLedger& ledger = serverTable().ledger();
    EXPECT_GE(ledger.credits, ending.credits) << "the hand did not end as it was dealt to";
}

// Hands of Mậu binh: thirteen numbers, six pairs, and a middle row that beats the back one.
constexpr auto kDragon = "As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Kh";
constexpr auto kSixPairs = "2c 2d 3c 3d 4c 4d 5c 5d 6c 6d 7c 7d 8c";
constexpr auto kFouled = "2h 3d 5h 9h 9d 9c Kd Kh 4h 5d 6h 7h 8d";

std::vector<Ending> endings() {
    const std::vector<Ending> kEndings = {
        // Two instant winners, a dragon and six pairs, each paid by both other players (the newer table
        // credits each winner once).
        {GameId::Maubinh, "InstantWins", {kDragon, "", kSixPairs}, {}, 4},
        {GameId::NewMaubinh, "InstantWins", {kDragon, "", kSixPairs}, {}, 2},
        // I send a fouled hand, and lose every row to every player (the newer table credits each winner
        // once).
        {GameId::Maubinh, "Fouled", {"", "", "", kFouled}, {}, 3},
        {GameId::NewMaubinh, "Fouled", {"", "", "", kFouled}, {}, 2},
        // A natural of mine and one of another player, each paid at once.
        {GameId::XiDzach, "Naturals", {"Tc 8c", "", "Ac Kd", "", "", "Ad Qh"}, {}, 2},
        // The first player draws three small cards to five.
        {GameId::XiDzach, "FiveCards", {"Tc 8c", "2c 3d", "", "", "", "", "2d 3h 4c"}, {}, 1},
        // The banker's natural beats every hand.
        {GameId::XiDzach, "BankerTakesAll", {"Ac Kc", "9c 9d", "Td 7s", "8s 8h", "Jc 7h", "Th 8h"}, {}, 5},
        // Every player's nine, or my seven, beats the banker's one.
        {GameId::Bacay,
         "BankerLosesToAll",
         {"Ac 2c 8d", "2d 3d 4d", "5c 3c As", "6h 2h Ah", "7s 5s 7h", "9c 9d 9h"},
         {},
         5},
        // Two straights of the same height share the pot: in Poker a pair of nines each, which stay in from
        // the first bet on.
        {GameId::Poker,
         "SplitPot",
         {"2d 3c", "9c 9d", "9h 9s", "2h Jd", "3d Qh", "Jc Qd", "5c 6d 7h 8s Kd"},
         {},
         2,
         callEverything()},
        {GameId::Lieng,
         "SplitPot",
         {"2c 3c 5c", "4c 5d 6h", "4d 5h 6s", "2d 7c Ts", "3d 8s 9d", "2h 3s 9c"},
         {},
         2,
         callEverything()},
        // Three short players all in for different amounts against my all in: each pot has its own winner.
        {GameId::Poker,
         "SidePots",
         {"As Ah", "Ks Kh", "Qs Qh", "Js Jh", "2c 3d", "4c 5d", "7h 7d 7c 9s 2h"},
         {{0, 5}, {1, 6}, {2, 8}},
         4,
         goAllInAfterTheFlop()},
        {GameId::Lieng,
         "SidePots",
         {"Ac Ad Ah", "Kc Kd Kh", "Qc Qd Qh", "Jc Jd Jh", "2c 5d 9h", "3c 6d Th"},
         {{0, 5}, {1, 6}, {2, 8}},
         4,
         goAllInAtOnce()},
        // Three straight flushes that come together with the last card, in the hands of short players.
        {GameId::Xito,
         "SidePots",
         {"Tc Jc", "9d Td", "8h 9h", "7c 7d", "8c 9c", "7s 9s", "Qc Jd Th 8s 7h Ts", "Kc Qd Jh Js Kh Qs",
          "Ac Kd Qh As 8d Ah"},
         {{0, 5}, {1, 6}, {2, 8}},
         3,
         goAllInWithFiveCards()},
    };
    std::vector<Ending> all;
    for (const Size window : {Size{960, 640}, Size{1280, 720}})
        for (Ending ending : kEndings) {
            ending.window = window;
            all.push_back(ending);
        }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Endings, ComparisonEndings, testing::ValuesIn(endings()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro

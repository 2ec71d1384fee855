#include <gmock/gmock.h>

#include "core/session/SessionManager.h"
#include "core/session/model/Money.h"
#include "games/comparison/maubinh/MaubinhBitmapTable.h"
#include "games/comparison/poker/PokerBitmapTable.h"
#include "standin/games/shedding/ChanDealer.h"
#include "standin/table/Records.h"
#include "table/rules/SidePots.h"
#include "tests/support/TableFixture.h"

namespace pelvaro {
namespace {

/// A table of the stand-in, and what its dealer must make of a hand there by the usual rules of the game.
struct RuleCase {
    const char* name;
    GameId game;
    TableFixture::Seating seating;
    std::function<void(TableFixture&)> check;
    /// Of the stand-in's choices.
    std::uint32_t seed = 1;
};

std::ostream& operator<<(std::ostream& out, const RuleCase& rule) {
    return out << rule.name;
}

/// Asks the dealer as the seat's screen would.
void ask(TableFixture& at, Seat seat, const Packet& request) {
    BufferReader in(request.toEvent());
    at.serverTable().offerToDealer(seat, in);
}

standin::Account& accountAt(TableFixture& at, Seat seat) {
    return *at.serverTable().at(seat)->account;
}

void pokerRaisesAreNoLimit(TableFixture& at) {
    ASSERT_NO_FATAL_FAILURE(at.startHand());
    // Seat 0 posted the small blind and acts first.
    ASSERT_TRUE(at.waitUntil([&] { return at.offers("Tố"); }));
    at.pauseTable();
    const auto& logic = at.table<PokerBitmapTable>().getGameLogic();
    EXPECT_EQ(logic.getMostRaise(), logic.getMaxBet()) << "the slider reaches the stack";
    EXPECT_GT(logic.getMostRaise(), 20 * TableFixture::kStake);
    const int before = at.serverTable().cash(0);
    ask(at, 0, Packet(Request::Raise).int32(TableFixture::kStake));
    EXPECT_EQ(at.serverTable().cash(0), before) << "a raise below the big blind";
    ask(at, 0, Packet(Request::Raise).int32(2 * TableFixture::kStake));
    EXPECT_EQ(at.serverTable().cash(0), before - 3 * TableFixture::kStake)
        << "the small blind's call and a raise";
}

// The computer banks; my ace and king win the bet at once.
void aXiDzachNaturalWinsTheBet(TableFixture& at) {
    at.serverTable().stackDeck(parseCards("9c 7d As Kh"));
    const int before = at.account().money;
    ASSERT_NO_FATAL_FAILURE(at.startHand());
    EXPECT_EQ(at.account().money, before + creditAfterFee(TableFixture::kStake));
}

/// Deals these hands, seat by seat, and has every seat send its rows as they are given; then waits until the
/// hand is over on my screen, where all the money has been shown.
void playMaubinh(TableFixture& at, const std::vector<std::string>& hands) {
    std::string deck;
    for (const std::string& hand : hands) deck += hand + " ";
    at.serverTable().stackDeck(parseCards(deck));
    ASSERT_NO_FATAL_FAILURE(at.startHand());
    at.pauseTable();
    for (Seat seat = 0; seat < std::ssize(hands); ++seat)
        ask(at, seat, Packet(Request::Discard).cards(parseCards(hands[static_cast<std::size_t>(seat)])));
    at.serverTable().setPaused(false);
    ASSERT_TRUE(at.waitUntil([&] { return !at.serverTable().isPlaying(); }, 30));
    ASSERT_TRUE(at.waitUntil(
        [&] {
            return at.table().getGameStatus() == GameStatus::Finished &&
                   !SessionManager::getInstance().isNetworkLocked();
        },
        40));
    at.pauseTable();
    at.expectCashAgrees();
}

/// Every seat's cash now less what it had.
std::vector<int> gains(TableFixture& at, const std::vector<int>& before) {
    std::vector<int> result;
    for (Seat seat = 0; seat < std::ssize(before); ++seat)
        result.push_back(at.serverTable().cash(seat) - before[static_cast<std::size_t>(seat)]);
    return result;
}

std::vector<int> cashOfEverySeat(TableFixture& at) {
    std::vector<int> cash;
    for (const Seat seat : at.serverTable().seats()) cash.push_back(at.serverTable().cash(seat));
    return cash;
}

// My aces in front beat my middle row: a foul, which loses each row once, here for one stake each.
void aMaubinhFoulLosesEachRowOnce(TableFixture& at) {
    const int before = at.account().money;
    ASSERT_NO_FATAL_FAILURE(playMaubinh(
        at, {"As Ad Kc 3c 5d 8s Js 9c 4s 6c 7h Td Qs", "3h 4h 7c 2c 2d 5s 8d Ac 9h Tc Jd Qh Ks"}));
    EXPECT_EQ(at.account().money, before - 3 * TableFixture::kStake);
}

// Sám cô, Cù lũ and Tứ quý against Mậu thầu, Đôi and Sám cô: six, four and eight stakes, less the fee.
void maubinhRowsPayTheirMultipliers(TableFixture& at) {
    const std::vector<int> before = cashOfEverySeat(at);
    ASSERT_NO_FATAL_FAILURE(playMaubinh(
        at, {"2c 2d 2h 3c 3d 3h 4c 4d Kc Kd Kh Ks 5c", "6c 8d Th 7c 7d 9h Jc Qd Ac Ad Ah 5d 9c"}));
    EXPECT_EQ(gains(at, before),
              (std::vector<int>{creditAfterFee(18 * TableFixture::kStake), -18 * TableFixture::kStake}));
}

// Fouled with 2.000, I owe each of the others three stakes, and they tie with each other: each is paid half
// of what I have, less the fee, whatever my screen showed them while the rows were turned up.
void aMaubinhLoserWhoCannotPaySharesWhatHeHas(TableFixture& at) {
    const std::vector<std::string> hands = {"As Ad Kc 3c 5d 8s Js 9c 4s 6c 7h Td Qs",
                                            "3d 4c 6d 5c 7c 8c 9d Jc 2c 2d Tc Qc Kd",
                                            "3h 4d 6h 5h 7d 8d 9h Jd 2h 2s Th Qd Kh"};
    const int cut = 2'000 - at.account().money;
    at.account().addMoney(cut);
    at.push(Packet(Event::PlayerMoneyChanged, at.account().name, cut));
    const std::vector<int> before = cashOfEverySeat(at);
    ASSERT_NO_FATAL_FAILURE(playMaubinh(at, hands));
    const std::vector<int> gained = gains(at, before);
    EXPECT_EQ(gained[0], -2'000);
    EXPECT_NEAR(gained[1], creditAfterFee(1'000), 1);
    EXPECT_NEAR(gained[2], creditAfterFee(1'000), 1);
    EXPECT_LE(gained[1] + gained[2], creditAfterFee(2'000));
}

// With 500, I lose every row to the second seat before I win every row from the fouled third, and pay what I
// lose out of what I win: all of it, and nobody is credited more than was paid.
void aMaubinhShortLoserPaysOutOfHisWinnings(TableFixture& at) {
    const std::vector<std::string> hands = {"2c 4d 6h 7c 8d 9h Jh 2d Ac 5s Ks 3d 9d",
                                            "Kh Kd 2s Qh Qd Jc Jd 3s Tc Th Ts 4h 5h",
                                            "As Ad Kc 3c 5d 8s Js 9c 4s 6c 7h Td Qs"};
    const int cut = 500 - at.account().money;
    at.account().addMoney(cut);
    at.push(Packet(Event::PlayerMoneyChanged, at.account().name, cut));
    const std::vector<int> before = cashOfEverySeat(at);
    ASSERT_NO_FATAL_FAILURE(playMaubinh(at, hands));
    constexpr int kRows = 3 * TableFixture::kStake;
    // The older table takes its fee of each payment, the newer one of each seat's result of the hand.
    const int mine = at.serverTable().game() == GameId::Maubinh ? creditAfterFee(kRows) - kRows : 0;
    EXPECT_EQ(gains(at, before), (std::vector<int>{mine, creditAfterFee(2 * kRows), -2 * kRows}));
}

void samLeaverPaysAtMostWhatHeHas(TableFixture& at) {
    at.account().money = 37'600;
    ASSERT_NO_FATAL_FAILURE(at.startHand());
    standin::Account& rival = accountAt(at, 1);
    const int before = rival.money;
    at.serverTable().remove(at.mySeat());
    EXPECT_EQ(at.account().money, 37'600 - 3 * (37'600 / 3));
    EXPECT_EQ(rival.money, before + creditAfterFee(37'600 / 3));
}

void maubinhTakesTheArrangementOnScreenWhenTimeIsUp(TableFixture& at) {
    ASSERT_NO_FATAL_FAILURE(at.startHand());
    at.pauseTable();
    const BaseCardSuite shown = at.table<MaubinhBitmapTable>().getMe()->getArrangeView().getCardSuite();
    at.serverTable().setPaused(false);
    ASSERT_TRUE(at.waitUntil([&] { return !at.serverTable().isPlaying(); }, 90));
    ASSERT_TRUE(at.waitUntil([&] { return at.table().getGameStatus() == GameStatus::Finished; }, 30));
    EXPECT_EQ(at.table<MaubinhBitmapTable>().getMe()->getHandCardSuite().cards(),
              MaubinhCardSuite(shown.cards()).cards());
}

/// I hold nine chắn, eight red cards among them, and a 7 whose twin the other seat draws first: I win, and
/// let the time for the declaration run out. Nothing declared is a plain win, which my eight red cards belie.
void aChanDeclarationLeftToTimeOutIsJudged(TableFixture& at) {
    std::vector<ChanCard> pool = chanDeck();
    const auto takeOut = [&](ChanCard card) {
        pool.erase(std::ranges::find(pool, card));
        return card;
    };
    std::vector<ChanCard> stacked;
    for (const auto& [number, suit] :
         {std::pair{8, 1}, {9, 1}, {8, 2}, {9, 2}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}})
        for (int twice = 0; twice < 2; ++twice) stacked.push_back(takeOut(ChanCard::create(number, suit)));
    const ChanCard seven = ChanCard::create(7, 0);
    const ChanCard extra = ChanCard::create(2, 1);
    stacked.push_back(takeOut(seven));
    // The other seat holds nothing that takes, wins or claims what I let go of, nor the 7.
    std::vector<ChanCard> theirs;
    std::ranges::copy_if(pool, std::back_inserter(theirs), [](ChanCard card) {
        return card.number >= 3 && card.number <= 6 && card.suit != 0;
    });
    theirs.resize(19);
    for (const ChanCard card : theirs) stacked.push_back(takeOut(card));
    stacked.push_back(takeOut(extra));
    stacked.push_back(takeOut(seven));
    stacked.insert(stacked.end(), pool.begin(), pool.end());
    dynamic_cast<standin::ChanDealer&>(*at.serverTable().dealer()).stackNextDeal(stacked);

    ASSERT_NO_FATAL_FAILURE(at.startHand());
    at.pauseTable();
    const int before = at.account().money;
    ask(at, 0, Packet(Request::Discard).byte(extra.encode()));
    at.serverTable().setPaused(false);
    ASSERT_TRUE(at.waitUntil(
        [&] {
            ask(at, 0, Packet(Request::ShowUPushReturn).byte(1));
            return at.serverTable().dealer()->status(0) == GameStatus{7};
        },
        20));
    ASSERT_TRUE(at.waitUntil([&] { return !at.serverTable().isPlaying(); }, 90));
    EXPECT_LT(at.account().money, before);
}

/// I play the second seat against a computer that owns the table, and lose the first game by resigning.
void loseABoardGame(TableFixture& at) {
    ASSERT_NO_FATAL_FAILURE(at.startHand());
    at.pauseTable();
    ask(at, at.mySeat(), Packet(Request::ChessOffer, ChessOffer::Resign));
    ASSERT_TRUE(at.waitUntil([&] { return at.table().getGameStatus() == GameStatus::Finished; }, 10));
}

void boardGamesAreDealtOnlyToReadyPlayers(TableFixture& at) {
    ASSERT_NO_FATAL_FAILURE(loseABoardGame(at));
    const int dealt = at.serverTable().handsDealt();
    at.tapText("Tiếp tục");
    at.serverTable().setPaused(false);
    at.wait(20);
    EXPECT_EQ(at.serverTable().handsDealt(), dealt);
    EXPECT_FALSE(at.serverTable().isReady(at.mySeat()));
    EXPECT_TRUE(at.sees("Sẵn sàng"));
}

void aBoardPlayerWhoLosesOnTimeStandsUp(TableFixture& at) {
    ASSERT_NO_FATAL_FAILURE(at.startHand());
    ASSERT_TRUE(at.waitUntil([&] { return !at.serverTable().isPlaying(); }, 120));
    EXPECT_TRUE(at.serverTable().at(at.mySeat())->observer);
    const int money = at.account().money;
    at.wait(90);
    EXPECT_EQ(at.account().money, money) << "nobody plays on for the one who has gone";
}

void everyGameCountsInThePlayersRecord(TableFixture& at) {
    EXPECT_EQ(standin::recordOf(at.account(), GameId::Xam).played, 0) << "nothing made up";
    // The computer player comes with a past, which the game adds to.
    const standin::Account& rival = accountAt(at, 0);
    const standin::GameRecord past = standin::recordOf(rival, GameId::Cotuong);
    ASSERT_NO_FATAL_FAILURE(loseABoardGame(at));
    const standin::GameRecord record = standin::recordOf(at.account(), GameId::Cotuong);
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.wins, 0);
    EXPECT_EQ(standin::todayOf(at.account(), at.server().now()).played, 1);
    const standin::GameRecord winner = standin::recordOf(rival, GameId::Cotuong);
    EXPECT_EQ(winner.played, past.played + 1);
    EXPECT_EQ(winner.wins, past.wins + 1);
    EXPECT_EQ(winner.earned, past.earned + creditAfterFee(TableFixture::kStake));
    EXPECT_EQ(winner.best, std::max<std::int64_t>(past.best, creditAfterFee(TableFixture::kStake)));
    EXPECT_EQ(standin::todayOf(rival, GameId::Cotuong, at.server().now()).wins, 1);
}

const RuleCase kCases[] = {
    {"PokerRaisesAreNoLimit", GameId::Poker, {.players = 2}, pokerRaisesAreNoLimit},
    {"AXiDzachNaturalWinsTheBet", GameId::XiDzach, {.players = 2, .owner = false}, aXiDzachNaturalWinsTheBet},
    {"AMaubinhFoulLosesEachRowOnce", GameId::Maubinh, {.players = 2}, aMaubinhFoulLosesEachRowOnce},
    {"MaubinhRowsPayTheirMultipliers", GameId::Maubinh, {.players = 2}, maubinhRowsPayTheirMultipliers},
    {"NewMaubinhRowsPayTheirMultipliers", GameId::NewMaubinh, {.players = 2}, maubinhRowsPayTheirMultipliers},
    {"AMaubinhLoserWhoCannotPaySharesWhatHeHas",
     GameId::Maubinh,
     {.players = 3},
     aMaubinhLoserWhoCannotPaySharesWhatHeHas},
    {"ANewMaubinhLoserWhoCannotPaySharesWhatHeHas",
     GameId::NewMaubinh,
     {.players = 3},
     aMaubinhLoserWhoCannotPaySharesWhatHeHas},
    {"AMaubinhShortLoserPaysOutOfHisWinnings",
     GameId::Maubinh,
     {.players = 3},
     aMaubinhShortLoserPaysOutOfHisWinnings},
    {"ANewMaubinhShortLoserPaysOutOfHisWinnings",
     GameId::NewMaubinh,
     {.players = 3},
     aMaubinhShortLoserPaysOutOfHisWinnings},
    {"SamLeaverPaysAtMostWhatHeHas", GameId::Xam, {.players = 4}, samLeaverPaysAtMostWhatHeHas},
    {"MaubinhTakesTheArrangementOnScreenWhenTimeIsUp",
     GameId::Maubinh,
     {.players = 2},
     maubinhTakesTheArrangementOnScreenWhenTimeIsUp},
    {"AChanDeclarationLeftToTimeOutIsJudged",
     GameId::Chan,
     {.players = 2},
     aChanDeclarationLeftToTimeOutIsJudged,
     3},
    {"BoardGamesAreDealtOnlyToReadyPlayers",
     GameId::Cotuong,
     {.players = 2, .owner = false},
     boardGamesAreDealtOnlyToReadyPlayers},
    {"ABoardPlayerWhoLosesOnTimeStandsUp",
     GameId::Coup,
     {.players = 2, .owner = false},
     aBoardPlayerWhoLosesOnTimeStandsUp},
    {"EveryGameCountsInThePlayersRecord",
     GameId::Cotuong,
     {.players = 2, .owner = false},
     everyGameCountsInThePlayersRecord},
};

class DealerRules : public TableFixture, public testing::WithParamInterface<RuleCase> {
protected:
    DealerRules() { options().seed = GetParam().seed; }
};

TEST_P(DealerRules, SettleByTheUsualRules) {
    ASSERT_NO_FATAL_FAILURE(sitDown(GetParam().game, GetParam().seating));
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(Stand, DealerRules, testing::ValuesIn(kCases), testing::PrintToStringParamName());

/// What a winner held and declared, and what every screen then reads of the judgement.
struct DeclarationCase {
    const char* what;
    std::vector<std::int8_t> held;
    std::vector<std::int8_t> declared;
    const char* reads;
};

TEST(ChanDeclarations, AWrongOneNamesWhatWasWrongWithIt) {
    using namespace cuoc;
    const DeclarationCase kCases[] = {
        {"Bạch Thủ alone, for a plain win", {kXuong}, {kBachThu}, "\nXướng sai. Thừa cước Bạch Thủ\n"},
        {"a plain win beside Bạch Thủ", {kXuong}, {kXuong, kBachThu}, "\nXướng sai. Thừa cước Bạch Thủ\n"},
        {"a plain win, for eight red cards", {kTamDo}, {kXuong}, "\nXướng sai. Thiếu cước Tám Đỏ\n"},
        {"one chíu of two", {kChiu, kChiu}, {kChiu}, "\nXướng sai. Thiếu cước Chíu\n"},
        {"a plain win as well as eight red cards",
         {kTamDo},
         {kXuong, kTamDo},
         "\nXướng sai. Thừa cước Xuông\n"},
        {"what the hand holds", {kChiu, kTamDo}, {kChiu, kTamDo}, "\nXướng đúng. \n"},
        {"nothing, which is a plain win", {kXuong}, {}, "\nXướng đúng. \n"},
    };
    for (const DeclarationCase& row : kCases) {
        const standin::ChanJudgement truth{.counts = countIds(row.held), .basePoints = 1};
        const ChanDeclarationResult result = standin::judgeDeclaration(truth, row.declared);
        EXPECT_THAT(resultNotice(result, false), testing::HasSubstr(row.reads)) << row.what;
    }
}

// Three players are all in at 93.000, 97.000 and 97.000: the first has the best hand and takes what all three
// matched, and the 4.000 above his bet goes to the better of the other two, not back to each.
TEST(SidePots, GoToTheBestHandAmongThoseInThem) {
    const Bet bets[] = {{0, 93'000, true}, {1, 97'000, true}, {2, 97'000, true}, {3, 10'000, false}};
    const Seat winners[] = {0};
    const auto rank = [](Seat seat) { return seat == 0 ? 3 : seat == 2 ? 2 : 1; };
    const auto compare = [&](Seat a, Seat b) { return rank(a) > rank(b) ? 1 : rank(a) < rank(b) ? -1 : 0; };
    const auto takes = sharePots(bets, 297'000, winners, compare);
    EXPECT_EQ(takes.at(0).returned, 93'000);
    EXPECT_EQ(takes.at(0).won, 2 * 93'000 + 10'000);
    EXPECT_EQ(takes.at(2).returned, 4'000);
    EXPECT_EQ(takes.at(2).won, 4'000);
    EXPECT_FALSE(takes.contains(1));
    EXPECT_FALSE(takes.contains(3));
}

}  // namespace
}  // namespace pelvaro

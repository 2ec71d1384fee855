#include <gmock/gmock.h>

#include <climits>

#include "core/net/wire/WireCards.h"
#include "games/board/rules/CoEvent.h"
#include "games/comparison/bacay/rules/BacayEvent.h"
#include "games/comparison/maubinh/rules/MaubinhEvent.h"
#include "games/shedding/sam/rules/XamEvent.h"
#include "standin/Server.h"
#include "standin/games/board/BoardDealer.h"
#include "standin/games/comparison/BetJudgement.h"
#include "standin/games/comparison/LiengDealer.h"
#include "standin/games/comparison/PokerDealer.h"
#include "standin/games/comparison/XitoDealer.h"
#include "standin/table/Records.h"
#include "standin/table/TableTalk.h"
#include "standin/table/Tables.h"
#include "tests/support/Cards.h"

namespace pelvaro::standin {
namespace {

constexpr int kStake = 1'000;

struct RecordingLink : Link {
    void send(const QZEvent& event) override {
        events.push_back(event);
        if (heard) heard(event);
    }
    void close() override {}

    std::vector<QZEvent> events;
    /// Told of each event as the table sends it.
    std::function<void(const QZEvent&)> heard;
};

/// A person at a table of computer players, who makes their moves by requests and hears what the table says.
class ComputerPlayers : public testing::Test {
protected:
    explicit ComputerPlayers(std::uint32_t seed = 1) : server({.seed = seed}) {}

    /// Takes the last seat at a table where computer players fill the others, and gets ready.
    Table& sitDown(GameId game, int players, int stake = kStake) {
        account.money = 5'000'000;
        server.connect(link);
        ask(Packet(Request::Login, "lan", "bi_mat", "device"));
        table = server.find<Tables>().find(game, 1, 1);
        table->setUp({.stake = stake,
                      .capacity = getNumberOfSeats(game),
                      .computers = players - 1,
                      .fillTo = players});
        server.find<Tables>().join(*server.clientOf(account), table, {});
        ask(Packet(Request::GetGameTableInfor));
        ask(Packet(Request::SetPlayerStatus));
        return *table;
    }
    /// Waits for the computer owner to deal.
    void awaitDeal() {
        for (int beats = 0; beats < 100 && !table->isPlaying(); ++beats) wait(0.5);
        ASSERT_TRUE(table->isPlaying());
        link.events.clear();
    }
    Seat mySeat() const { return table->seatOf(account); }
    /// Raises all I have when my turn comes, showing `shown` first where the game asks for a card; returns
    /// how many events the table had sent by then.
    std::size_t goAllIn(std::optional<Card> shown = {}) {
        for (int beats = 0; beats < 60 && account.money > 0 && table->isPlaying(); ++beats) {
            wait(0.5);
            if (shown) ask(Packet(Request::Discard).byte(shown->encode()));
            ask(Packet(Request::Raise).int32(account.money));
        }
        return link.events.size();
    }
    /// Calls whatever comes, until the hand is over.
    void callToTheEnd() {
        for (int beats = 0; beats < 200 && table->isPlaying(); ++beats) {
            wait(0.5);
            ask(Packet(Request::Call));
        }
    }
    void ask(const Packet& request) { server.receive(link, request); }
    void wait(double seconds) { server.advanceTo(server.now() + static_cast<std::int64_t>(seconds * 1000)); }
    /// What the table has said of this kind since the deal.
    template <class Kind>
    std::vector<QZEvent> heard(Kind kind) const {
        std::vector<QZEvent> found;
        for (const QZEvent& event : link.events)
            if (event.getType() == static_cast<std::int8_t>(kind)) found.push_back(event);
        return found;
    }

    Server server;
    Account& account = server.accounts().create("lan", "bi_mat");
    RecordingLink link;
    Table* table = nullptr;
};

// The betting games.

enum class Expect { Folds, StaysIn, Raises, BluffsRarely, NeverRaises };

struct BetCase {
    const char* what;
    double strength;
    int owed;
    int pot;
    int cash;
    Expect expected;
    /// What the others can still match above the call.
    int answerable = std::numeric_limits<int>::max();
    std::optional<int> sidePot;
    /// The largest raise a row allows, when it is less than all the player has.
    std::optional<int> mostRaised;
};

std::ostream& operator<<(std::ostream& out, const BetCase& row) {
    return out << row.what;
}

constexpr int kCash = 200'000;
/// As a game may ask of a raise that is not all in.
constexpr int kLeastRaise = 5 * kStake;
/// The same look at the same cards, many times over: a plain player is not always of one mind.
constexpr int kLooks = 400;

double poker(const char* hole, const char* board = "") {
    return PokerDealer::handStrength(BaseCardSuite(parseCards(hole)), parseCards(board));
}

double xito(const char* mine, std::vector<const char*> others) {
    std::vector<BaseCardSuite> shown;
    for (const char* cards : others) shown.emplace_back(parseCards(cards));
    return XitoDealer::handStrength(BaseCardSuite(parseCards(mine)), shown);
}

double lieng(const char* cards) {
    return LiengDealer::handStrength(BaseCardSuite(parseCards(cards)));
}

class BetJudgementTest : public testing::TestWithParam<BetCase> {};

TEST_P(BetJudgementTest, FoldsWeakHandsAgainstLargeBetsAndRaisesStrongOnes) {
    const BetCase& row = GetParam();
    std::mt19937 random(7);
    int folds = 0;
    int raises = 0;
    for (int look = 0; look < kLooks; ++look) {
        const BetChoice choice = judgeBet({.strength = row.strength,
                                           .owed = row.owed,
                                           .pot = row.pot,
                                           .cash = row.cash,
                                           .stake = kStake,
                                           .leastRaise = kLeastRaise,
                                           .answerable = row.answerable,
                                           .sidePot = row.sidePot},
                                          random);
        folds += choice.kind == BetChoice::Fold;
        if (choice.kind == BetChoice::Raise) {
            ++raises;
            const int most =
                std::min({row.cash - row.owed, row.answerable, row.mostRaised.value_or(INT_MAX)});
            EXPECT_TRUE(choice.raise >= kLeastRaise || choice.raise == most) << choice.raise;
            EXPECT_LE(choice.raise, most);
        }
    }
    const double foldShare = static_cast<double>(folds) / kLooks;
    const double raiseShare = static_cast<double>(raises) / kLooks;
    switch (row.expected) {
        case Expect::Folds: EXPECT_GE(foldShare, 0.97); break;
        case Expect::StaysIn: EXPECT_LE(foldShare, 0.03); break;
        case Expect::Raises:
            EXPECT_LE(foldShare, 0.03);
            EXPECT_GE(raiseShare, 0.4);
            break;
        case Expect::BluffsRarely:
            EXPECT_EQ(folds, 0);
            EXPECT_GT(raises, 0);
            EXPECT_LE(raiseShare, 0.1);
            break;
        case Expect::NeverRaises:
            EXPECT_EQ(folds, 0);
            EXPECT_EQ(raises, 0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, BetJudgementTest,
    testing::Values(
        BetCase{"Poker: K5 against an all in on J-9-4", poker("Kh 5c", "Js 9d 4c"), 87'000, 20'000, kCash,
                Expect::Folds},
        BetCase{"Poker: T5 against the same", poker("Th 5s", "Js 9d 4c"), 87'000, 20'000, kCash,
                Expect::Folds},
        BetCase{"Poker: a pair on the table is everybody's", poker("Kh 5c", "Js Jd 4c"), 20'000, 20'000,
                kCash, Expect::Folds},
        BetCase{"Poker: a set of jacks calls it", poker("Jh Jd", "Js 9d 4c"), 87'000, 20'000, kCash,
                Expect::StaysIn},
        BetCase{"Poker: a flush raises", poker("Ah Kh", "Qh 9h 4h"), 10'000, 20'000, kCash, Expect::Raises},
        BetCase{"Poker: 7-2 folds to a raise before the flop", poker("7h 2c"), 6'000, 5'000, kCash,
                Expect::Folds},
        BetCase{"Poker: A-K pays the big blind", poker("Ah Kd"), 2'000, 3'000, kCash, Expect::StaysIn},
        BetCase{"Poker: aces raise before the flop", poker("Ah Ad"), 0, 3'000, kCash, Expect::Raises},
        BetCase{"Poker: nothing, and nothing to pay, is rarely a bluff", poker("8h 3c", "Ks Qd 4c"), 0,
                10'000, kCash, Expect::BluffsRarely},
        BetCase{"Xì tố: high card against three open 10s", xito("Ah 8d Kc Qs", {"Ts Th Td"}), 90'000, 30'000,
                kCash, Expect::Folds},
        BetCase{"Xì tố: a pair of aces that the open 10s beat", xito("Ah As 8d", {"Ts Th Td"}), 20'000,
                30'000, kCash, Expect::Folds},
        BetCase{"Xì tố: three aces above the open 10s", xito("Ah As Ad 8c", {"Ts Th 9d"}), 90'000, 30'000,
                kCash, Expect::StaysIn},
        BetCase{"Liêng: 3 points against a bet of the pot", lieng("Ah Kd 2c"), 6'000, 6'000, kCash,
                Expect::Folds},
        BetCase{"Liêng: three of a kind raises", lieng("7h 7d 7c"), 6'000, 6'000, kCash, Expect::Raises},
        BetCase{"A fair hand folds to a bet of all its cash", 0.5, kCash, 10'000, kCash, Expect::Folds},
        // Once a player is all in.
        BetCase{"All in itself, a weak hand stays for the pots it has paid into", 0.1, 30'000, 100'000, 0,
                Expect::NeverRaises},
        BetCase{"Nobody else left with money: a full house only checks", 0.92, 0, 540'000, 410'000,
                Expect::NeverRaises, 0},
        BetCase{"Nobody else left with money: and calls", 0.92, 30'000, 540'000, 410'000, Expect::StaysIn, 0},
        BetCase{"A raise goes no higher than the others can match", 0.9, 0, 100'000, kCash, Expect::Raises,
                50'000},
        BetCase{"Too little left to match for a raise of the game's size", 0.9, 0, 100'000, kCash,
                Expect::NeverRaises, kLeastRaise - 1},
        BetCase{"A strong hand bets into the side pot without pushing the others out", 0.9, 0, 540'000,
                410'000, Expect::Raises, 400'000, 0, 205'000}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(ComputerPlayers, PokerTrashFoldsToAnAllInAndKingsCallIt) {
    sitDown(GameId::Poker, 6);
    // Two cards for each seat in turn, mine last, then the table.
    table->stackDeck(parseCards("Kh 5c Th 5s 8d 3c 7s 2d Kc Kd Ah As Js 9d 4c 2h 6s"));
    ASSERT_NO_FATAL_FAILURE(awaitDeal());
    // The computer players before me act first; then I go all in.
    const std::size_t allIn = goAllIn();
    ASSERT_EQ(account.money, 0);
    callToTheEnd();

    int calls = 0;
    for (std::size_t i = allIn; i < link.events.size(); ++i) {
        BufferReader in(link.events[i]);
        if (in.getEventType() == static_cast<std::int8_t>(Event::Call) && in.readInt32() > 0) ++calls;
    }
    EXPECT_EQ(calls, 1) << "only the kings";
    EXPECT_EQ(heard(Event::Forfeit).size(), 4u);
}

// After an all in, the players who still have money bet among themselves, and only among themselves.

struct AllInCase {
    const char* what;
    GameId game;
    /// Dealt from the top: each seat's cards in turn, mine last, then what the game lays or deals next.
    const char* deck;
    int computerCash;
    /// The computer players who hold the hands to play for a side pot; none when the others all fold.
    std::vector<Seat> contenders;
};

std::ostream& operator<<(std::ostream& out, const AllInCase& row) {
    return out << row.what;
}

class AfterAnAllIn : public ComputerPlayers, public testing::WithParamInterface<AllInCase> {};

constexpr int kAllIn = 90'000;

TEST_P(AfterAnAllIn, ThoseWithMoneyBetAmongThemselvesAndNeverIntoNobody) {
    const AllInCase& row = GetParam();
    sitDown(row.game, 6);
    table->stackDeck(parseCards(row.deck));
    account.money = kAllIn;
    for (const Seat seat : table->seats())
        if (seat != mySeat()) table->at(seat)->account->money = row.computerCash;
    ASSERT_NO_FATAL_FAILURE(awaitDeal());
    const std::vector<Card> dealt = parseCards(row.deck);
    const std::size_t allIn =
        goAllIn(dealt.at(static_cast<std::size_t>(mySeat()) * (row.game == GameId::Lieng ? 3 : 2)));
    ASSERT_EQ(account.money, 0);
    callToTheEnd();
    ASSERT_FALSE(table->isPlaying());

    if (row.contenders.empty()) {
        // Once the others have folded, the one left with money has nobody to bet against.
        std::size_t lastFold = allIn;
        for (std::size_t i = allIn; i < link.events.size(); ++i)
            if (link.events[i].getType() == static_cast<std::int8_t>(Event::Forfeit)) lastFold = i;
        for (std::size_t i = lastFold; i < link.events.size(); ++i)
            EXPECT_NE(link.events[i].getType(), static_cast<std::int8_t>(Event::Raise)) << "at " << i;
        return;
    }
    // A side pot: one of them put in more than my all in could ever win, and lost it to the other.
    int least = row.computerCash;
    for (const Seat seat : row.contenders) least = std::min(least, table->cash(seat));
    EXPECT_LT(least, row.computerCash - kAllIn);
}

INSTANTIATE_TEST_SUITE_P(Games, AfterAnAllIn,
                         testing::Values(
                             // The blinds are the first two seats; I act after the other three.
                             AllInCase{"Poker: a set of nines and top pair of kings make a side pot",
                                       GameId::Poker,
                                       "9h 9s Kh Qs 8d 3s 6h 3c 5s 3d 5d 4h Kc 9d 4c 2h 7s",
                                       300'000,
                                       {0, 1}},
                             AllInCase{"Poker: a set of aces alone against me checks it down",
                                       GameId::Poker,
                                       "Ah Ad 7h 2c 8d 3s 9c 2d 6s 3h Kh Qd As Kc 7d 4c 2h",
                                       500'000,
                                       {}},
                             AllInCase{"Liêng: three queens and eight points make a side pot",
                                       GameId::Lieng,
                                       "Qh Qd Qc 3h 5d Kc Ah Td Js 2s Ts Jd 4c Th Jh As 2d 4h",
                                       300'000,
                                       {0, 1}},
                             AllInCase{"Xì tố: three aces alone against me check it down",
                                       GameId::Xito,
                                       "Ah Ad 7h 8c 7d 9s 8d 9c 7c 8s Kh Qd As",
                                       500'000,
                                       {}}),
                         [](const auto& info) { return std::to_string(info.index); });

// Mậu binh.

class MaubinhComputers : public ComputerPlayers, public testing::WithParamInterface<GameId> {};

TEST_P(MaubinhComputers, TakeAHumanWhileToArrange) {
    sitDown(GetParam(), 4);
    // The seconds after the deal at which each computer player's arrangement is accepted, over a few hands.
    std::vector<double> done;
    for (int hand = 0; hand < 4; ++hand) {
        for (int beats = 0; beats < 100 && !table->isPlaying(); ++beats) {
            wait(0.5);
            ask(Packet(Request::Continue));
            ask(Packet(Request::SetPlayerStatus));
        }
        ASSERT_TRUE(table->isPlaying());
        link.events.clear();
        const std::int64_t dealt = server.now();
        std::size_t heardSoFar = 0;
        while (table->isPlaying() && server.now() - dealt < 90'000) {
            wait(0.25);
            const auto accepted = heard(MaubinhEvent::Discard);
            for (std::size_t i = heardSoFar; i < accepted.size(); ++i) {
                BufferReader in(accepted[i]);
                if (in.readByte() != mySeat())
                    done.push_back(static_cast<double>(server.now() - dealt) / 1000);
            }
            heardSoFar = accepted.size();
        }
        // I let my time run out.
        ASSERT_EQ(heard(MaubinhEvent::Finish).size(), 1u);
    }
    ASSERT_EQ(done.size(), 12u);
    std::ranges::sort(done);
    EXPECT_GE(done.front(), 10) << "nobody is done at a glance";
    EXPECT_LE(done.back(), 62) << "within the time, the deal included";
    const auto late = std::ranges::count_if(done, [](double seconds) { return seconds > 40; });
    EXPECT_GE(late, 2) << "some are close to the end";
    EXPECT_LT(done[3], 30) << "and some well before";
}

INSTANTIATE_TEST_SUITE_P(Tables, MaubinhComputers, testing::Values(GameId::Maubinh, GameId::NewMaubinh),
                         [](const auto& info) { return std::to_string(toInt(info.param)); });

struct ArrangeFloorCase {
    GameId game;
    int stake;
    std::uint32_t seed;
};

std::ostream& operator<<(std::ostream& out, const ArrangeFloorCase& row) {
    return out << "game " << toInt(row.game) << ", stake " << row.stake << ", seed " << row.seed;
}

class MaubinhArrangeFloor : public ComputerPlayers, public testing::WithParamInterface<ArrangeFloorCase> {
protected:
    MaubinhArrangeFloor() : ComputerPlayers(GetParam().seed) {}
};

// However the cards and the pauses fall, a computer player looks its 13 cards over for 12 seconds at least
// before it is done, at either table.
TEST_P(MaubinhArrangeFloor, NobodyIsDoneWithinTwelveSecondsOfTheDeal) {
    constexpr double kFloorSeconds = 12;
    constexpr int kHands = 3;
    sitDown(GetParam().game, 4, GetParam().stake);
    // The seconds into the hand at which each computer player's arrangement is accepted.
    std::vector<std::pair<int, double>> done;
    link.heard = [&](const QZEvent& event) {
        if (event.getType() != static_cast<std::int8_t>(MaubinhEvent::Discard)) return;
        BufferReader in(event);
        if (in.readByte() != mySeat())
            done.emplace_back(table->handsDealt(),
                              static_cast<double>(table->millisIntoHand(mySeat())) / 1000);
    };
    for (int hand = 0; hand < kHands; ++hand) {
        for (int beats = 0; beats < 100 && !table->isPlaying(); ++beats) {
            wait(0.5);
            ask(Packet(Request::Continue));
            ask(Packet(Request::SetPlayerStatus));
        }
        ASSERT_TRUE(table->isPlaying());
        // I let my time run out.
        for (int beats = 0; beats < 400 && table->isPlaying(); ++beats) wait(0.25);
    }
    ASSERT_EQ(done.size(), 3u * kHands);
    for (const auto& [hand, seconds] : done) EXPECT_GE(seconds, kFloorSeconds) << "hand " << hand;
}

INSTANTIATE_TEST_SUITE_P(Tables, MaubinhArrangeFloor,
                         testing::Values(ArrangeFloorCase{GameId::Maubinh, 5'000, 1234},
                                         ArrangeFloorCase{GameId::Maubinh, 1'000, 10},
                                         ArrangeFloorCase{GameId::Maubinh, 50'000, 29},
                                         ArrangeFloorCase{GameId::NewMaubinh, 5'000, 1234},
                                         ArrangeFloorCase{GameId::NewMaubinh, 1'000, 10},
                                         ArrangeFloorCase{GameId::NewMaubinh, 50'000, 29}),
                         [](const auto& info) { return std::to_string(info.index); });

// Sâm.

TEST_F(ComputerPlayers, SamLeadsHighOrPairsWhileTheNextPlayerHasOneCard) {
    sitDown(GameId::Xam, 2);
    // The computer player's hand, then mine: I lead, as I hold the lowest card.
    table->stackDeck(parseCards("5c 6h 8c Td Qs Kh Ah Ac 2h 2d 3s 4c 5d 6c 7c 8d 9c Tc Jd Kd"));
    ASSERT_NO_FATAL_FAILURE(awaitDeal());
    ask(Packet(Request::BaoXam).byte(0));
    wait(3);
    // A straight that the computer player cannot beat, then a single, and I am down to the king.
    ask(Packet(Request::Discard).cards(parseCards("4c 5d 6c 7c 8d 9c Tc Jd")));
    wait(3);
    ask(Packet(Request::Discard).cards(parseCards("3s")));
    for (int beats = 0; beats < 40 && table->isPlaying(); ++beats) {
        wait(3);
        ask(Packet(Request::Discard).cards(parseCards("Kd")));
        ask(Packet(Request::Discard));
    }
    ASSERT_FALSE(table->isPlaying());

    std::vector<std::vector<Card>> plays;
    for (const QZEvent& event : heard(XamEvent::Discard)) {
        BufferReader in(event);
        plays.push_back(readCards(in));
    }
    // After my straight: its pass, my 3, and its answer, which is a 2, not its 5; then it leads several
    // cards.
    ASSERT_GE(plays.size(), 6u);
    EXPECT_TRUE(plays[1].empty());
    ASSERT_EQ(plays[3].size(), 1u);
    EXPECT_EQ(plays[3].front().number, 2);
    EXPECT_TRUE(plays[4].empty());
    EXPECT_GE(plays[5].size(), 2u);
    // Nobody let me out: nobody pays for all.
    const auto finish = heard(XamEvent::Finish);
    ASSERT_EQ(finish.size(), 1u);
    BufferReader in(finish.front());
    EXPECT_EQ(in.readByte(), kNoSeat);
}

// Cờ tướng.

/// Only the kings, each in its palace, and the pieces named: list index, column and row.
CoPosition positionWith(std::initializer_list<std::array<int, 3>> pieces) {
    CoPosition position;
    for (int index = 0; index < kPieceCount; ++index) position.piece(index).taken = true;
    position.piece(0) = {.kind = 0, .column = 3, .row = 0};
    position.piece(kSidePieceCount) = {.kind = 0, .column = 5, .row = 9};
    for (const auto& [index, column, row] : pieces) {
        CoPieceState& piece = position.piece(index);
        piece.column = static_cast<std::int8_t>(column);
        piece.row = static_cast<std::int8_t>(row);
        piece.taken = false;
    }
    position.rebuildBoard();
    return position;
}

constexpr int kChariot = 5;
constexpr int kElephant = 3;
constexpr int kOtherElephant = 4;
constexpr int kHorse = 9;
constexpr int kSoldier = 11;

/// From and to, as column and row.
std::array<int, 4> squaresOf(const QZEvent& move) {
    BufferReader in(move);
    std::array<int, 4> squares{};
    for (int& square : squares) square = in.readByte();
    return squares;
}

class BoardComputer : public ComputerPlayers {
protected:
    /// The computer player has the first seat, and the first move.
    void startFrom(const CoPosition& position, int pliesPlayed = 0) {
        sitDown(GameId::Cotuong, 2);
        dynamic_cast<BoardDealer&>(*table->dealer()).stackPosition(position, pliesPlayed);
        ASSERT_NO_FATAL_FAILURE(awaitDeal());
    }
};

TEST_F(BoardComputer, DoesNotTradeAChariotForADefendedElephant) {
    // Its chariot can take an elephant on its column, which the other elephant guards.
    startFrom(positionWith(
        {{kChariot, 4, 2}, {kSidePieceCount + kElephant, 4, 7}, {kSidePieceCount + kOtherElephant, 2, 9}}));
    wait(3);
    const auto moves = heard(CoEvent::Move);
    ASSERT_EQ(moves.size(), 1u);
    // It gives check instead.
    EXPECT_THAT(squaresOf(moves.front()), testing::ElementsAre(4, 2, 5, 2));
    EXPECT_TRUE(heard(CoEvent::Offer).empty());
}

TEST_F(BoardComputer, TakesAnUndefendedElephant) {
    startFrom(positionWith({{kChariot, 4, 2}, {kSidePieceCount + kElephant, 4, 7}}));
    wait(3);
    const auto moves = heard(CoEvent::Move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_THAT(squaresOf(moves.front()), testing::ElementsAre(4, 2, 4, 7));
}

TEST_F(BoardComputer, DoesNotTakeABaitThatLetsTheOtherSideMate) {
    // Its chariot keeps the other chariot off its back row; one chariot of the other side holds the row
    // above.
    startFrom(positionWith({{0, 4, 0},
                            {kChariot, 6, 3},
                            {kElephant, 2, 0},
                            {kOtherElephant, 2, 4},
                            {kSidePieceCount + kChariot, 0, 1},
                            {kSidePieceCount + kChariot + 1, 8, 7},
                            {kSidePieceCount + kHorse, 1, 3}}));
    wait(3);
    const auto moves = heard(CoEvent::Move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_THAT(squaresOf(moves.front()), testing::Not(testing::ElementsAre(6, 3, 1, 3)));
}

TEST_F(BoardComputer, FarBehindOffersADrawThatThePlayerCanTake) {
    // A soldier against two chariots.
    startFrom(positionWith(
        {{kSoldier, 0, 3}, {kSidePieceCount + kChariot, 8, 8}, {kSidePieceCount + kChariot + 1, 7, 8}}));
    wait(3);
    const auto offers = heard(CoEvent::Offer);
    ASSERT_EQ(offers.size(), 1u);
    BufferReader offer(offers.front());
    EXPECT_EQ(offer.readByte(), static_cast<int>(CoOffer::DrawOffered));
    EXPECT_TRUE(heard(CoEvent::Move).empty()) << "it waits for the answer";

    ask(Packet(Request::ChessOffer).byte(ChessOffer::AcceptDraw));
    const auto finish = heard(CoEvent::Finish);
    ASSERT_EQ(finish.size(), 1u);
    BufferReader in(finish.front());
    EXPECT_LT(in.readByte(), 0);
}

TEST_F(BoardComputer, MovesOnOnceItsOfferIsRefusedAndDoesNotAskAgainAtOnce) {
    startFrom(positionWith(
        {{kSoldier, 0, 3}, {kSidePieceCount + kChariot, 8, 8}, {kSidePieceCount + kChariot + 1, 7, 8}}));
    wait(3);
    ASSERT_EQ(heard(CoEvent::Offer).size(), 1u);
    ask(Packet(Request::ChessOffer).byte(ChessOffer::RefuseDraw));
    wait(3);
    EXPECT_EQ(heard(CoEvent::Move).size(), 1u);
    EXPECT_EQ(heard(CoEvent::Offer).size(), 1u);
    EXPECT_TRUE(table->isPlaying());
}

/// A move of mine that the server turns down, and the notice it names it with, if any.
struct RefusedMove {
    const char* what;
    std::array<int, 4> squares;
    std::optional<CoNotice> notice;
};

TEST_F(BoardComputer, TurnsDownAWrongMoveWithTheNoticeThatNamesItOrWithoutAWord) {
    // The kings on the middle file with my elephant between them; its chariot holds the file beside my king.
    startFrom(positionWith({{0, 4, 0},
                            {kSoldier, 0, 3},
                            {kChariot, 3, 1},
                            {kSidePieceCount, 4, 9},
                            {kSidePieceCount + kElephant, 4, 7}}));
    table->setPaused(true);
    auto& dealer = dynamic_cast<BoardDealer&>(*table->dealer());
    BufferReader itsMove(Packet(Request::MovePiece).bytes(0, 3, 0, 4).toEvent());
    table->offerToDealer(dealer.seatOf(0), itsMove);
    ASSERT_EQ(dealer.sideToMove(), 1);
    const CoPosition before = dealer.position();

    const RefusedMove kMoves[] = {
        {"an elephant straight ahead", {4, 7, 4, 5}, std::nullopt},
        {"a piece that is not mine", {0, 4, 0, 5}, std::nullopt},
        {"the elephant off the file, which leaves the kings facing", {4, 7, 6, 5}, CoNotice::FacingKings},
        {"the king onto the file that its chariot holds", {4, 9, 3, 9}, CoNotice::KingLost},
    };
    for (const RefusedMove& move : kMoves) {
        SCOPED_TRACE(move.what);
        link.events.clear();
        const auto [fromColumn, fromRow, toColumn, toRow] = move.squares;
        ask(Packet(Request::MovePiece).bytes(fromColumn, fromRow, toColumn, toRow));
        EXPECT_TRUE(heard(CoEvent::Move).empty());
        const auto notices = heard(CoEvent::Notice);
        ASSERT_EQ(notices.size(), move.notice ? 1u : 0u);
        if (move.notice) {
            BufferReader in(notices.front());
            EXPECT_EQ(in.readByte(), static_cast<int>(*move.notice));
        }
        EXPECT_EQ(dealer.position().hashCode(false), before.hashCode(false));
        EXPECT_EQ(dealer.sideToMove(), 1);
    }
}

/// Two losses on time and an agreed draw, then a game that I only watch at another table: the profile counts
/// two losses.
TEST_F(BoardComputer, TheRecordSaysWhatHappened) {
    sitDown(GameId::Cotuong, 2);
    for (int game = 0; game < 2; ++game) {
        ASSERT_NO_FATAL_FAILURE(awaitDeal());
        for (int beats = 0; beats < 120 && table->isPlaying(); ++beats) wait(1);  // I never move
        ASSERT_FALSE(table->isPlaying());
        ASSERT_TRUE(table->at(mySeat())->observer) << "one who lets the time run out watches";
        ask(Packet(Request::Continue));
        ask(Packet(Request::UpdateObserverStatus).byte(0));
        ask(Packet(Request::SetPlayerStatus));
    }
    // A soldier against two chariots: the computer player, far behind, offers a draw, which I take.
    dynamic_cast<BoardDealer&>(*table->dealer())
        .stackPosition(positionWith(
            {{kSoldier, 0, 3}, {kSidePieceCount + kChariot, 8, 8}, {kSidePieceCount + kChariot + 1, 7, 8}}));
    ASSERT_NO_FATAL_FAILURE(awaitDeal());
    for (int beats = 0; beats < 10 && heard(CoEvent::Offer).empty(); ++beats) wait(1);
    ask(Packet(Request::ChessOffer).byte(ChessOffer::AcceptDraw));
    ASSERT_FALSE(table->isPlaying());

    ask(Packet(Request::LeaveTable));
    Table* watched = server.find<Tables>().find(GameId::Cotuong, 1, 2);
    watched->setUp({.stake = kStake, .capacity = 2, .computers = 2, .fillTo = 2, .running = true});
    server.find<Tables>().join(*server.clientOf(account), watched, {});
    ask(Packet(Request::GetGameTableInfor));
    ASSERT_TRUE(watched->at(watched->seatOf(account))->observer);
    const int dealt = watched->handsDealt();
    for (int beats = 0; beats < 900 && watched->handsDealt() == dealt; ++beats) wait(1);
    ASSERT_GT(watched->handsDealt(), dealt) << "the game I watched is over, and the next one has begun";
    ask(Packet(Request::LeaveTable));

    link.events.clear();
    ask(Packet(Request::GetPlayerAchievement).string(account.name));
    const auto records = heard(Event::Achievements);
    ASSERT_EQ(records.size(), 1u);
    BufferReader in(records.front());
    EXPECT_EQ(in.readByte(), static_cast<int>(GameId::Cotuong));
    const int wins = in.readInt32();
    const int games = in.readInt32();
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(games - wins, 2) << "the losses that the profile shows";
    EXPECT_FALSE(in.hasOverrun());
}

/// A game that reaches the longest a game may go stops without a winner, though its last move gave check; the
/// gold box that I opened during it is no winning of the game.
TEST_F(BoardComputer, AGameStoppedForItsLengthIsADrawInTheRecord) {
    account.numbers[kMillisPlayed] = TableTalk::kGoldBoxSeconds * 1000;
    // Its chariot, with the last move of the game, can give check along my king's file.
    startFrom(positionWith({{kChariot, 0, 2}, {kSidePieceCount + kChariot, 8, 7}}),
              BoardDealer::kLongestGame - 1);
    const int cash = account.money;
    ask(Packet(Request::GetGoldBoxReward));
    ASSERT_EQ(account.money, cash + TableTalk::kGoldBoxReward);

    for (int beats = 0; beats < 10 && table->isPlaying(); ++beats) wait(1);
    ASSERT_FALSE(table->isPlaying());
    ASSERT_EQ(heard(CoEvent::Move).size(), 1u);
    const auto notices = heard(CoEvent::Notice);
    ASSERT_EQ(notices.size(), 1u);
    BufferReader notice(notices.front());
    EXPECT_EQ(notice.readByte(), static_cast<int>(CoNotice::Check));
    const auto finish = heard(CoEvent::Finish);
    ASSERT_EQ(finish.size(), 1u);
    BufferReader in(finish.front());
    EXPECT_LT(in.readByte(), 0);
    EXPECT_EQ(account.money, cash + TableTalk::kGoldBoxReward) << "nobody pays for a draw";

    const GameRecord record = recordOf(account, GameId::Cotuong);
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.draws, 1);
    EXPECT_EQ(record.wins, 0);
    EXPECT_EQ(record.earned, 0);
    EXPECT_FALSE(lastWin(account));
    EXPECT_EQ(account.numbers[kDraws], 1);
    EXPECT_EQ(account.numbers[kWins], 0);
}

// Ba cây.

TEST_F(ComputerPlayers, BacayComputersShowTheirCardsWhenThePeopleDoAndTheBankerLast) {
    sitDown(GameId::Bacay, 4);
    ASSERT_NO_FATAL_FAILURE(awaitDeal());
    wait(3);
    EXPECT_TRUE(heard(BacayEvent::Discard).empty()) << "nobody shows while the cards are dealt";

    ask(Packet(Request::Discard));
    wait(5);
    const auto shown = heard(BacayEvent::Discard);
    ASSERT_EQ(shown.size(), 3u);
    BufferReader last(shown.back());
    EXPECT_EQ(last.readByte(), table->owner());
    EXPECT_FALSE(table->isPlaying());
}

TEST_F(ComputerPlayers, BacayComputersShowInTimeAndTheBankerWaitsForEveryPlayer) {
    sitDown(GameId::Bacay, 3);
    ASSERT_NO_FATAL_FAILURE(awaitDeal());
    wait(15);
    // The other player has shown; the banker waits for me.
    EXPECT_EQ(heard(BacayEvent::Discard).size(), 1u);
    for (int beats = 0; beats < 40 && table->isPlaying(); ++beats) wait(1);
    EXPECT_EQ(heard(BacayEvent::Discard).size(), 2u);
    EXPECT_FALSE(table->isPlaying());
}

}  // namespace
}  // namespace pelvaro::standin

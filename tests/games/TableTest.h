#pragma once

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// A game's row in the test that every game must pass.
struct GameRow {
    GameId game;
    /// Asked several times a second during a hand: makes the player's move by taps, if there is one to make.
    std::function<void(TableFixture&)> move;
    /// What a screen that rejoins must show like one that stayed; by default `describeTable`. A game narrows
    /// it to what its sync carries.
    std::function<std::string(TableFixture&)> describe;
    /// Whether the game's own rules have the client ask for the table again in a clean hand.
    bool mayReload = false;
    /// In seconds of the client's time.
    double longestHand = 600;
};

/// The status, whose turn it is, the buttons, each seat's cash, and the cards that lie face up.
std::string describeTable(TableFixture& fixture);

struct TableCase {
    GameRow row;
    TableFixture::Seating seating;
};
std::ostream& operator<<(std::ostream& out, const TableCase& param);

/// Every number of players, as owner and as guest.
std::vector<TableCase> casesOf(const GameRow& row);

/// Plays seeded hands against the stand-in by real taps. PELVARO_HANDS sets how many hands a game plays in
/// all, and PELVARO_SEED where the seeds start.
class TableTest : public TableFixture, public testing::WithParamInterface<TableCase> {
protected:
    TableTest();

    const GameRow& row() const { return GetParam().row; }
    /// This case's share of the game's hands.
    int hands() const;
    /// Plays for that long, or until the hand is over.
    void play(double seconds);
    /// Then checks what must hold after every hand, and leaves the table waiting until the next `startHand`.
    void playToTheEnd();
    /// No card lies face up twice, in a hand, on the table or among the discards.
    void expectNoCardTwice();
    /// What the players of the hand lost is what its winners won, less what the house kept.
    void expectMoneyConserved();
    /// Once its alerts have played, each seat that was dealt in shows its net change for the hand on one
    /// plate, and a seat whose cash did not change shows none.
    void expectHandTotals();
    /// The player goes on to the next hand: the table is cleared, and each total stands beside its seat until
    /// the deal.
    void expectTotalsStayForTheNextHand();
    std::string describe();
    /// Leaves the computer players with little more than the table asks, so that some of them lose more than
    /// they have.
    void shortenComputers();
    /// Cuts the connection so that the screen misses something, and waits until it has the table again.
    void rejoin(double secondsMissed);
    double randomSeconds(double most);

    std::mt19937 random_;
    /// The screen has read the table anew during this hand, and no longer knows what each seat had at its
    /// deal.
    bool rejoined_ = false;
};

}  // namespace pelvaro

/// `PELVARO_TABLE_TEST(TienLen, {.game = GameId::TLMN, .move = playTienLen});`
#define PELVARO_TABLE_TEST(Name, ...)                                                          \
    INSTANTIATE_TEST_SUITE_P(Name, TableTest, testing::ValuesIn(casesOf(GameRow __VA_ARGS__)), \
                             testing::PrintToStringParamName())

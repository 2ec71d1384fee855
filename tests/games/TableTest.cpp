#include "tests/games/TableTest.h"

#include <fmt/ranges.h>

#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "standin/table/Dealer.h"
#include "table/cards/SingleLineBitmapCardSuite.h"

namespace pelvaro {
namespace {

// Seconds between two looks at the screen during a hand. A fault that comes and goes between two
// looks is not seen.
constexpr double kLookEvery = 0.25;
/// The ping after 5 s of silence, the first attempt 8 s later, and some slack.
constexpr double kReconnectSeconds = 40;

// An unset variable gives the fallback, but text that is no number gives 0, because atoi reports
// no error.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

}  // namespace

// Used in failure messages and, for a row without its own `describe`, as the text that Rejoining
// compares before and after a reconnect. Whatever is added here must therefore read the same on a
// screen that has rejoined.
std::string describeTable(TableFixture& fixture) {
    const GameBitmapTable& table = fixture.table();
    std::string text =
        fmt::format("status {}, turn {}\nbuttons {}\ncards {}\n", static_cast<int>(table.getGameStatus()),
                    table.getGameLogic().getActivePlayerPosition(),
                    table.getControlBar().getVisibleCaptions(), fixture.faceUpCards());
    for (const GameBitmapPlayer* player : table.getGameLogic().getPlayers())
        text += fmt::format("seat {}: {} has {}\n", player->getSeat(), player->getName(), player->getCash());
    return text;
}

std::ostream& operator<<(std::ostream& out, const TableCase& param) {
    return out << (param.seating.owner ? "OwnerOf" : "GuestOf") << param.seating.players;
}

// A game of four seats gives six cases: two, three and four players, each as owner and as guest.
std::vector<TableCase> casesOf(const GameRow& row) {
    std::vector<TableCase> cases;
    for (int players = 2; players <= getNumberOfSeats(row.game); ++players)
        for (const bool owner : {true, false}) cases.push_back({row, {players, owner}});
    return cases;
}

TableTest::TableTest() {
    const Seating& seating = GetParam().seating;
    // Each case gets its own seed within a block of 100: PELVARO_SEED 3 with four players and me
    // as owner gives 300 + 8 + 1 = 309. The fixture and this test's own generator start from the
    // same number, so a run can be repeated.
    options().seed = fromEnvironment("PELVARO_SEED", 0) * 100 + seating.players * 2 + seating.owner;
    random_.seed(options().seed);
}

int TableTest::hands() const {
    // The division rounds up: 20 hands over six cases are (20 + 5) / 6 = 4 for each. The least is
    // two, since CleanHands shortens the computers in its second hand and Rejoining compares
    // hands() / 2 times, which must not be zero.
    const auto cases = static_cast<int>(casesOf(row()).size());
    return std::max(2, (fromEnvironment("PELVARO_HANDS", 0) + cases - 1) / cases);
}

double TableTest::randomSeconds(double most) {
    return std::uniform_real_distribution(0.0, most)(random_);
}

std::string TableTest::describe() {
    return row().describe ? row().describe(*this) : describeTable(*this);
}

void TableTest::play(double seconds) {
    // The limit is on the server's clock, in milliseconds. It is tested between looks, so the last
    // wait may run past it by part of a look.
    const std::int64_t end = server().now() + static_cast<std::int64_t>(seconds * 1000);
    // A failure ends the loop too, or the same fault would be reported again at each look.
    while (serverTable().isPlaying() && server().now() < end && !HasFailure()) {
        wait(kLookEvery);
        expectNoCardTwice();
        row().move(*this);
    }
}

void TableTest::expectNoCardTwice() {
    std::vector<int> cards = faceUpCards();
    // adjacent_find compares neighbours, so it relies on faceUpCards() putting equal cards side by
    // side. The message below may dereference `twice` because gtest evaluates it on failure alone,
    // when it is not the end.
    const auto twice = std::ranges::adjacent_find(cards);
    EXPECT_EQ(twice, cards.end()) << "card " << *twice << " shows twice\n" << describeTable(*this);
}

void TableTest::playToTheEnd() {
    play(row().longestHand);
    ASSERT_FALSE(serverTable().isPlaying()) << "the hand does not end\n" << describeTable(*this);
    // The server is done before the screen is. Pausing it keeps the next deal away while the
    // client catches up with the end of the hand.
    serverTable().setPaused(true);
    ASSERT_TRUE(waitUntil([&] { return !isHandInProgress(table().getGameStatus()); }, 60))
        << describeTable(*this);
    pauseTable();
    expectNoCardTwice();
    expectCashAgrees();
    expectMoneyConserved();
    if (!rejoined_) expectHandTotals();
    rejoined_ = false;
    // However a long run goes, the player can afford the next hand.
    if (const int lost = kMoney - account().money; lost > kMoney / 2) {
        // Both steps are needed: the first corrects the server's account, the second tells the
        // client. Adding exactly what was lost brings the player back to kMoney, and a loss of
        // just half of it is left alone.
        account().addMoney(lost);
        push(Packet(Event::PlayerMoneyChanged, account().name, lost));
    }
}

void TableTest::expectMoneyConserved() {
    const standin::HandLedger& ledger = serverTable().ledger();
    std::int64_t paid = 0;
    std::int64_t received = 0;
    std::string changes;
    for (const auto& [account, atDeal] : ledger.cashAtDeal) {
        // Widened before the subtraction, so that large sums cannot overflow an int. A player
        // whose cash did not change adds nothing to either side.
        const std::int64_t change = std::int64_t{account->money} - atDeal;
        (change < 0 ? paid : received) += std::abs(change);
        changes += fmt::format(" {} {:+}", account->name, change);
    }
    const std::string hand =
        fmt::format("hand {}:{}; won {} in {} credits, fees {}, unpaid {}", serverTable().handsDealt(),
                    changes, ledger.won, ledger.credits, ledger.fees, ledger.unpaid);
    // Nobody receives what nobody paid.
    EXPECT_LE(received, paid) << hand;
    // Every winner's gain is somebody's loss, less what the house keeps.
    EXPECT_EQ(received - paid, -ledger.fees - ledger.unpaid) << hand;
    // Its fee is 5 % of each win, give or take what the rounding of each credit loses.
    EXPECT_GE(ledger.fees * 20 - ledger.won, -ledger.credits) << hand;
    // With one credit the difference may run from -1 to 20. A win of 999 with a fee of 50 gives 50
    // * 20 - 999 = 1 and passes; a fee of 49 gives -19 and fails. The range is lopsided because a
    // fee rounded up by less than one unit adds less than 20.
    EXPECT_LE(ledger.fees * 20 - ledger.won, 20 * ledger.credits) << hand;
    // And what does not divide among a pot's winners is less than one unit for each of them.
    EXPECT_GE(ledger.unpaid, 0) << hand;
    EXPECT_LE(ledger.unpaid, ledger.credits) << hand;
}

void TableTest::expectHandTotals() {
    const auto& atDeal = serverTable().ledger().cashAtDeal;
    // What the screen was dealt is what it can account for; a watcher was dealt nothing.
    if (std::ranges::none_of(atDeal, [&](const auto& entry) { return entry.first == &account(); })) return;
    // Seats are matched to accounts by name. Someone who sat down after the deal has no entry and
    // counts as unchanged, so that seat must show no plate.
    const auto expected = [&](const GameBitmapPlayer& seat) {
        const auto entry = std::ranges::find_if(
            atDeal, [&](const auto& each) { return each.first->name == seat.getName(); });
        return entry == atDeal.end() ? 0 : std::int64_t{entry->first->money} - entry->second;
    };
    // What each seat shows on plates: how many, and their amounts.
    const auto plates = [&](const GameBitmapPlayer& seat) {
        // Images and texts are counted apart, so a plate without its amount, or an amount without
        // its plate, is noticed. The caption on the plate is no amount and is left out.
        int count = 0;
        std::vector<std::string> amounts;
        for (const ShownItem& item : look()) {
            if (!seat.isPlaceItem(*item.node)) continue;
            if (item.image == "hand_total.png") ++count;
            if (!item.text.empty() && item.text != "Cả ván") amounts.push_back(item.text);
        }
        return std::pair{count, amounts};
    };
    const auto agrees = [&](const GameBitmapPlayer* seat) {
        // A board game's players may step aside to watch once the game is over, and leave the table.
        if (seat->getTablePosition() < 0) return true;
        // A change of -1000 asks for one plate whose single amount is formatAlertMoney(-1000); a
        // change of 0 asks for no plate and no amount.
        const std::int64_t net = expected(*seat);
        const auto [count, amounts] = plates(*seat);
        return net == 0 ? count == 0 && amounts.empty()
                        : count == 1 && amounts == std::vector{formatAlertMoney(net)};
    };
    // The alerts of the settlement play first.
    const auto players = table().getGameLogic().getPlayers();
    if (waitUntil([&] { return std::ranges::all_of(players, agrees); }, 20)) return;
    // After the time is up each seat is tested again, so that the report names just those still
    // wrong.
    for (const GameBitmapPlayer* seat : players) {
        if (agrees(seat)) continue;
        const auto [count, amounts] = plates(*seat);
        ADD_FAILURE() << "hand " << serverTable().handsDealt() << ", seat " << seat->getSeat() << " ("
                      << seat->getName() << ") changed by " << expected(*seat) << " and shows " << count
                      << " plates: " << fmt::format("{}", amounts) << "\n"
                      << describeTable(*this);
    }
}

void TableTest::expectTotalsStayForTheNextHand() {
    // Pairs each seat with the position of its plate's parent node, as the screen has it at the
    // moment of the call.
    const auto standing = [&] {
        std::vector<std::pair<Seat, Vec2>> plates;
        for (const ShownItem& item : look())
            for (const GameBitmapPlayer* seat : table().getGameLogic().getPlayers())
                if (item.image == "hand_total.png" && seat->isPlaceItem(*item.node))
                    plates.emplace_back(seat->getSeat(), item.node->getParent()->getPosition());
        return plates;
    };
    // At a guest's table the next hand may be dealt at once; at mine it waits for me.
    if (!GetParam().seating.owner || !sees("Tiếp tục")) return;
    const auto before = standing();
    // Paused before the tap, so that going on cannot bring a new deal while the plates are being
    // looked at.
    serverTable().setPaused(true);
    tapText("Tiếp tục");
    wait(1);
    const auto after = standing();
    // Plates may move between the two looks, so their number is compared and then each place is
    // checked against where its seat stands now.
    EXPECT_EQ(after.size(), before.size()) << describeTable(*this);
    for (const auto& [seat, centre] : after)
        EXPECT_TRUE(table().getPlayer(seat)->getWordPlace().contains(centre))
            << "seat " << seat << "'s total is left where the seat stood in the hand";
}

void TableTest::shortenComputers() {
    const int needed = serverTable().dealer()->stakesNeeded();
    // A computer player left short may stand up at once, so the seats are taken before any cash changes.
    std::vector<Seat> computers;
    for (const Seat seat : serverTable().seats())
        if (serverTable().at(seat)->isComputer()) computers.push_back(seat);
    // Each computer gets between one and three times what the table asks. If that is 4 stakes, the
    // draw is 0 to 8 and the cash 4 to 12 stakes.
    for (const Seat seat : computers)
        if (serverTable().at(seat))
            setCash(seat, kStake * (needed + static_cast<int>(random_() % (2 * needed + 1))));
}

void TableTest::rejoin(double secondsMissed) {
    rejoined_ = true;
    // Cleared before the cut, so that a Syn sent earlier cannot satisfy the wait below.
    peer().forgetRequests();
    peer().cutConnections();
    // Sent after the cut, which gives the screen something to miss even when the table stands
    // still.
    serverTable().send(mySeat(), Packet(Event::PlayerNewLevel).byte(mySeat()).int32(account().level));
    // With 0 seconds the table is frozen and must look the same afterwards; otherwise the others
    // play on while the client is away.
    serverTable().setPaused(secondsMissed == 0);
    wait(secondsMissed);
    serverTable().setPaused(true);
    ASSERT_TRUE(waitForRequest(Request::Syn, kReconnectSeconds));
    pauseTable();
}

TEST_P(TableTest, CleanHands) {
    ASSERT_NO_FATAL_FAILURE(sitDown(row().game, GetParam().seating));
    for (int hand = 0; hand < hands() && !HasFailure(); ++hand) {
        peer().forgetRequests();
        // The first hand is played with the cash as it is, the second with short computers, and so
        // on in turn.
        if (hand % 2 == 1) shortenComputers();
        ASSERT_NO_FATAL_FAILURE(startHand());
        playToTheEnd();
        expectTotalsStayForTheNextHand();
        EXPECT_TRUE(row().mayReload || peer().count(Request::GetGameTableInfor) == 0)
            << "the table was asked for again";
        EXPECT_EQ(peer().count(Request::ReconnectSession), 0);
    }
}

TEST_P(TableTest, Rejoining) {
    ASSERT_NO_FATAL_FAILURE(sitDown(row().game, GetParam().seating));
    int compared = 0;
    // Hands that end before the cut do not count, so there may be more hands than comparisons:
    // with hands() at 4 it takes two comparisons and gives up after 40 hands.
    for (int hand = 0; compared < hands() / 2 && hand < 10 * hands() && !HasFailure(); ++hand) {
        ASSERT_NO_FATAL_FAILURE(startHand());
        // Even hands may be cut as late as 25 s, odd ones within 4 s, so that both early and late
        // states are met.
        play(randomSeconds(hand % 2 == 0 ? 25 : 4));
        pauseTable();
        if (serverTable().isPlaying()) {
            const std::string stayed = describe();
            ASSERT_NO_FATAL_FAILURE(rejoin(0));
            EXPECT_EQ(describe(), stayed);
            ++compared;
            // And once more, while the others play on.
            ASSERT_NO_FATAL_FAILURE(rejoin(0.5 + randomSeconds(4)));
        }
        // The table is still paused here, and without this the hand would stand still until
        // longestHand ran out.
        serverTable().setPaused(false);
        playToTheEnd();
    }
    // Without this the test would pass when each hand had ended before its cut and nothing was
    // compared.
    EXPECT_GT(compared, 0);
}

TEST_P(TableTest, AServerThatSendsAByteAtATime) {
    ASSERT_NO_FATAL_FAILURE(sitDown(row().game, GetParam().seating));
    // Set after sitting down, so it slows the hand and not the way to the table. Packets then
    // reach the client in pieces that it has to put together.
    peer().tcp().setDribble(std::chrono::microseconds(20));
    ASSERT_NO_FATAL_FAILURE(startHand());
    playToTheEnd();
}

TEST_P(TableTest, APlayerLeavesInMidHand) {
    ASSERT_NO_FATAL_FAILURE(sitDown(row().game, GetParam().seating));
    ASSERT_NO_FATAL_FAILURE(startHand());
    play(randomSeconds(4));
    std::vector<Seat> others = serverTable().readySeats();
    std::erase(others, mySeat());
    serverTable().remove(others[random_() % others.size()]);
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());

    // A second full hand shows that the table still deals and settles after the departure.
    ASSERT_NO_FATAL_FAILURE(startHand());
    playToTheEnd();
}

TEST_P(TableTest, ILeaveInMidHandWithTheMoneyTheServerLeavesMe) {
    ASSERT_NO_FATAL_FAILURE(sitDown(row().game, GetParam().seating));
    ASSERT_NO_FATAL_FAILURE(startHand());
    play(randomSeconds(4));
    if (!serverTable().isPlaying()) return;
    back();
    if (sees("Đồng ý")) tapText("Đồng ý");
    // Some games keep a player until the hand is over.
    if (!waitUntil([&] { return !screen<GameBitmapTable>(); }, 5)) return;
    wait(1);
    EXPECT_EQ(screenName(), "GameScreen");
    // Whatever leaving cost, the client must end with the sum in the server's account.
    EXPECT_EQ(SessionManager::getInstance().getPlayer().money, account().money);
}

TEST_P(TableTest, ArrivingInMidHand) {
    Seating seating = GetParam().seating;
    const int seats = isGameCo(row().game) ? 3 : getNumberOfSeats(row().game);
    if (seating.owner) {
        // Somebody else arrives.
        ASSERT_NO_FATAL_FAILURE(sitDown(row().game, seating));
        ASSERT_NO_FATAL_FAILURE(startHand());
        play(randomSeconds(4));
        serverTable().addComputer();
    } else {
        ASSERT_NO_FATAL_FAILURE(sitDown(row().game, {std::min(seating.players + 1, seats), false, true}));
        ASSERT_TRUE(serverTable().isPlaying());
        EXPECT_FALSE(table().amIReady());
    }
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());
    if (isGameCo(row().game) && !seating.owner) return;  // there is no seat for an observer to take

    ASSERT_NO_FATAL_FAILURE(startHand());
    playToTheEnd();
}

}  // namespace pelvaro

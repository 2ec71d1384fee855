/*
 * Checks how a table moves money from a loser to several winners and when it corrects the cash a
 * screen shows. The fixture logs a player in, seats him with four computer players and pauses the
 * table, so that cash changes only through the calls of the test. The payment test then runs once
 * for each PayCase, on a new server and table each time.
 */
#include <gmock/gmock.h>

#include "core/session/model/Money.h"
#include "standin/Server.h"
#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

struct SilentLink : Link {
    void send(const QZEvent& event) override { events.push_back(Event{event.getType()}); }
    void close() override {}

    std::vector<Event> events;
};

struct PayCase {
    const char* name;
    int loserCash;
    std::vector<int> owed;
    /// What each winner is credited, and what the house keeps besides its fee.
    std::vector<int> credited;
    int unpaid;
};

/// A person at a table of four computer players, which stands still.
class TableMoney : public testing::Test {
protected:
    void SetUp() override {
        server.connect(link);
        server.receive(link, Packet(Request::Login, "lan", "bi_mat", "device"));
        table = server.find<Tables>().find(GameId::XiDzach, 1, 1);
        // Four computers and the player who joins next make the five seats that the payment test
        // asks for.
        table->setUp({.stake = 1'000, .capacity = 6, .computers = 4, .fillTo = 5});
        server.find<Tables>().join(*server.clientOf(account), table, {});
        table->setPaused(true);
        server.receive(link, Packet(Request::GetGameTableInfor));
    }

    Server server{{}};
    Account& account = server.accounts().create("lan", "bi_mat");
    SilentLink link;
    Table* table = nullptr;
};

TEST_F(TableMoney, ScreensThatShowedACashTheSeatHasNotAreToldWhatItHas) {
    const Seat seat = table->seatOf(account);
    link.events.clear();
    table->correctShownCash(seat, table->cash(seat));
    EXPECT_THAT(link.events, testing::IsEmpty());
    table->correctShownCash(seat, table->cash(seat) + 500);
    EXPECT_THAT(link.events, testing::ElementsAre(Event::PlayerMoneyChanged));
}

class PayingSeveralWinners : public TableMoney, public testing::WithParamInterface<PayCase> {};

TEST_P(PayingSeveralWinners, ShareWhatTheLoserHasInProportionToWhatEachWasOwed) {
    const PayCase& test = GetParam();
    const std::vector<Seat> seats = table->seats();
    // Stops here on a wrong count, since the front seat and the seats after it are used unchecked
    // below.
    ASSERT_EQ(seats.size(), 5u);
    const Seat loser = seats.front();
    table->at(loser)->account->money = test.loserCash;
    std::map<Seat, int> owed;
    std::map<Seat, int> before;
    for (std::size_t i = 0; i < test.owed.size(); ++i) {
        // Seat 0 is the loser, so the winner with index i sits at i + 1.
        owed[seats[i + 1]] = test.owed[i];
        before[seats[i + 1]] = table->cash(seats[i + 1]);
    }
    const int paid = table->payEach(loser, owed);

    EXPECT_EQ(table->cash(loser), test.loserCash - paid);
    std::vector<int> credited;
    std::int64_t received = 0;
    // The map runs in the order of the seats, so credited lines up with the expected list only
    // while seats() is ascending.
    for (const auto& [seat, cash] : before) {
        credited.push_back(table->cash(seat) - cash);
        received += credited.back();
    }
    EXPECT_THAT(credited, testing::ElementsAreArray(test.credited));
    EXPECT_EQ(table->ledger().unpaid, test.unpaid);
    EXPECT_EQ(paid, received + table->ledger().fees + table->ledger().unpaid) << "money is conserved";
}

// In HeIsShort 3'000 has to cover debts of 4'000, so the winners' shares are 3'000 * 3'000 / 4'000
// = 2'250 and 3'000 * 1'000 / 4'000 = 750, each before the fee. With three equal debts and 1'000
// in hand each share rounds down to 333; the loser still pays the whole 1'000, and the 1 left over
// is booked as unpaid.
INSTANTIATE_TEST_SUITE_P(
    Table, PayingSeveralWinners,
    testing::Values(PayCase{"HeCoversThemAll", 10'000, {3'000, 2'000}, {2'850, 1'900}, 0},
                    PayCase{
                        "HeIsShort", 3'000, {3'000, 1'000}, {creditAfterFee(2'250), creditAfterFee(750)}, 0},
                    PayCase{"WhatDoesNotDivideStaysUnpaid",
                            1'000,
                            {1'000, 1'000, 1'000},
                            {creditAfterFee(333), creditAfterFee(333), creditAfterFee(333)},
                            1},
                    PayCase{"HeHasNothing", 0, {1'000, 5'000}, {0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelvaro::standin

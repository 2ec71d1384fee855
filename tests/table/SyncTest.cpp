/*
 * Tests check how a table stays in step with the server: when events are applied, counted, held
 * back or dropped, and what happens when the connection falls silent. Events count only once the
 * table is known. A later check closes the gate again until the server confirms the count or sends
 * the whole table anew.
 */
#include "tests/table/ScriptedTable.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {
namespace {

using SyncTest = PlainTableTest;

TEST_F(SyncTest, EventsAreDroppedUntilTheTableIsKnown) {
    enter();
    EXPECT_EQ(sent(Request::GetGameTableInfor), 1);
    EXPECT_TRUE(find<BusyIndicator>());
    // These events are dropped and not queued: Lan is still absent once the table is known, and
    // the kick does not send me away.
    push(joins({"Lan", 1}));
    push(Packet(Event::Kicked));
    EXPECT_FALSE(leftFor_);

    push(tableInfo({{kName, 0, SeatStatus::Owner}}));
    EXPECT_FALSE(find<BusyIndicator>());
    EXPECT_FALSE(sees("Lan"));
    EXPECT_EQ(buttons(), Captions{});
}

TEST_F(SyncTest, ACheckClosesTheGateAndReportsTheCount) {
    sitAsOwner();
    const Packet gift = Packet(Event::PlayerMoneyChanged).string("Lan").int32(1);
    const auto reportedCount = [&] {
        push(Packet(Event::SyncRequest));
        wait(0.2);
        return peer().last(Request::Syn).readByte();
    };
    push(gift);
    push(Packet(Event::SyncReset));
    for (int i = 0; i < 130; ++i) push(gift);
    push(Packet(Event::Chat).byte(3).string("không đếm"));
    // The count starts at the reset and leaves chat out, so it is 130. Sent as a signed byte, that
    // reads 130 - 256 = -126.
    EXPECT_EQ(reportedCount(), -126);

    // The gift between request and confirmation is lost, so Lan has 1 + 130 + 1 = 132 more. The
    // reported count nevertheless rises by two, to 132 - 256 = -124.
    push(gift);
    push(Packet(Event::SyncMatched));
    push(gift);
    EXPECT_EQ(reportedCount(), -124);
    EXPECT_EQ(table().getPlayer("Lan")->getCash(), kCash + 132);
}

TEST_F(SyncTest, TheNetworkLockHoldsEventsButDoesNotOutliveTheTable) {
    sitAsOwner();
    session().lockNetworkThread();
    push(joins({"Tuấn", 0}));
    EXPECT_FALSE(sees("Tuấn"));
    SwitchScene::switchBackToGameScreen(0);
    wait(0.1);
    EXPECT_FALSE(session().isNetworkLocked());
}

TEST_F(SyncTest, SilenceBringsAPingThenReconnectsThenTheLoginScreen) {
    sitAsOwner();
    peer().setSilent(true);
    // Anything received restarts the silence, so twelve seconds pass without a ping. After the
    // last event it comes between 4.5 and 5.5 seconds.
    for (int i = 0; i < 3; ++i) {
        wait(4);
        push(Packet(Event::SyncMatched));
    }
    wait(4.5);
    EXPECT_EQ(peer().count(Request::PingMessage), 0);
    wait(1);
    EXPECT_EQ(peer().count(Request::PingMessage), 1);
    for (int attempt = 1; attempt <= 10; ++attempt) {
        wait(8);
        EXPECT_EQ(peer().count(Request::ReconnectSession), attempt);
    }
    wait(7);
    EXPECT_TRUE(screen<PlainTable>());
    EXPECT_TRUE(waitForText("Không kết nối được đến máy chủ!", 2));
}

TEST_F(SyncTest, AnAnsweredReconnectResumesTheTable) {
    sitAsOwner();
    // The reply to the reconnect asks for the count, and the count is answered with a new table.
    // One answered attempt must end the retries, which the long wait confirms.
    peer().answer(Request::ReconnectSession, Packet(Event::SyncRequest));
    peer().answer(Request::Syn, tableInfo({{kName, 2, SeatStatus::Owner}, {"Tuấn", 0}}));
    peer().cutConnections();
    EXPECT_TRUE(waitForText("Tuấn", 15));
    EXPECT_FALSE(sees("Lan"));
    wait(30);
    EXPECT_EQ(peer().count(Request::ReconnectSession), 1);
}

}  // namespace
}  // namespace pelvaro

/*
 * Chat, invitations and scratch cards are used here as a player would use them, by tapping the
 * table's own buttons and answering its dialogs. The tests follow each action to the request it
 * sends and, for chat and payment, to the effect once the server has replied.
 */
#include "engine/EditBox.h"
#include "table/dialogs/NaptehcoaAlltolceDialog.h"
#include "tests/table/ScriptedTable.h"

namespace pelvaro {
namespace {

/// The chat and the dialogs, reached through a table's own buttons and events.
using AtTheTableTest = PlainTableTest;

TEST_F(AtTheTableTest, AMessageShowsOnceTheServerHasEchoedIt) {
    peer().silence(Request::ChatTable);
    sitAsOwner();
    tapImage("btn_chat.png");
    fill(*find<EditBox>(), "Chúc mừng năm mới");
    tapText("Gửi");
    ASSERT_TRUE(waitForRequest(Request::ChatTable));
    EXPECT_FALSE(seesPart("năm mới"));

    // The text is taken from the request itself and returned as coming from seat 2, which is mine.
    // Until then nothing is shown, so a message cannot appear twice.
    push(Packet(Event::Chat).byte(2).string(peer().last(Request::ChatTable).readString()));
    push(Packet(Event::Chat).byte(3).string(":-y"));
    wait(0.5);
    EXPECT_TRUE(sees(std::string(kName) + ": Chúc mừng năm mới"));
    EXPECT_TRUE(seesImage("emo_1.png"));
    shot("table-chat-box");
    tapImage("btn_chat.png");
    shot("table-chat-open");
}

TEST_F(AtTheTableTest, ALonePlayerIsUrgedToInvite) {
    sit({{kName, 2, SeatStatus::Owner}});
    push(Packet(Event::FriendsToInvite).int32(52'000).string("Mai").byte(11));
    EXPECT_TRUE(sees("Hãy mời thêm người chơi để bắt đầu"));
    shot("table-invite");
    tapText("Mai");
    tapText("Đồng ý");
    ASSERT_TRUE(waitForRequest(Request::InvitePlayer));
    EXPECT_EQ(peer().last(Request::InvitePlayer).readString(), "Mai");
}

TEST_F(AtTheTableTest, AScratchCardIsSentOnlyWhenComplete) {
    sitAsOwner();
    // The dialog closes with or without a serial, so only the count of requests tells the cases
    // apart: the empty serial sends nothing.
    for (const char* serial : {"", "77"}) {
        tapImage("btn_payment.png");
        findAll<EditBox>()[0]->setText("112345678901");
        findAll<EditBox>()[1]->setText(serial);
        tapText("Đồng ý");
        EXPECT_FALSE(find<NaptehcoaAlltolceDialog>());
    }
    EXPECT_EQ(sent(Request::Naptehcoa), 1);
    wait(0.5);
    EXPECT_EQ(table().getMe()->getCash(), kCash + 25'000);
}

}  // namespace
}  // namespace pelvaro

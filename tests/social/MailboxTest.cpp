/*
 * Checks the mailbox: the inbox, administrators' and sent tabs, the dialog of an opened mail, and
 * writing, answering and forwarding letters. The tests mix the server's real handling, where a
 * sent letter does arrive, with scripted lists for senders, dates and titles that must be exact. A
 * letter is followed from the compose dialog through the lists back to the dialog that shows it.
 */
#include "social/mail/DetailMailDialog.h"
#include "tests/social/SocialScreenTest.h"

namespace pelvaro {
namespace {

class MailboxTest : public SocialScreenTest {
protected:
    void openMailbox() {
        tapImage("mail_unread.png");
        arriveAt("MailboxScreen");
    }
    // Builds an inbox from pairs of sender and title. Ids run x1, x2 and so on, and each mail has
    // the same time.
    static Packet inbox(const std::vector<std::pair<std::string, std::string>>& senderAndTitle) {
        Packet out(Event::InboxMails);
        int id = 0;
        for (const auto& [sender, title] : senderAndTitle)
            out.string("x" + std::to_string(++id))
                .int64(1'700'000'000'000)
                .string(sender)
                .string(title)
                .byte(0);
        return out;
    }
    /// The boxes of the compose dialog, top down.
    std::vector<EditBox*> composeBoxes() { return findAll<EditBox>(); }
};

TEST_F(MailboxTest, AdministratorsMailHasItsOwnTabWithDatesInLocalTime) {
    openMailbox();
    // Two spellings, "Admin" and "admin", go to the administrators' tab. "ADMIN" stays among the
    // ordinary mail, so a player with a similar name cannot appear there.
    peer().answer(
        Request::GetInboxMails,
        inbox({{"Admin", "Bảo trì"}, {"admin", "Sự kiện"}, {"ADMIN", "Giả danh"}, {"MinhAnh", "Chào"}}));
    tapText("Thư đến");
    settle();
    EXPECT_EQ(rowCount(), 2);
    // 1,700,000,000,000 ms is 22:13 UTC on 14 November 2023; seven hours ahead, that is 05:13 on
    // the 15th.
    EXPECT_TRUE(sees("Giả danh") && sees("Chào") && sees("15-11-23 05:13"));
    tapText("Thư admin");
    settle();
    EXPECT_EQ(rowCount(), 2);
    EXPECT_TRUE(sees("Bảo trì") && sees("Sự kiện"));
    shot("mail-admin");

    peer().answer(Request::GetInboxMails, Packet(Event::InboxMails));
    tapText("Thư đến");
    settle();
    EXPECT_TRUE(sees("Không có thư"));
}

TEST_F(MailboxTest, AnOpenedMailStaysReadAfterADeletionAndTheLastDeletionEmptiesTheList) {
    openMailbox();
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(countImages("mail_unread.png"), 1);
    tapText("Tối nay làm vài ván Tiến lên nhé");
    settle();
    ASSERT_TRUE(find<DetailMailDialog>());
    EXPECT_TRUE(sees("Chào bạn, tối nay mình rảnh. Vào phòng Tiến lên miền Nam chơi vài ván cho vui nhé!"));
    shot("mail-opened");
    tapText("Trả lời");
    const auto reply = composeBoxes();
    // Stops the test before the boxes are indexed. Their order is recipient, title, body.
    ASSERT_EQ(reply.size(), 3u);
    EXPECT_EQ(reply[0]->getText(), "MinhAnh");
    // The reply takes over the title unchanged; "Re: " is seen only on the friend's answer further
    // down.
    EXPECT_EQ(reply[1]->getText(), "Tối nay làm vài ván Tiến lên nhé");
    EXPECT_EQ(reply[2]->getText(), "");
    fill(*reply[2], "Hẹn tối nay!");
    tapText("Gửi");
    EXPECT_TRUE(waitForText("Thư đã gửi thành công"));
    // Leaves the friend time to answer before the inbox is asked for again.
    wait(3);

    tapText("Thư đến");
    settle();
    ASSERT_EQ(rowCount(), 2) << "the friend answers";
    tapText("Re: Tối nay làm vài ván Tiến lên nhé");
    settle();
    tapText("Xóa");
    EXPECT_EQ(rowCount(), 1);
    // Deleting the answer rebuilds the list. The read mark of the other mail, set when it was
    // opened, must survive that.
    EXPECT_TRUE(seesImage("mail_read.png")) << "the mail opened first still shows as read";
    EXPECT_FALSE(seesImage("mail_unread.png"));
    tap(*find<TableView>()->cellAtIndex(0));
    settle();
    tapText("Xóa");
    EXPECT_TRUE(sees("Không có thư"));
    // One request for each of the two deletions, so the mails are gone on the server and not just
    // from the list.
    EXPECT_EQ(peer().count(Request::DeleteMail), 2);
}

TEST_F(MailboxTest, ASentMailArrivesAndCanBeForwarded) {
    openMailbox();
    tapText("Soạn thư");
    const auto boxes = composeBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(focusedField(), boxes[0]);
    fill(*boxes[0], "khongtontai");
    fill(*boxes[1], "Thử");
    fill(*boxes[2], "Nội dung");
    tapText("Gửi");
    // The server, not the client, finds that the name does not exist, so the letter has already
    // been sent once when it comes back for correction.
    EXPECT_TRUE(waitForText("Người chơi khongtontai không tồn tại."));
    shot("mail-unknown-recipient");

    // The letter stays, to be sent again to the right name.
    const auto again = composeBoxes();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0]->getText(), "khongtontai");
    EXPECT_EQ(again[1]->getText(), "Thử");
    EXPECT_EQ(again[2]->getText(), "Nội dung");
    fill(*again[0], "nguoichoi");
    fill(*again[1], "Gửi chính mình");
    fill(*again[2], "Thư gửi chính mình");
    tapText("Gửi");
    EXPECT_TRUE(waitForText("Thư đã gửi thành công"));
    // No edit box is left, which means that the compose dialog has closed after the success.
    EXPECT_TRUE(composeBoxes().empty());
    tapText("Thư đến");
    settle();
    // The mail that was there from the start plus the one just sent to oneself.
    EXPECT_EQ(rowCount(), 2);
    EXPECT_TRUE(sees("Gửi chính mình"));

    tapText("Đã gửi");
    settle();
    // One row for two attempts: the letter to the unknown name was not filed as sent.
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(sees("Người nhận:"));
    shot("mail-sent");

    const std::string longTitle = "Một tiêu đề rất dài vượt quá bốn mươi ký tự để xem nó bị cắt";
    // The first 40 characters of the long title, counted as letters and not as UTF-8 bytes; with
    // its accents, the text takes far more bytes than that. No dots are added.
    const std::string shownTitle = "Một tiêu đề rất dài vượt quá bốn mươi ký";
    peer().answer(
        Request::GetOutboxMails,
        Packet(Event::OutboxMails).string("m9").int64(1'700'000'000'000).string("MinhAnh").string(longTitle));
    // Opening the mail fetches it separately by its id. This answer carries the full title, which
    // lets the dialog show what the row cuts off.
    peer().answer(Request::GetMail, Packet(Event::Mail)
                                        .int64(1'700'000'000'000)
                                        .string("nguoichoi")
                                        .string("MinhAnh")
                                        .string(longTitle)
                                        .string("Nội dung dài"));
    tapText("Đã gửi");
    settle();
    EXPECT_TRUE(sees(shownTitle) && !sees(longTitle));
    tapText(shownTitle);
    settle();
    EXPECT_TRUE(sees(longTitle)) << "the dialog shows the whole title";
    EXPECT_EQ(peer().last(Request::GetMail).readString(), "m9");
    tapText("Chuyển tiếp");
    const auto forward = composeBoxes();
    ASSERT_EQ(forward.size(), 3u);
    // A forwarded letter keeps the body but has no recipient yet, while a reply fills in the
    // sender and leaves the body empty.
    EXPECT_EQ(forward[0]->getText(), "");
    EXPECT_EQ(forward[2]->getText(), "Nội dung dài");
    EXPECT_EQ(focusedField(), forward[0]) << "the name to forward to is typed at once";
    tapText("Thôi");
    leaveTo("MainScreen");
}

}  // namespace
}  // namespace pelvaro

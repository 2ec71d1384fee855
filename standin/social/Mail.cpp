/*
 * Keeps each account's inbox and outbox as lists of packed strings and answers the requests to
 * list, open, send and delete mail. A change unpacks a whole box, edits the letters and writes the
 * box back through `store`, which also keeps the unread count in step. The first letters, players'
 * mail and the computer players' answers all pass through `deliver`, which puts the newest letter
 * first and gives each copy an id from its owner's counter.
 */
#include "standin/social/Mail.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/net/wire/Packet.h"
#include "core/session/model/Text.h"
#include "standin/lobby/Home.h"
#include "standin/social/DailyTasks.h"

namespace pelvaro::standin {
namespace {

constexpr auto kInbox = "mail.inbox";
constexpr auto kOutbox = "mail.outbox";
// One counter serves both boxes of an account, so an id names one letter at most and `open` and
// `remove` need not be told the box.
constexpr auto kLastId = "mail.lastId";
constexpr auto kSeeded = "mail.seeded";
// A control character, as `pack` joins the fields without escaping and ordinary text does not
// contain it.
constexpr char kSeparator = '\x1f';
constexpr std::int64_t kHourMillis = 3'600'000;
constexpr double kSecondsToAnswer = 2;

// Argument {0} is the separator. The order of the fields must stay the same as in `unpack`, and
// changing it would misread letters already stored.
std::string pack(const Mail::Letter& letter) {
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}{0}{6}{0}{7}", kSeparator, letter.id, letter.millis,
                       letter.sender, letter.receiver, letter.title, letter.content, letter.read ? 1 : 0);
}

Mail::Letter unpack(const std::string& text) {
    const std::vector<std::string> fields = split(text, kSeparator);
    const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    // The leading "0" lets a missing time parse as 0, where `std::stoll` would throw on an empty
    // string; it leaves a time such as "1700" at 1700.
    return {field(0), std::stoll("0" + field(1)), field(2), field(3), field(4), field(5), field(6) == "1"};
}

std::vector<Mail::Letter> lettersOf(Account& account, const char* box) {
    std::vector<Mail::Letter> letters;
    for (const std::string& text : account.lists[box]) letters.push_back(unpack(text));
    return letters;
}

void store(Account& account, const char* box, const std::vector<Mail::Letter>& letters) {
    std::vector<std::string>& texts = account.lists[box];
    texts.clear();
    for (const Mail::Letter& letter : letters) texts.push_back(pack(letter));
    // Recounted from the letters rather than adjusted, so delivery, opening and deletion need no
    // counting of their own. An inbox changed without `store` would leave the count stale. The
    // view compares the text of the key, not its address.
    if (std::string_view(box) == kInbox)
        account.numbers[Home::kUnreadMail] = std::ranges::count(letters, false, &Mail::Letter::read);
}

std::string nextId(Account& account) {
    return "m" + std::to_string(++account.numbers[kLastId]);
}

}  // namespace

Mail::Mail(Server& server) : Feature(server) {
    server.on(Request::GetInboxMails, [this](Client& client, BufferReader&) { listInbox(client); });
    server.on(Request::GetOutboxMails, [this](Client& client, BufferReader&) { listOutbox(client); });
    server.on(Request::GetMail, [this](Client& client, BufferReader& in) { open(client, in.readString()); });
    server.on(Request::SendMail, [this](Client& client, BufferReader& in) { sendMail(client, in); });
    server.on(Request::DeleteMail,
              [this](Client& client, BufferReader& in) { remove(client, in.readString()); });
}

void Mail::onArrived(Client& client, Arrival) {
    Account& account = client.account();
    if (account.computer || account.numbers[kSeeded]) return;
    account.numbers[kSeeded] = 1;
    const std::int64_t now = server_.now();
    // The letters are delivered oldest first, 30, 5 and 1 hours back, because `deliver` inserts at
    // the front and the inbox should end up with the newest on top. A null sender means that no
    // outbox copy is made.
    deliver(account, nullptr,
            {.millis = now - 30 * kHourMillis,
             .sender = "Admin",
             .title = "Chào mừng bạn đến với Pelvaro",
             .content =
                 "Cảm ơn bạn đã tham gia. Mỗi ngày hãy ghé mục Tiền thưởng để nhận xu miễn phí và hoàn thành "
                 "nhiệm vụ hàng ngày. Chúc bạn chơi vui!"});
    deliver(account, nullptr,
            {.millis = now - 5 * kHourMillis,
             .sender = "admin",
             .title = "Sự kiện ghép chữ tuần này",
             .content = "Chơi bài để nhặt chữ rơi, ghép đủ bộ chữ của tuần để nhận quà lớn."});
    // This letter has a real account as its sender, so it also appears in that account's outbox;
    // without the account it is skipped.
    if (Account* friendly = server_.accounts().find("MinhAnh")) {
        deliver(account, friendly,
                {.millis = now - kHourMillis,
                 .sender = friendly->name,
                 .receiver = account.name,
                 .title = "Tối nay làm vài ván Tiến lên nhé",
                 .content =
                     "Chào bạn, tối nay mình rảnh. Vào phòng Tiến lên miền Nam chơi vài ván cho vui nhé!"});
    }
}

void Mail::deliver(Account& receiver, Account* sender, Letter letter) {
    letter.receiver = receiver.name;
    if (sender) {
        Letter copy = letter;
        copy.id = nextId(*sender);
        // The sender knows what they wrote, so their copy starts as read, while the receiver's
        // keeps the flag it came with.
        copy.read = true;
        std::vector<Letter> outbox = lettersOf(*sender, kOutbox);
        outbox.insert(outbox.begin(), copy);
        store(*sender, kOutbox, outbox);
    }
    letter.id = nextId(receiver);
    std::vector<Letter> inbox = lettersOf(receiver, kInbox);
    inbox.insert(inbox.begin(), std::move(letter));
    store(receiver, kInbox, inbox);
}

void Mail::listInbox(Client& client) {
    Packet out(Event::InboxMails);
    // The list carries no content; the client gets that by asking for one letter by its id.
    for (const Letter& letter : lettersOf(client.account(), kInbox))
        out.string(letter.id)
            .int64(letter.millis)
            .string(letter.sender)
            .string(letter.title)
            .byte(letter.read);
    client.send(out);
}

void Mail::listOutbox(Client& client) {
    Packet out(Event::OutboxMails);
    for (const Letter& letter : lettersOf(client.account(), kOutbox))
        out.string(letter.id).int64(letter.millis).string(letter.receiver).string(letter.title);
    client.send(out);
}

// An id found in neither box gets no answer. Opening a letter marks it as read and stores the box
// at once, which lowers the unread count for an inbox letter.
void Mail::open(Client& client, const std::string& id) {
    Account& account = client.account();
    for (const char* box : {kInbox, kOutbox}) {
        std::vector<Letter> letters = lettersOf(account, box);
        const auto found = std::ranges::find(letters, id, &Letter::id);
        if (found == letters.end()) continue;
        found->read = true;
        store(account, box, letters);
        return client.send(Packet(Event::Mail)
                               .int64(found->millis)
                               .string(found->sender)
                               .string(found->receiver)
                               .string(found->title)
                               .string(found->content));
    }
}

void Mail::sendMail(Client& client, BufferReader& in) {
    // The fields must be read in the order they were sent: title, content, receiver.
    std::string title = in.readString();
    std::string content = in.readString();
    const std::string to = in.readString();
    Account& me = client.account();
    Account* receiver = server_.accounts().find(to);
    // Stops before anything is stored, so a mail to an unknown name does not count for the daily
    // task.
    if (!receiver) return client.send(Packet(Event::MailRecipientUnknown).string(to));
    deliver(*receiver, &me, {.millis = server_.now(), .sender = me.name, .title = title, .content = content});
    client.send(Packet(Event::MailSent));
    ++me.numbers[DailyTasks::kMailsSent];
    if (!receiver->computer) return;
    // The answer runs after this call has returned, so the title is copied, while both accounts
    // are held by address and must still be there. It goes straight to `deliver`, not through
    // `sendMail`, so it neither triggers another answer nor counts as a mail sent for the task.
    server_.after(kSecondsToAnswer, [this, &me, receiver, title] {
        deliver(me, receiver,
                {.millis = server_.now(),
                 .sender = receiver->name,
                 .title = "Re: " + title,
                 .content = "Cảm ơn bạn đã viết thư. Hẹn gặp bạn ở bàn chơi nhé!"});
    });
}

void Mail::remove(Client& client, const std::string& id) {
    Account& account = client.account();
    for (const char* box : {kInbox, kOutbox}) {
        std::vector<Letter> letters = lettersOf(account, box);
        // Deletes the player's own copy; the other party's stays. A box is written back only if a
        // letter went, and the client gets no reply.
        if (std::erase_if(letters, [&](const Letter& letter) { return letter.id == id; }) > 0)
            store(account, box, letters);
    }
}

}  // namespace pelvaro::standin

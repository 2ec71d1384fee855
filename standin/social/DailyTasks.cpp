/*
 * Offers a fixed set of daily tasks and pays each reward once a day. All state lives in the
 * account's named numbers: the day last started, a bit for each claimed task, and the mail count
 * when that day began. Arriving, listing and claiming all start the day first, so a player who
 * stays connected into a new day also gets a fresh set.
 */
#include "standin/social/DailyTasks.h"

#include <algorithm>

#include "core/net/wire/Packet.h"
#include "standin/table/Records.h"

namespace pelvaro::standin {
namespace {

constexpr auto kDay = "tasks.day";
constexpr auto kClaimed = "tasks.claimed";
constexpr auto kMailsAtStart = "tasks.mailsAtStart";

// The ids double as bit positions in the claimed number, so renumbering a task would change what
// saved claims mean.
enum TaskId : std::int8_t { kLogIn = 1, kPlay = 2, kWin = 3, kWrite = 4, kPlayMany = 5 };

std::int64_t& number(Account& account, const char* key) {
    return account.numbers[key];
}

}  // namespace

const DailyTasks::Task DailyTasks::kTasks[] = {
    {kLogIn, 500, 1, "Đăng nhập vào game hôm nay"},       {kPlay, 1'000, 5, "Chơi 5 ván bài bất kỳ"},
    {kWin, 2'000, 3, "Thắng 3 ván bài bất kỳ"},           {kWrite, 300, 1, "Gửi một lá thư cho bạn bè"},
    {kPlayMany, 5'000, 30, "Chơi 30 ván bài trong ngày"},
};

DailyTasks::DailyTasks(Server& server) : Feature(server) {
    const auto awayFromTables = [](const Client& client) { return !client.isAtTable(); };
    server.onIf(Request::GetDailyAchievementList, awayFromTables,
                [this](Client& client, BufferReader&) { sendList(client); });
    server.onIf(Request::RequestDailyAchievementBonus, awayFromTables,
                [this](Client& client, BufferReader& in) { claim(client, in.readByte()); });
}

void DailyTasks::onArrived(Client& client, Arrival) {
    startDay(client.account());
}

// Resets claims on the first call of a day and does nothing on later ones, so coming back does not
// reopen claimed tasks. The mail total only grows in use, so its value is noted here and
// subtracted later.
void DailyTasks::startDay(Account& account) {
    const std::int64_t today = server_.now() / kDayMillis;
    if (number(account, kDay) == today) return;
    number(account, kDay) = today;
    number(account, kClaimed) = 0;
    number(account, kMailsAtStart) = number(account, kMailsSent);
}

int DailyTasks::progressOf(Account& account, const Task& task) {
    std::int64_t done = 0;
    switch (task.id) {
        case kLogIn: done = 1; break;
        case kPlay:
        case kPlayMany: done = todayOf(account, server_.now()).played; break;
        case kWin: done = todayOf(account, server_.now()).wins; break;
        case kWrite: done = number(account, kMailsSent) - number(account, kMailsAtStart); break;
        default: break;
    }
    // Capped at the target: 42 hands show as 5 of 5 and 30 of 30. Reaching the target is therefore
    // what claim tests for.
    return static_cast<int>(std::clamp<std::int64_t>(done, 0, task.target));
}

void DailyTasks::writeTask(Packet& out, Account& account, const Task& task) {
    // The shift binds before the mask: a claimed value of 12 has bits 2 and 3 set, so tasks 2 and
    // 3 are claimed.
    const bool claimed = (number(account, kClaimed) >> task.id & 1) != 0;
    out.byte(task.id)
        .int32(task.reward)
        .int32(task.target)
        .int32(progressOf(account, task))
        .byte(claimed)
        .string(task.description);
}

void DailyTasks::sendList(Client& client) {
    Account& account = client.account();
    startDay(account);
    Packet out(Event::DailyAchievementList, static_cast<std::int8_t>(std::size(kTasks)));
    for (const Task& task : kTasks) writeTask(out, account, task);
    client.send(out);
}

void DailyTasks::claim(Client& client, std::int8_t id) {
    Account& account = client.account();
    startDay(account);
    const Task* task = std::ranges::find(kTasks, id, &Task::id);
    const auto refuse = [&] { client.send(Packet(Event::DailyAchievementBonus, id, 0)); };
    // Unknown ids leave here, so the shifts below see only ids from the table.
    if (task == std::end(kTasks)) return refuse();
    const bool claimed = (number(account, kClaimed) >> id & 1) != 0;
    if (claimed || progressOf(account, *task) < task->target) return refuse();

    // Marked before the row is written, so the reply already shows the task as claimed.
    number(account, kClaimed) |= std::int64_t{1} << id;
    account.addMoney(task->reward);
    Packet out(Event::DailyAchievementBonus, id, task->reward);
    writeTask(out, account, *task);
    client.send(out);
}

}  // namespace pelvaro::standin

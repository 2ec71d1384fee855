#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// The day's tasks, counted from what the player has done since the day began; each pays once a day.
class DailyTasks : public Feature {
public:
    /// A key of `Account::numbers` that the mail service counts up.
    static constexpr auto kMailsSent = "tasks.mailsSent";

    explicit DailyTasks(Server& server);
    /// The day's mail is counted from the first arrival of the day, not from the first look at the tasks.
    void onArrived(Client& client, Arrival arrival) override;

private:
    struct Task {
        std::int8_t id;
        int reward;
        int target;
        const char* description;
    };
    void startDay(Account& account);
    int progressOf(Account& account, const Task& task);
    void writeTask(Packet& out, Account& account, const Task& task);
    void sendList(Client& client);
    void claim(Client& client, std::int8_t id);

    static const Task kTasks[];
};

}  // namespace pelvaro::standin

#pragma once

#include <deque>

#include "standin/Server.h"
#include "standin/table/Records.h"

namespace pelvaro::standin {

/// The week of the falling-letters event at `now`: 0, 1 or 2, one after another for ever.
std::int8_t eventWeek(std::int64_t now);

/// The falling-letters event: each week has its target letters, which fall to players one at a time.
class DropWords : public Feature {
public:
    explicit DropWords(Server& server);

private:
    struct Drop {
        std::string player;
        std::string letter;
        std::int64_t time;
        int amount;
        std::int8_t kind;
    };

    void sendWeek(Client& client, BufferReader& in);
    void sendLatest(Client& client);
    void dropOncePerDay(Client& client);
    void drop(Client& client, const LastWin& win);

    std::deque<Drop> latest_;
};

}  // namespace pelvaro::standin

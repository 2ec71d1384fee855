#pragma once

#include <deque>
#include <string>
#include <vector>

#include "standin/Server.h"

namespace pelvaro::standin {

struct Draw;

/// A ticket of "Chọn số" as the server keeps it.
struct Ticket {
    std::string player;
    int type = 0;
    int stake = 0;
    std::vector<std::string> numbers;
    std::int64_t time = 0;
    bool processed = false;
    /// The win, or once settled without one, the stake lost as a negative amount.
    int amount = 0;

    /// Stake times the bets that the ticket makes: one for a xiên, one per number otherwise.
    int cost() const;
};

/// What the ticket wins against the draw; 0 when it loses.
int winnings(const Ticket& ticket, const Draw& draw);

/// Takes lottery bets, settles them once their day is drawn, and lists them.
class LotteryBets : public Feature {
public:
    explicit LotteryBets(Server& server);

private:
    void onLode(Client& client, BufferReader& in);
    void bet(Client& client, BufferReader& in);
    void list(Client& client, BufferReader& in);
    void settle();

    std::deque<Ticket> tickets_;
};

}  // namespace pelvaro::standin

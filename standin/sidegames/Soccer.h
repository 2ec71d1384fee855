#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "standin/Server.h"

namespace pelvaro::standin {

/// A match as the server keeps it.
struct SoccerMatch {
    int id = 0;
    int tournament = 0;
    int home = 0;
    int away = 0;
    /// Milliseconds since 1970.
    std::int64_t kickOff = 0;
    /// The goals each side is expected to score, from which the odds follow.
    double homeRate = 1;
    double awayRate = 1;
    /// Bet type -> ratio times 10000; 0 when not offered.
    std::array<std::int32_t, 91> odds{};
    bool finished = false;
    bool postponed = false;
    int homeGoals = 0;
    int awayGoals = 0;
    int homeHalf = 0;
    int awayHalf = 0;
};

enum class Pick { Lost, Won, Void };
/// How a bet type fares on the final score (and the first half's).
Pick judge(int keoId, int home, int away, int homeHalf, int awayHalf);
/// The ratio of each bet type on a match whose sides score at these rates on average; 0 for one not offered.
std::array<std::int32_t, 91> priceMatch(double homeRate, double awayRate);

/// A soccer ticket.
struct SoccerTicket {
    struct Selection {
        int match = 0;
        int keo = 0;
        std::int32_t ratio = 0;
    };
    int id = 0;
    std::string player;
    std::int64_t time = 0;
    std::int32_t stake = 0;
    std::vector<Selection> selections;
    /// -1 not settled, 0 lost, -2 refunded, else the amount won.
    std::int32_t result = -1;
};

/// Soccer prediction: invented tournaments and teams, matches with odds that kick off through the day,
/// bets that are settled when their matches end, the statistics, and the teams' and tournaments' pictures.
class Soccer : public Feature {
public:
    explicit Soccer(Server& server);

    const std::deque<SoccerMatch>& matches() const { return matches_; }
    const std::deque<SoccerTicket>& tickets() const { return tickets_; }

private:
    SoccerMatch& schedule(int tournament, int home, int away, std::int64_t kickOff);
    void finish(int matchId);
    void settle(SoccerTicket& ticket);
    SoccerMatch* findMatch(int id);
    std::vector<const SoccerMatch*> upcoming(int tournament) const;

    void sendTournaments(Client& client);
    void sendMatches(Client& client, BufferReader& in);
    void sendOdds(Client& client, BufferReader& in);
    void bet(Client& client, BufferReader& in);
    void sendTickets(Client& client, SoccerAction list);
    void sendDetails(Client& client, BufferReader& in);
    void servePictures();
    std::string liveScorePage() const;

    std::deque<SoccerMatch> matches_;
    std::deque<SoccerTicket> tickets_;
    int nextMatch_ = 1001;
    int nextTicket_ = 5001;
};

}  // namespace pelvaro::standin

#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// The leaderboards: the richest players, the keenest, and the best at each game, over every account.
class Boards : public Feature {
public:
    explicit Boards(Server& server);

private:
    struct Entry {
        const Account* account;
        int point;
    };
    /// Everyone with a score on the board, best first.
    std::vector<Entry> ranking(int board, int kind);
    void sendChampions(Client& client);
    void sendRanking(Client& client, int board, int kind);
    void sendRichest(Client& client);
};

}  // namespace pelvaro::standin

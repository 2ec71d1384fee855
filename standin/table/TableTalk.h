#pragma once

#include "standin/table/Tables.h"

namespace pelvaro::standin {

/// What goes on at a table beside the game: chat, invitations, profiles, kicks and the gold box.
class TableTalk : public Feature {
public:
    /// The gold box opens after this much play.
    static constexpr int kGoldBoxSeconds = 300;
    static constexpr int kGoldBoxReward = 2'000;

    explicit TableTalk(Server& server);

private:
    void listGuests(Table& table, Seat seat, Event list);
    void invite(Table& table, Seat seat, const std::string& name);
    void showProfile(Table& table, Seat seat, const std::string& name);
    void kick(Table& table, Seat seat, Seat target);

    Tables& tables_;
};

}  // namespace pelvaro::standin

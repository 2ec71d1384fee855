#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// Friendships and friend requests. A new player starts with a few computer friends and two requests; a
/// computer player accepts a request at once.
class Friends : public Feature {
public:
    /// Keys of `Account::lists`: the friends' names, and the names of those who asked to be friends.
    static constexpr auto kFriends = "friends";
    static constexpr auto kRequests = "friends.requests";

    explicit Friends(Server& server);
    void onArrived(Client& client, Arrival arrival) override;

private:
    void sendList(Client& client);
    void search(Client& client, const std::string& text);
    void accept(Client& client, const std::string& name);
    void reject(Client& client, const std::string& name);
    void ask(Client& client, const std::string& name);
    void remove(Client& client, const std::string& name);
    void writePlayer(Packet& out, const Account& viewer, const Account& player);
};

}  // namespace pelvaro::standin

#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// Every player's profile: what they say about themselves, and how they have played each game.
class Profiles : public Feature {
public:
    // Keys of `Account::texts` and `Account::numbers`.
    static constexpr auto kAlias = "profile.alias";
    static constexpr auto kEmail = "profile.email";
    static constexpr auto kAddress = "profile.address";
    static constexpr auto kGender = "profile.gender";

    explicit Profiles(Server& server);

private:
    void sendProfile(Client& client, BufferReader& in);
    void update(Client& client, BufferReader& in);
    void sendAchievements(Client& client, BufferReader& in);
};

}  // namespace pelvaro::standin

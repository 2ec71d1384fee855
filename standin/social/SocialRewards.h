#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// The social network's rewards: liking the fan page once, and inviting friends, each of whom pays once and
/// only so many a day.
class SocialRewards : public Feature {
public:
    static constexpr int kLikeBonus = 2000;
    static constexpr int kInviteBonus = 250;
    static constexpr int kInvitationsPerDay = 40;

    explicit SocialRewards(Server& server);

private:
    void answerQuery(Client& client, BufferReader& in);
    void rewardLike(Client& client);
    void rewardInvitations(Client& client, BufferReader& in);
    /// -1 once the day's invitations are used up.
    std::int8_t invitationsLeft(Account& account);
    void servePictures();
};

}  // namespace pelvaro::standin

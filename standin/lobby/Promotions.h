#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// The rewards of the main screen: for installing an app, for rating this one, and for a referral.
class Promotions : public Feature {
public:
    static constexpr int kRatingReward = 5'000;
    static constexpr int kReferralReward = 30'000;

    explicit Promotions(Server& server);

private:
    void serveApps();
    void rewardReferrer(Client& client, const std::string& name);
};

}  // namespace pelvaro::standin

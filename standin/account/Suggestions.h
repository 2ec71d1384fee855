#pragma once

#include "standin/Feature.h"

namespace pelvaro::standin {

/// Suggests a name of their own and a social link to a player who comes back on a quick account, and answers
/// both requests from any screen.
class Suggestions : public Feature {
public:
    explicit Suggestions(Server& server);
    void onArrived(Client& client, Arrival arrival) override;
};

}  // namespace pelvaro::standin

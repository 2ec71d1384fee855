#pragma once

#include <string>

#include "standin/Feature.h"

namespace pelvaro::standin {

/// Suggests a name of their own and a social link to a player who comes back on a quick account, and answers
/// both requests from any screen.
class Suggestions : public Feature {
public:
    explicit Suggestions(Server& server);
    void onArrived(Client& client, Arrival arrival) override;

private:
    enum class Result : std::int8_t;

    Result rename(Client& client, const std::string& name);
    Result link(Client& client, const std::string& token);
};

}  // namespace pelvaro::standin

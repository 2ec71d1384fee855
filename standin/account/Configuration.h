#pragma once

#include <map>
#include <string>
#include <variant>

#include "standin/Feature.h"

namespace pelvaro::standin {

/// The client's configuration document, served on the web and pushed at each login.
class Configuration : public Feature {
public:
    /// Flags are 0 or 1. In a text, "{web}" stands for the web server's host and port.
    using Value = std::variant<int, std::string>;

    explicit Configuration(Server& server);

    void set(const std::string& key, Value value) { values_[key] = std::move(value); }
    std::string document() const;
    void onArrived(Client& client, Arrival arrival) override;

private:
    std::map<std::string, Value> values_;
};

}  // namespace pelvaro::standin

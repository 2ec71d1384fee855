#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/session/model/Money.h"

namespace pelvaro {

/// The logged-in account.
struct Player {
    int money = 0;
    std::string name;
    /// Kept in memory for logging in again on a new connection.
    std::string password;
    /// An index into the shop's catalogue.
    std::int8_t avatar = 0;

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    const std::string& getPassword() const { return password; }
    void setPassword(std::string value) { password = std::move(value); }
    void increaseMoney(int delta) { money = addMoney(money, delta); }
};

}  // namespace pelvaro

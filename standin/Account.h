#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelvaro::standin {

/// A player, human or computer. Everything here is kept between runs.
struct Account {
    /// Its place in `Accounts::all`. Unlike the name, it never changes.
    int id = 0;
    std::string name;
    std::string password;
    /// The client info it was registered with, and the social-network identity linked to it; either may be
    /// empty.
    std::string device;
    std::string socialId;
    bool computer = false;
    int money = 0;
    /// An index of the shop catalogue.
    int avatar = 2;
    int level = 1;
    /// Catalogue index -> when it expires, in milliseconds since 1970.
    std::map<int, std::int64_t> items;

    /// Whatever else a feature keeps, under keys that start with its name: "mail.inbox".
    std::map<std::string, std::int64_t> numbers;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;

    /// The money stays between 0 and the most that the wire carries.
    void addMoney(std::int64_t amount);
    bool owns(int item, std::int64_t nowMillis) const;
};

/// Every account, the computer players first. None is ever removed, so references stay valid.
class Accounts {
public:
    static constexpr int kStartingMoney = 100'000;

    Accounts();

    /// Names match whatever their ASCII case; null when there is none.
    Account* find(std::string_view name);
    Account& create(std::string name, std::string password);
    std::deque<Account>& all() { return accounts_; }
    const std::deque<Account>& all() const { return accounts_; }
    /// From a few thousand to hundreds of millions in money.
    std::vector<Account*> computers();

private:
    std::deque<Account> accounts_;
};

}  // namespace pelvaro::standin

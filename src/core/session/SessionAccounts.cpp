#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/platform/SharedDataManager.h"
#include "core/session/Credentials.h"
#include "core/session/Dates.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Text.h"
#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

/// The stored text is "name,sealed password,time,;" for each account.
constexpr const char* kAccountListKey = "accountlist";

struct Escape {
    std::string_view plain;
    std::string_view stored;
};
constexpr Escape kEscapes[] = {{"%", "%25"}, {",", "%2C"}, {";", "%3B"}};

std::string translate(std::string_view text, std::string_view Escape::*from, std::string_view Escape::*to) {
    std::string result;
    while (!text.empty()) {
        const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                          [&](const Escape& each) { return text.starts_with(each.*from); });
        const bool found = escape != std::end(kEscapes);
        result += found ? escape->*to : text.substr(0, 1);
        text.remove_prefix(found ? (escape->*from).size() : 1);
    }
    return result;
}

std::vector<AccountInfo> parseAccounts(const std::string& text) {
    std::vector<AccountInfo> accounts;
    for (const std::string& record : split(text, ';')) {
        const auto fields = split(record, ',');
        if (fields.size() < 3) continue;
        std::string password = credentials::unseal(fields[1]);
        accounts.push_back({.name = translate(fields[0], &Escape::stored, &Escape::plain),
                            .password = password,
                            .time = leadingInteger(fields[2]),
                            .unopened = password.empty() ? fields[1] : std::string()});
    }
    return accounts;
}

int latestLogin(const std::vector<AccountInfo>& accounts) {
    return accounts.empty() ? std::numeric_limits<int>::min()
                            : std::ranges::max(accounts, {}, &AccountInfo::time).time;
}

template <class Iterator>
Iterator findAccount(Iterator first, Iterator last, const std::string& name) {
    return std::find_if(first, last, [&](const AccountInfo& account) { return account.name == name; });
}

}  // namespace

void SessionManager::loadAccountList() {
    std::vector<AccountInfo> copy = parseAccounts(SharedDataManager::loadAccountList());
    std::vector<AccountInfo> stored = parseAccounts(SettingsStore::getInstance().getString(kAccountListKey));
    // Both are written together. The store stands in for a copy that is missing or holds nothing readable,
    // and for one that a full or read-only disk kept from taking a later login.
    savedAccounts =
        copy.empty() || latestLogin(stored) > latestLogin(copy) ? std::move(stored) : std::move(copy);
}

void SessionManager::saveAccountList() const {
    std::string text;
    for (const AccountInfo& account : savedAccounts) {
        const std::string sealed =
            account.password.empty() ? account.unopened : credentials::seal(account.password);
        text += fmt::format("{},{},{},;", translate(account.name, &Escape::plain, &Escape::stored), sealed,
                            account.time);
    }
    SettingsStore::getInstance().setString(kAccountListKey, text);
    SharedDataManager::saveAccountList(text);
}

void SessionManager::addAccountToList(std::string name, std::string password) {
    const auto known = findAccount(savedAccounts.begin(), savedAccounts.end(), name);
    AccountInfo account{std::move(name), std::move(password), getCurrentTime()};
    if (known == savedAccounts.end()) {
        savedAccounts.push_back(std::move(account));
    } else {
        *known = std::move(account);
        std::rotate(savedAccounts.begin(), known, known + 1);
    }
    saveAccountList();
}

void SessionManager::updateAccountInList(std::string name, std::string password) {
    if (savedAccounts.empty()) return;
    if (!password.empty()) {
        savedAccounts.front().password = std::move(password);
        savedAccounts.front().unopened.clear();
    }
    if (!name.empty()) {
        const auto namesake = findAccount(savedAccounts.begin() + 1, savedAccounts.end(), name);
        if (namesake != savedAccounts.end()) savedAccounts.erase(namesake);
        savedAccounts.front().name = std::move(name);
    }
    saveAccountList();
}

}  // namespace pelvaro

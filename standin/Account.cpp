/*
 * Keeps the accounts in a deque that only grows, with each id equal to the account's position. The
 * constructor fills in the computer players through the same `create` that serves later accounts,
 * so they take the first ids. Lookups by name go through the accounts in order and hand out
 * pointers into the deque.
 */
#include "standin/Account.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace pelvaro::standin {
namespace {

struct Regular {
    const char* name;
    int money;
    int avatar;
    int level;
};

// Their order decides their ids, from 0 to 29, so a new entry anywhere but at the end shifts the
// ids of those after it.
constexpr Regular kRegulars[] = {
    {"MinhAnh", 184'500, 11, 7},       {"tuan_hanoi", 92'300, 7, 4},     {"CoBaSaiGon", 2'640'000, 10, 18},
    {"hoang_long", 415'000, 9, 11},    {"ThuTrang92", 63'800, 15, 3},    {"bac_Tam", 8'720'000, 13, 26},
    {"QuocBao", 238'400, 6, 9},        {"ngoc_lan", 1'150'000, 16, 15},  {"DucThinh", 47'200, 2, 2},
    {"be_Mai", 126'900, 12, 5},        {"AnhHaiLua", 31'400'000, 8, 33}, {"thanh_tam", 574'000, 14, 12},
    {"VietHung88", 3'980'000, 7, 21},  {"kim_ngan", 78'600, 4, 4},       {"SonTayBac", 356'700, 3, 10},
    {"HaiYen", 865'000, 11, 14},       {"ong_Sau", 268'000'000, 1, 48},  {"phuong_vy", 152'300, 5, 6},
    {"TrungKien", 12'500'000, 9, 29},  {"ut_CanTho", 8'900, 13, 1},      {"BaoChau", 1'870'000, 10, 17},
    {"nam_DaNang", 295'000, 6, 8},     {"LinhChi", 6'230'000, 16, 24},   {"cau_Ba", 142'000'000, 0, 42},
    {"HuuPhuoc", 21'500, 2, 2},        {"my_duyen", 690'000, 15, 13},    {"GiaHuy", 57'300'000, 8, 37},
    {"co_Tu_Hue", 18'900'000, 14, 31}, {"khanh_ly", 109'000, 12, 5},     {"TienDat", 4'760'000, 3, 22},
};

bool sameName(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because `tolower` is undefined for negative values
    // other than EOF, which the bytes of a UTF-8 name can be.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void Account::addMoney(std::int64_t amount) {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    // The inner clamp keeps the 64-bit sum from overflowing for a huge amount, and the outer one
    // keeps the result in range: 100 less 500 leaves 0.
    money = static_cast<int>(std::clamp<std::int64_t>(money + std::clamp(amount, -kMost, kMost), 0, kMost));
}

bool Account::owns(int item, std::int64_t nowMillis) const {
    const auto found = items.find(item);
    // An item is no longer owned at the very millisecond it expires.
    return found != items.end() && found->second > nowMillis;
}

Accounts::Accounts() {
    for (const Regular& regular : kRegulars) {
        Account& account = create(regular.name, {});
        account.computer = true;
        // Replaces the starting money that `create` has just given.
        account.money = regular.money;
        account.avatar = regular.avatar;
        account.level = regular.level;
    }
}

Account* Accounts::find(std::string_view name) {
    const auto found =
        std::ranges::find_if(accounts_, [&](const Account& a) { return sameName(a.name, name); });
    return found == accounts_.end() ? nullptr : &*found;
}

Account& Accounts::create(std::string name, std::string password) {
    // The size is read before the account is added, so the first one gets id 0. Adding at the end
    // of a deque leaves references to the others valid, which a vector would not.
    accounts_.push_back({.id = static_cast<int>(accounts_.size()),
                         .name = std::move(name),
                         .password = std::move(password),
                         .money = kStartingMoney});
    return accounts_.back();
}

std::vector<Account*> Accounts::computers() {
    std::vector<Account*> found;
    for (Account& account : accounts_)
        if (account.computer) found.push_back(&account);
    return found;
}

}  // namespace pelvaro::standin

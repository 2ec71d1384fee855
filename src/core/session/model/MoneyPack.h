#pragma once

#include <array>
#include <string_view>

namespace pelvaro {

/// An amount of game money that the platform's store sells.
struct MoneyPack {
    std::string_view name;
    /// Its id in the store as well.
    std::string_view itemId;
    int amount;
    double price;
};

inline constexpr std::array<MoneyPack, 3> kMoneyPacks{{
    {"40000 Xu", "com.qz.vorta.minkaplay.1usd", 40'000, 0.99},
    {"250000 Xu", "com.qz.vorta.minkaplay.5usd", 250'000, 4.99},
    {"1200000 Xu", "com.qz.vorta.minkaplay.20usd", 1'200'000, 19.99},
}};

}  // namespace pelvaro

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/session/model/MoneyPack.h"
#include "engine/Service.h"

namespace pelvaro {

struct StoreCurrency {
    std::string_view name;
    std::string_view itemId;
};

/// What the game sells in the platform's store: one currency in three packs, and no goods.
class GameAssets {
public:
    static constexpr std::string_view XU_CURRENCY_ITEM_ID = "game_xu";
    static constexpr std::string_view XUCOIN_1USD = kMoneyPacks[0].itemId;
    static constexpr std::string_view XUCOIN_5USD = kMoneyPacks[1].itemId;
    static constexpr std::string_view XUCOIN_20USD = kMoneyPacks[2].itemId;

    static GameAssets create();

    int getVersion() const { return 0; }
    const std::vector<StoreCurrency>& getCurrencies() const { return currencies_; }
    const std::vector<MoneyPack>& getCurrencyPacks() const { return currencyPacks_; }

private:
    std::vector<StoreCurrency> currencies_;
    std::vector<MoneyPack> currencyPacks_;
};

/// The client's side of the platform's store. It only starts things: every outcome is one of `store::event`.
class Store {
public:
    struct Options {
        std::string androidPublicKey;
        bool testPurchases = false;
    };

    static Store& getInstance() { return service<Store>(); }

    void initialize(const std::string& name, GameAssets assets, const Options& options);
    void buyMarketItem(std::string_view productId, const std::string& payload);

private:
    GameAssets assets_;
    bool billingSupported_ = false;
};

}  // namespace pelvaro

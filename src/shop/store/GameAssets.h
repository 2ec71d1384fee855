#pragma once

#include <memory>
#include <string_view>

#include "core/session/model/MoneyPack.h"
#include "shop/store/StoreAssets.h"

namespace pelvaro {

/// What the game sells in the platform's store: one currency in three packs, and no goods.
class GameAssets : public IStoreAssets {
public:
    static constexpr std::string_view XU_CURRENCY_ITEM_ID = "game_xu";
    /// A pack's item id is its product id in the platform's store as well.
    static constexpr std::string_view XUCOIN_1USD = kMoneyPacks[0].itemId;
    static constexpr std::string_view XUCOIN_5USD = kMoneyPacks[1].itemId;
    static constexpr std::string_view XUCOIN_20USD = kMoneyPacks[2].itemId;

    static std::shared_ptr<const GameAssets> create();

    int getVersion() const override { return 0; }
    const std::vector<VirtualCurrency>& getCurrencies() const override { return currencies_; }
    const std::vector<VirtualGood>& getGoods() const override { return goods_; }
    const std::vector<VirtualCurrencyPack>& getCurrencyPacks() const override { return currencyPacks_; }
    const std::vector<VirtualCategory>& getCategories() const override { return categories_; }

private:
    void initialize();

    std::vector<VirtualCurrency> currencies_;
    std::vector<VirtualGood> goods_;
    std::vector<VirtualCurrencyPack> currencyPacks_;
    std::vector<VirtualCategory> categories_;
};

}  // namespace pelvaro

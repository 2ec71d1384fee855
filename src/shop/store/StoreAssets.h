#pragma once

#include <string>
#include <vector>

namespace pelvaro {

/// Money of the game that the store keeps count of.
struct VirtualCurrency {
    std::string name;
    std::string description;
    std::string itemId;
};

/// What a product costs in the platform's store.
struct MarketItem {
    std::string productId;
    double price = 0;
};

/// An amount of a currency, bought in the platform's store.
struct VirtualCurrencyPack {
    std::string name;
    std::string description;
    std::string itemId;
    int currencyAmount = 0;
    std::string currencyItemId;
    MarketItem market;
};

/// A thing the store sells for one of its currencies.
struct VirtualGood {
    std::string name;
    std::string description;
    std::string itemId;
    std::string currencyItemId;
    int price = 0;
};

/// Goods shown together.
struct VirtualCategory {
    std::string name;
    std::vector<std::string> goodItemIds;
};

/// Everything the store is to sell. It is read once, when the store opens.
class IStoreAssets {
public:
    virtual ~IStoreAssets() = default;

    virtual int getVersion() const = 0;
    virtual const std::vector<VirtualCurrency>& getCurrencies() const = 0;
    virtual const std::vector<VirtualGood>& getGoods() const = 0;
    virtual const std::vector<VirtualCurrencyPack>& getCurrencyPacks() const = 0;
    virtual const std::vector<VirtualCategory>& getCategories() const = 0;
};

}  // namespace pelvaro

#include "shop/store/Store.h"

#include <algorithm>

#include "engine/CustomEvents.h"
#include "shop/store/StoreEvents.h"

namespace pelvaro {

using namespace store;

GameAssets GameAssets::create() {
    GameAssets assets;
    assets.currencies_ = {{"Xu", XU_CURRENCY_ITEM_ID}};
    assets.currencyPacks_.assign(kMoneyPacks.begin(), kMoneyPacks.end());
    return assets;
}

void Store::initialize(const std::string& name, GameAssets assets, const Options& options) {
    assets_ = std::move(assets);
    billingSupported_ =
        java::callOr(false, kStartBilling, {name, options.androidPublicKey, options.testPurchases});
    customEvents::dispatch(billingSupported_ ? event::kBillingSupported : event::kBillingNotSupported);
    customEvents::dispatch(event::kInitialised);
}

void Store::buyMarketItem(std::string_view productId, const std::string& payload) {
    if (!billingSupported_) return customEvents::dispatch(event::kBillingNotSupported);
    const auto& packs = assets_.getCurrencyPacks();
    const auto isWanted = [&](const MoneyPack& pack) { return pack.itemId == productId; };
    if (std::none_of(packs.begin(), packs.end(), isWanted))
        return customEvents::dispatch(event::kUnexpectedError);

    const std::string id(productId);
    customEvents::dispatch(event::kItemPurchaseStarted, {{key::kItemId, id}});
    customEvents::dispatch(event::kMarketPurchaseStarted, {{key::kItemId, id}});
    java::call(kLaunchPurchase, {id, payload});
}

}  // namespace pelvaro

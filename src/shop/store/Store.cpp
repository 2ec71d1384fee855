/*
 * Opens billing on the platform's side and starts purchases there, reporting through custom events
 * instead of return values. initialize has to come before buyMarketItem, because it supplies the
 * pack list and the billing flag that a purchase is checked against. The name set by
 * initializeCore goes into the billing call, so it has to be set earlier still.
 */
#include "shop/store/Store.h"

#include <algorithm>

#include "engine/CustomEvents.h"
#include "engine/Log.h"
#include "shop/store/StoreAssets.h"
#include "shop/store/StoreEvents.h"

namespace pelvaro {
namespace {

using namespace store;

// The fallback also stands in for a value of the wrong type: a text stored under "testPurchases"
// reads as false.
template <class T>
T setting(const Store::Settings& settings, const char* name, T fallback) {
    const auto found = settings.find(name);
    const T* value = found == settings.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

void Store::initializeCore(std::string name) {
    name_ = std::move(name);
}

void Store::initialize(std::shared_ptr<const IStoreAssets> assets, const Settings& settings) {
    assets_ = std::move(assets);
    const std::string publicKey = setting(settings, "androidPublicKey", std::string());
    // Without the key the platform cannot check a receipt; the game server still does.
    if (publicKey.empty()) log::warn("The store has no public key");
    billingSupported_ =
        java::callOr(false, kStartBilling, {name_, publicKey, setting(settings, "testPurchases", false)});
    customEvents::dispatch(billingSupported_ ? event::kBillingSupported : event::kBillingNotSupported);
    customEvents::dispatch(event::kInitialised);
}

void Store::buyMarketItem(std::string_view productId, const std::string& payload) {
    if (!billingSupported_ || !assets_) return customEvents::dispatch(event::kBillingNotSupported);
    const auto& packs = assets_->getCurrencyPacks();
    const auto isWanted = [&](const VirtualCurrencyPack& pack) { return pack.market.productId == productId; };
    if (std::none_of(packs.begin(), packs.end(), isWanted))
        return customEvents::dispatch(event::kUnexpectedError);

    const std::string id(productId);
    // Both start events are dispatched before the platform is asked, ahead of any outcome it
    // reports.
    customEvents::dispatch(event::kItemPurchaseStarted, {{key::kItemId, id}});
    customEvents::dispatch(event::kMarketPurchaseStarted, {{key::kItemId, id}});
    java::call(kLaunchPurchase, {id, payload});
}

}  // namespace pelvaro

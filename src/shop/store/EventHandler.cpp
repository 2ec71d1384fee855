/*
 * Opens the platform store once and passes finished market purchases to the game server for
 * verification. The busy indicator is closed by a purchased item, a cancellation or a store error,
 * not by marketPurchase itself.
 */
#include "shop/store/EventHandler.h"

#include "core/platform/SharedDataManager.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "engine/Log.h"
#include "shop/store/GameAssets.h"
#include "shop/store/Store.h"
#include "shop/store/StoreEvents.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {

void EventHandler::setUpStore() {
    EventHandler& handler = service<EventHandler>();
    // The flag is set as it is tested, so a second call returns before it touches the store.
    if (std::exchange(handler.storeOpened_, true)) return;
    Store& store = Store::getInstance();
    store.initializeCore("Pelvaro store");
    auto assets = GameAssets::create();
    // Registered ahead of initialize, so that events raised during it already find the handler.
    vexlo_EventHandlers::getInstance().addHandler(handler);
    // The key belongs to the deployment's store account, so it comes with the configuration.
    store.initialize(std::move(assets), {{"androidPublicKey", ServerSettings::current()->storePublicKey},
                                         {"testPurchases", true}});
}

void EventHandler::marketPurchase(Id item, const std::string&, const customEvents::Data& extra) {
    const auto record = extra.find(store::key::kPurchaseRecord);
    const auto signature = extra.find(store::key::kSignature);
    // The server could not check a purchase without both, and would credit nothing.
    if (record == extra.end() || signature == extra.end())
        return log::warn("The purchase of {} has no receipt", item);
    // The signature comes first, then the record it belongs to; swapped strings would still
    // compile.
    SessionManager::getInstance().verifyTransactionReceipe(signature->second, record->second,
                                                           SharedDataManager::getAppId());
}

void EventHandler::endPurchase() {
    BusyIndicator::getInstance().close();
}

}  // namespace pelvaro

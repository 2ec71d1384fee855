#include "shop/store/EventHandler.h"

#include "core/platform/SharedDataManager.h"
#include "core/session/SessionManager.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "shop/store/Store.h"
#include "shop/store/StoreEvents.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {
namespace {

/// A deployment stores its store account's key (Base64 of a DER-encoded RSA-2048 key) under this setting.
constexpr char kPublicKeySetting[] = "storePublicKey";

}  // namespace

EventHandler::EventHandler() {
    vexlo_EventHandlers::getInstance().addHandler(*this);
    const std::string publicKey = SettingsStore::getInstance().getString(kPublicKeySetting);
    Store::getInstance().initialize("Pelvaro store", GameAssets::create(),
                                    {.androidPublicKey = publicKey, .testPurchases = true});
}

void EventHandler::marketPurchase(Id item, const std::string&, const customEvents::Data& extra) {
    const auto record = extra.find(store::key::kPurchaseRecord);
    const auto signature = extra.find(store::key::kSignature);
    if (record == extra.end() || signature == extra.end())
        return log::warn("The purchase of {} has no receipt", item);
    SessionManager::getInstance().verifyTransactionReceipe(signature->second, record->second,
                                                           SharedDataManager::getAppId());
}

void EventHandler::endPurchase() {
    BusyIndicator::getInstance().close();
}

}  // namespace pelvaro

/*
 * Plays the store's part on the Java bridge: a purchase call returns an empty value and hands a
 * task to the main thread, which reports the outcome through two events. The event with the
 * purchase record goes out before the one that names the purchased item.
 */
#include "desktop/PracticeStore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/CustomEvents.h"
#include "engine/Director.h"
#include "shop/store/StoreEvents.h"

namespace pelvaro::desktop {
namespace {

using namespace store;

void completePurchase(const std::string& productId, const std::string& payload) {
    // At 1700000000000 ms the order id is "practice.1700000000000".
    const nlohmann::json record = {{"orderId", fmt::format("practice.{}", wallclock::millis())},
                                   {"productId", productId},
                                   {"developerPayload", payload}};
    customEvents::dispatch(event::kMarketPurchase, {{key::kItemId, productId},
                                                    {key::kPayload, payload},
                                                    {key::kPurchaseRecord, record.dump()},
                                                    {key::kSignature, "practice"}});
    customEvents::dispatch(event::kItemPurchased, {{key::kItemId, productId}});
}

}  // namespace

void offerPracticeStore() {
    JavaBridge& bridge = JavaBridge::getInstance();
    bridge.registerMethod(kStartBilling, [](const JavaArgs&) { return JavaValue(true); });
    bridge.registerMethod(kLaunchPurchase, [](const JavaArgs& args) {
        // The arguments are copied into the task, since the reference may be gone when it runs.
        // Both must be strings, or std::get throws.
        Director::getInstance().runOnMainThread(
            [args] { completePurchase(std::get<std::string>(args[0]), std::get<std::string>(args[1])); });
        return JavaValue();
    });
}

}  // namespace pelvaro::desktop

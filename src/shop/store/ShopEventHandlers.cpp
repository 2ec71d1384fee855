/*
 * Translates the store's named events, which carry string maps, into typed calls on the registered
 * handlers. Constructing vexlo_EventHandlers subscribes it to the events in kRoutes and
 * kLoggedEvents; the first are passed to the handlers in the order they were added, the second
 * only written to the debug log. Handlers are held weakly, so registering one does not keep it
 * alive.
 */
#include "shop/store/ShopEventHandlers.h"

#include <algorithm>

#include "core/session/model/Text.h"
#include "engine/Log.h"
#include "shop/store/StoreEvents.h"

namespace pelvaro {
namespace {

using namespace store;
using Handler = IShopEventHandler&;
using Data = const customEvents::Data&;

// A missing key gives an empty string, so a handler cannot tell an absent field from an empty one.
std::string text(Data data, const char* key) {
    const auto found = data.find(key);
    return found == data.end() ? std::string() : found->second;
}

std::string item(Data data) {
    return text(data, key::kItemId);
}

int number(Data data, const char* key) {
    return leadingInteger(text(data, key));
}

// Pairs an event with the call it becomes. The entries' lambdas capture nothing, which is what
// lets them convert to plain function pointers and sit in a constexpr table.
struct Route {
    const char* event;
    void (*tell)(Handler, Data);
};

// clang-format off
constexpr Route kRoutes[] = {
    {event::kBillingSupported, [](Handler h, Data) { h.billingSupported(); }},
    {event::kBillingNotSupported, [](Handler h, Data) { h.billingNotSupported(); }},
    {event::kCurrencyBalanceChanged, [](Handler h, Data d) {
        h.currencyBalanceChanged(item(d), number(d, key::kBalance), number(d, key::kAmountAdded)); }},
    {event::kGoodBalanceChanged, [](Handler h, Data d) {
        h.goodBalanceChanged(item(d), number(d, key::kBalance), number(d, key::kAmountAdded)); }},
    {event::kGoodEquipped, [](Handler h, Data d) { h.goodEquipped(item(d)); }},
    {event::kGoodUnequipped, [](Handler h, Data d) { h.goodUnequipped(item(d)); }},
    {event::kGoodUpgraded, [](Handler h, Data d) { h.goodUpgrade(item(d), text(d, key::kUpgradeId)); }},
    {event::kItemPurchaseStarted, [](Handler h, Data) { h.itemPurchaseStarted(); }},
    {event::kItemPurchased, [](Handler h, Data d) { h.itemPurchased(item(d)); }},
    {event::kMarketPurchase, [](Handler h, Data d) { h.marketPurchase(item(d), text(d, key::kPayload), d); }},
    {event::kMarketPurchaseCancelled, [](Handler h, Data d) { h.marketPurchaseCancelled(item(d)); }},
    {event::kMarketPurchaseStarted, [](Handler h, Data d) { h.marketPurchaseStarted(item(d)); }},
    {event::kInitialised, [](Handler h, Data) { h.openingStore(); }},
    {event::kRestoreTransactionsStarted, [](Handler h, Data) { h.restoreTransactionsStarted(); }},
    {event::kRestoreTransactionsFinished, [](Handler h, Data d) {
        // Only the exact text "true" counts as success; a missing field or "True" is reported as a
        // failure.
        h.restoreTransactions(text(d, key::kSuccess) == "true"); }},
    {event::kUnexpectedError, [](Handler h, Data) { h.unexpectedErrorInStore(); }},
    // Receipts are verified by the game server.
    {event::kMarketPurchaseVerification, [](Handler, Data) {}},
};
// clang-format on

constexpr const char* kLoggedEvents[] = {
    event::kMarketRefund,          event::kMarketItemsRefreshStarted,
    event::kMarketItemsRefreshed,  event::kMarketItemsRefreshFailed,
    event::kBillingServiceStarted, event::kBillingServiceStopped,
};

}  // namespace

vexlo_EventHandlers::vexlo_EventHandlers() {
    for (const Route& route : kRoutes) {
        // The listener outlives this loop, but `route` refers to an element of the static table
        // and stays valid.
        customEvents::listen(route.event, *this, [this, &route](Data data) {
            // A copy, since a handler may add another.
            for (const auto& handler : std::vector(handlers_)) {
                // A handler that has been destroyed leaves an empty weak reference in the list,
                // which is passed over here.
                if (handler) route.tell(*handler, data);
            }
        });
    }
    for (const char* name : kLoggedEvents)
        customEvents::listen(name, *this, [name](Data) { log::debug("{}", name); });
}

void vexlo_EventHandlers::addHandler(IShopEventHandler& handler) {
    // Compared by address, so adding the same handler again does not make it hear each event
    // twice.
    const auto isSame = [&](const Weak<IShopEventHandler>& known) { return known.get() == &handler; };
    if (std::none_of(handlers_.begin(), handlers_.end(), isSame)) handlers_.emplace_back(&handler);
}

}  // namespace pelvaro

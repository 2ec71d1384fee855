#pragma once

#include <string>
#include <vector>

#include "engine/CustomEvents.h"
#include "engine/Service.h"

namespace pelvaro {

/// Hears what happens in the platform's store.
class IShopEventHandler : public virtual Tracked {
public:
    using Id = const std::string&;

    virtual void billingSupported() {}
    virtual void billingNotSupported() {}
    virtual void closingStore() {}
    virtual void currencyBalanceChanged(Id /*item*/, int /*balance*/, int /*amountAdded*/) {}
    virtual void goodBalanceChanged(Id /*item*/, int /*balance*/, int /*amountAdded*/) {}
    virtual void goodEquipped(Id /*item*/) {}
    virtual void goodUnequipped(Id /*item*/) {}
    virtual void goodUpgrade(Id /*good*/, Id /*upgrade*/) {}
    virtual void itemPurchased(Id /*item*/) {}
    virtual void itemPurchaseStarted() {}
    virtual void openingStore() {}
    virtual void marketPurchaseCancelled(Id /*item*/) {}
    virtual void marketPurchase(Id /*item*/, const std::string& /*payload*/,
                                const customEvents::Data& /*extra*/) {}
    virtual void marketPurchaseStarted(Id /*item*/) {}
    virtual void marketRefund(Id /*item*/) {}
    virtual void restoreTransactions(bool /*success*/) {}
    virtual void restoreTransactionsStarted() {}
    virtual void unexpectedErrorInStore() {}
};

/// Turns each of the store's events into a call on every handler.
class vexlo_EventHandlers : public Tracked {
public:
    static vexlo_EventHandlers& getInstance() { return service<vexlo_EventHandlers>(); }
    vexlo_EventHandlers();

    /// Adding one again changes nothing.
    void addHandler(IShopEventHandler& handler);

private:
    std::vector<Weak<IShopEventHandler>> handlers_;
};

}  // namespace pelvaro

#pragma once

#include "shop/store/ShopEventHandlers.h"

namespace pelvaro {

/// The game's handler of store events. It credits nothing: a purchase goes to the game server, which does.
class EventHandler : public IShopEventHandler {
public:
    /// Opens the store with this handler listening; only the first call does anything.
    static void setUpStore() { service<EventHandler>(); }
    EventHandler();

    void marketPurchase(Id item, const std::string& payload, const customEvents::Data& extra) override;
    void itemPurchased(Id) override { endPurchase(); }
    void marketPurchaseCancelled(Id) override { endPurchase(); }
    void unexpectedErrorInStore() override { endPurchase(); }

private:
    static void endPurchase();
};

}  // namespace pelvaro

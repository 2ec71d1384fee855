#pragma once

#include "shop/store/ShopEventHandlers.h"

namespace pelvaro {

/// The game's handler of store events. It credits nothing: a purchase goes to the game server, which does.
class EventHandler : public IShopEventHandler {
public:
    /// Opens the store with the one handler listening; later calls do nothing.
    static void setUpStore();

    void marketPurchase(Id item, const std::string& payload, const customEvents::Data& extra) override;
    void itemPurchased(Id) override { endPurchase(); }
    void marketPurchaseCancelled(Id) override { endPurchase(); }
    void unexpectedErrorInStore() override { endPurchase(); }

private:
    static void endPurchase();

    bool storeOpened_ = false;
};

}  // namespace pelvaro

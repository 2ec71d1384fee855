/*
 * Offers three packs as picture buttons, each handing its own product id to the store, or just a
 * notice when SessionManager disables the store. The layer takes no result from a purchase.
 */
#include "shop/topup/IAPLayer.h"

#include "core/session/SessionManager.h"
#include "shop/store/EventHandler.h"
#include "shop/store/GameAssets.h"
#include "shop/store/Store.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

struct PackButton {
    const char* picture;
    void (IAPLayer::*onPress)();
    float x;
};

constexpr PackButton kPackButtons[] = {
    {"naptien_appstore_40.png", &IAPLayer::iap0Callback, 0.2f},
    {"naptien_appstore_250.png", &IAPLayer::iap1Callback, 0.5f},
    {"naptien_appstore_1200.png", &IAPLayer::iap2Callback, 0.8f},
};

/// The outcome comes back as the store's events.
void buy(std::string_view productId) {
    Store::getInstance().buyMarketItem(productId, {});
}

}  // namespace

IAPLayer::IAPLayer() {
    if (SessionManager::getInstance().isDisableAppStore()) {
        ui::paragraph(*this, "Chức năng nạp tiền IAP tạm thời ngừng hoạt động.\nXin hãy thử lại sau.",
                      ui::height(0.05f), ui::width(0.9f))
            .at(ui::center());
        // Leaving here also skips setUpStore, so a disabled store is not set up by this panel.
        return;
    }
    for (const PackButton& pack : kPackButtons) {
        // Capturing the pack by reference is sound because kPackButtons has static storage and
        // outlives every button.
        ui::button(*this, pack.picture, {}, [this, &pack] { (this->*pack.onPress)(); })
            .fitHeight(ui::height(0.2f))
            .at(ui::point(pack.x, 0.6f));
    }
    EventHandler::setUpStore();
}

void IAPLayer::iap0Callback() {
    buy(GameAssets::XUCOIN_1USD);
}

void IAPLayer::iap1Callback() {
    buy(GameAssets::XUCOIN_5USD);
}

void IAPLayer::iap2Callback() {
    buy(GameAssets::XUCOIN_20USD);
}

}  // namespace pelvaro

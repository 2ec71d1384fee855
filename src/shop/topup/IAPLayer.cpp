#include "shop/topup/IAPLayer.h"

#include "core/session/SessionManager.h"
#include "shop/store/EventHandler.h"
#include "shop/store/Store.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

struct PackButton {
    const char* picture;
    std::string_view productId;
    float x;
};

constexpr PackButton kPackButtons[] = {
    {"naptien_appstore_40.png", GameAssets::XUCOIN_1USD, 0.2f},
    {"naptien_appstore_250.png", GameAssets::XUCOIN_5USD, 0.5f},
    {"naptien_appstore_1200.png", GameAssets::XUCOIN_20USD, 0.8f},
};

}  // namespace

IAPLayer::IAPLayer() {
    if (SessionManager::getInstance().isDisableAppStore()) {
        ui::paragraph(*this, "Chức năng nạp tiền IAP tạm thời ngừng hoạt động.\nXin hãy thử lại sau.",
                      ui::height(0.05f), ui::width(0.9f))
            .at(ui::center());
        return;
    }
    for (const PackButton& pack : kPackButtons) {
        ui::button(*this, pack.picture, {},
                   [&pack] { Store::getInstance().buyMarketItem(pack.productId, {}); })
            .fitHeight(ui::height(0.2f))
            .at(ui::point(pack.x, 0.6f));
    }
    EventHandler::setUpStore();
}

}  // namespace pelvaro

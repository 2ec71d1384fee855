/*
 * Builds the store's catalogue from kMoneyPacks: one currency and a pack for each entry, while
 * goods and categories stay empty. The caller receives it as const, already filled.
 */
#include "shop/store/GameAssets.h"

namespace pelvaro {

std::shared_ptr<const GameAssets> GameAssets::create() {
    auto assets = std::make_shared<GameAssets>();
    assets->initialize();
    return assets;
}

// Meant for a single call by create: the packs are appended, so another run would list them twice.
void GameAssets::initialize() {
    const std::string xu(XU_CURRENCY_ITEM_ID);
    currencies_ = {{.name = "Xu", .description = {}, .itemId = xu}};
    for (const MoneyPack& pack : kMoneyPacks) {
        const std::string id(pack.itemId);
        currencyPacks_.push_back({.name = std::string(pack.name),
                                  .description = {},
                                  .itemId = id,
                                  .currencyAmount = pack.amount,
                                  .currencyItemId = xu,
                                  .market = {.productId = id, .price = pack.price}});
    }
}

}  // namespace pelvaro

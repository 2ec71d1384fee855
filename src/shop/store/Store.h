#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Service.h"

namespace pelvaro {

class IStoreAssets;

/// The client's side of the platform's store. It only starts things: every outcome is one of `store::event`.
class Store {
public:
    /// What the store is told besides its assets, by name: "androidPublicKey" (text), the key that signs the
    /// platform's receipts, and "testPurchases" (flag).
    using Settings = std::map<std::string, std::variant<std::string, bool>>;

    static Store& getInstance() { return service<Store>(); }

    void initializeCore(std::string name);
    /// Opens the store: billing is then supported or not.
    void initialize(std::shared_ptr<const IStoreAssets> assets, const Settings& settings);
    /// Buys a pack that the assets list by its product id in the platform's store.
    void buyMarketItem(std::string_view productId, const std::string& payload);

private:
    std::string name_;
    std::shared_ptr<const IStoreAssets> assets_;
    bool billingSupported_ = false;
};

}  // namespace pelvaro

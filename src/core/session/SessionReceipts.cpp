/*
 * Holds a purchase receipt in the settings store while the server verifies it. Both verify methods
 * write the receipt before they send the command, so it can still be read back if no answer
 * arrives. There is one slot: a new receipt replaces the previous one, and clearing overwrites it
 * with a marker.
 */
#include "core/net/requests/ShopRequests.h"
#include "core/session/SessionManager.h"
#include "engine/Director.h"
#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

constexpr const char* kSignatureKey = "iapKey";
constexpr const char* kPurchaseDataKey = "iapPurchaseInfoKey";
// Serves both as the default for a missing key and as the value written on clearing, so "never
// stored" and "cleared" read the same.
constexpr const char* kNoReceipt = "defaultvalue";

// Flushed at once: the player has paid, and the receipt is the only proof.
void store(const SessionManager::Receipt& receipt) {
    auto& settings = SettingsStore::getInstance();
    settings.setString(kSignatureKey, receipt.signature);
    settings.setString(kPurchaseDataKey, receipt.purchaseData);
    settings.flush();
}

}  // namespace

void SessionManager::verifyTransactionReceipe(const std::string& signature, const std::string& purchaseData,
                                              const std::string& appId) {
    store({signature, purchaseData});
    // The screen that asked for the purchase may be gone, since the store answers when it will.
    Node* parent = purchaseNode ? purchaseNode.get() : Director::getInstance().getRunningScene();
    // Both the callback and the parent may be missing; verification goes ahead without the
    // indicator.
    if (showBusy_ && parent) showBusy_(*parent);
    send<VerifyTransactionReceiptCommand>(signature, purchaseData, appId);
}

void SessionManager::verifyTransactionReceipe(const std::string& receipt) {
    if (Scene* scene = Director::getInstance().getRunningScene(); showBusy_ && scene) showBusy_(*scene);
    // The purchase data is left empty here, which also wipes any that an earlier two-part receipt
    // left behind.
    store({.signature = receipt});
    send<VerifyTransactionReceiptCommand>(receipt);
}

std::optional<SessionManager::Receipt> SessionManager::getPendingReceipt() const {
    const auto& settings = SettingsStore::getInstance();
    Receipt receipt{settings.getString(kSignatureKey, kNoReceipt), settings.getString(kPurchaseDataKey)};
    // Only the signature decides whether something is pending; the purchase data may be empty in a
    // valid result.
    if (receipt.signature == kNoReceipt) return std::nullopt;
    return receipt;
}

void SessionManager::clearPendingReceipt() {
    store({.signature = kNoReceipt});
}

}  // namespace pelvaro

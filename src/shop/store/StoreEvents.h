#pragma once

#include "core/platform/JavaMethods.h"

/// How the client and the platform's store talk: two calls go out, and the store answers with custom events
/// on the main thread.
namespace pelvaro::store {

/// Takes the store's name, its public key and whether purchases are tests; answers whether billing works.
inline constexpr java::Method kStartBilling{java::kActivity, "startBilling",
                                            "(Ljava/lang/String;Ljava/lang/String;Z)Z"};
/// Takes the product id and the payload.
inline constexpr java::Method kLaunchPurchase{java::kActivity, "launchPurchase", java::kTakesTwoTexts};

namespace event {
inline constexpr char kBillingSupported[] = "store.billingSupported";
inline constexpr char kBillingNotSupported[] = "store.billingNotSupported";
inline constexpr char kBillingServiceStarted[] = "store.billingServiceStarted";
inline constexpr char kBillingServiceStopped[] = "store.billingServiceStopped";
inline constexpr char kInitialised[] = "store.initialised";
inline constexpr char kCurrencyBalanceChanged[] = "store.currencyBalanceChanged";
inline constexpr char kGoodBalanceChanged[] = "store.goodBalanceChanged";
inline constexpr char kGoodEquipped[] = "store.goodEquipped";
inline constexpr char kGoodUnequipped[] = "store.goodUnequipped";
inline constexpr char kGoodUpgraded[] = "store.goodUpgraded";
inline constexpr char kItemPurchaseStarted[] = "store.itemPurchaseStarted";
inline constexpr char kItemPurchased[] = "store.itemPurchased";
inline constexpr char kMarketPurchaseStarted[] = "store.marketPurchaseStarted";
inline constexpr char kMarketPurchase[] = "store.marketPurchase";
inline constexpr char kMarketPurchaseCancelled[] = "store.marketPurchaseCancelled";
inline constexpr char kMarketPurchaseVerification[] = "store.marketPurchaseVerification";
inline constexpr char kMarketRefund[] = "store.marketRefund";
inline constexpr char kMarketItemsRefreshStarted[] = "store.marketItemsRefreshStarted";
inline constexpr char kMarketItemsRefreshed[] = "store.marketItemsRefreshed";
inline constexpr char kMarketItemsRefreshFailed[] = "store.marketItemsRefreshFailed";
inline constexpr char kRestoreTransactionsStarted[] = "store.restoreTransactionsStarted";
inline constexpr char kRestoreTransactionsFinished[] = "store.restoreTransactionsFinished";
inline constexpr char kUnexpectedError[] = "store.unexpectedError";
}  // namespace event

/// The keys of an event's data.
namespace key {
inline constexpr char kItemId[] = "itemId";
inline constexpr char kUpgradeId[] = "upgradeId";
inline constexpr char kBalance[] = "balance";
inline constexpr char kAmountAdded[] = "amountAdded";
inline constexpr char kPayload[] = "payload";
/// "true" or "false".
inline constexpr char kSuccess[] = "success";
inline constexpr char kPurchaseRecord[] = "originalJson";
inline constexpr char kSignature[] = "signature";
}  // namespace key

}  // namespace pelvaro::store

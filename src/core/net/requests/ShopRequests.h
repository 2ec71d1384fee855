/*
 * Builds the shop and top-up requests. Each constructor passes a request id and its fields to the
 * base class, and no type here adds state or methods of its own. The order and the types of those
 * arguments make up the message, so a change to either must match what the server reads.
 */
#pragma once

#include "core/net/Command.h"

namespace pelvaro {

struct GetShoppingItemCommand : RedoableNetworkCommand {
    explicit GetShoppingItemCommand(std::int8_t itemIndex)
        : RedoableNetworkCommand(Request::GetShoppingItem, itemIndex) {}
};

struct BuyItemCommand : NetworkCommand {
    explicit BuyItemCommand(std::int8_t itemIndex) : NetworkCommand(Request::BuyItem, itemIndex) {}
};

struct SelectAvatarCommand : NetworkCommand {
    explicit SelectAvatarCommand(std::int8_t itemIndex) : NetworkCommand(Request::SelectAvatar, itemIndex) {}
};

struct GetPlayerItemsCommand : RedoableNetworkCommand {
    // The name is text and the kind a single byte: "abc" with kind 1 takes 2 + 3 + 1 = 6 payload
    // bytes.
    GetPlayerItemsCommand(std::string_view playerName, std::int8_t kind)
        : RedoableNetworkCommand(Request::GetPlayerItems, playerName, kind) {}
};

struct GetContentProviderInfoCommand : RedoableNetworkCommand {
    explicit GetContentProviderInfoCommand(std::int8_t carrier)
        : RedoableNetworkCommand(Request::GetContentProviderInfo, carrier) {}
};

/// Tops up with a scratch card.
struct NaptehcoaCommand : NetworkCommand {
    NaptehcoaCommand(std::string_view cardCode, std::string_view serial, std::int8_t carrier)
        : NetworkCommand(Request::Naptehcoa, cardCode, serial, carrier) {}
};

// The overload picks the request: a single receipt goes out as `VerifyPlainReceipt`, three parts
// as `VerifyTransactionReceipt` with a fixed text ahead of them.
struct VerifyTransactionReceiptCommand : RedoableNetworkCommand {
    VerifyTransactionReceiptCommand(std::string_view signature, std::string_view purchaseData,
                                    std::string_view appId)
        : RedoableNetworkCommand(Request::VerifyTransactionReceipt, "android_ggiap", signature, purchaseData,
                                 appId) {}
    explicit VerifyTransactionReceiptCommand(std::string_view receipt)
        : RedoableNetworkCommand(Request::VerifyPlainReceipt, receipt) {}
};

}  // namespace pelvaro

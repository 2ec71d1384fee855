#pragma once

#include <string>

namespace pelvaro {

/// Whether the device is online.
struct NetworkReachabilityChecker {
    /// True when the platform cannot tell.
    static bool networkAvailable();
};

/// Other apps on the device.
struct PromoteAppHandler {
    static bool isInstalled(const std::string& packageId);
};

/// The app store, and the make of the device.
struct AppStoreNavigator {
    /// Opens a store link, or an installed app given as its package id and ":".
    static void navigateForRating(const std::string& link);
    static void vibrate();
    static bool isIpad() { return false; }
};

/// The device's mail and text-message composers.
struct NSMessageCompose {
    static void sendMailTo(const std::string& address);
    static void navigateTotninahn(const std::string& number, const std::string& text);
    static void sendtninahnAndroid(const std::string& number, const std::string& text);
};

/// The device's dialler.
struct PhoneDialer {
    static void dial(const std::string& number);
};

/// The device's clipboard.
struct DeviceClipboard {
    static void copy(const std::string& text);
};

}  // namespace pelvaro

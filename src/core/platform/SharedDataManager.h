#pragma once

#include <string>

namespace pelvaro {

/// What the device knows and keeps for the client. Where the platform has no answer a text is empty and a
/// number is 0.
struct SharedDataManager {
    static std::string getClientId();
    static std::string getAppId();
    /// The distribution channel.
    static int getContentProviderId();
    static std::string getSubContentProvider();
    static std::string getMacAddress();
    static std::string buildClientInfo();
    /// It is the password of the quick account, so it must never be logged or shown.
    static std::string getEmailAddress();
    static std::string getDeepLinkURL();

    // The SIM's carrier: network code, name, country code and ISO country code.
    static std::string gettolceMNC();
    static std::string gettolceName();
    static std::string gettolceMCC();
    static std::string gettolceIsoMCC();

    /// The copy of the saved accounts in the device's storage.
    static std::string loadAccountList();
    static bool saveAccountList(const std::string& list);

    static std::string systemFormatDate(double seconds, const std::string& format);
    static bool isReviewByHuman();
    /// Screens are reported through `FacebookLog` on this platform.
    static void sendTrackingScreen(const std::string& /*screenName*/) {}

    // Stored values that read as their default once `lifeSpan` seconds have passed since they were written.
    // An empty key is ignored.

    /// Negative seconds mean now.
    static void setTimeStampForKey(const std::string& key, double seconds = -1);
    static double getTimeStampForKey(const std::string& key);
    static void setIntDataWithTimeStamp(const std::string& key, int value);
    static void setDoubleDataWithTimeStamp(const std::string& key, double value);
    static void setBoolDataWithTimeStamp(const std::string& key, bool value);
    static void setStringDataWithTimeStamp(const std::string& key, const std::string& value);
    static int getIntDataForLifeSpan(const std::string& key, int fallback, double lifeSpan);
    static double getDoubleDataForLifeSpan(const std::string& key, double fallback, double lifeSpan);
    static bool getBoolDataForLifeSpan(const std::string& key, bool fallback, double lifeSpan);
    static std::string getStringDataForLifeSpan(const std::string& key, const std::string& fallback,
                                                double lifeSpan);
    static void removeKey(const std::string& key);
};

}  // namespace pelvaro

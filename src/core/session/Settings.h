#pragma once

#include <array>
#include <string>

#include "core/session/GameRecommends.h"
#include "core/session/Hosts.h"

namespace pelvaro {

/// What the operators can tune without a new client. Each field is named after its key in the configuration
/// document; read them through `ServerSettings::current()`.
struct Settings {
    static constexpr std::array<int, 9> kStakes = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 30000};

    // The connection.
    std::string serverIpAddress = builtin::kDomain;
    int port = builtin::kGamePort;
    int timeout = 8000;       ///< milliseconds
    int pingInterval = 5000;  ///< milliseconds
    int resendTime = 2;
    int reconnectTime = 10;

    // Versions.
    std::string version = "0.8.20";
    std::string minVersion = "0.0.0";
    std::string previewVersion = "99.99.99";

    // Bonuses.
    int dailyBonus = 1000;
    int fbcBonus = 500;
    int fblBonus = 2000;   ///< for liking the fan page
    int fbivfBonus = 250;  ///< for each friend invited
    int fbaBonus = 2000;
    int recommentBonus = 30000;
    int newGameBonus = 30000;

    // Addresses.
    std::string phoneNumber = builtin::kSupportPhone;
    std::string newsIp = builtin::kDomain;  ///< the host of web pages
    std::string promoteAppServerIp = builtin::kPromoteAppHost;
    std::string fbFanPage;
    std::string appStoreUrl;
    std::string purchaseHelpUrl = "support.google.com/googleplay";
    std::string updateWebUrl;
    std::string notificationUrl;
    std::string linkBongdaLogo;  ///< the base address of soccer pictures
    std::string mainPackageId = builtin::kPackageId;
    std::string mainPackageStoreUrl;
    /// The store account's key that signs receipts: Base64 of a DER-encoded RSA-2048 key. Each deployment has
    /// its own, so there is none built in.
    std::string storePublicKey;

    // Promotion.
    int promoteTimeout = 604800;
    int admobType = 1;
    std::string admobId = builtin::kAdvertUnitId;
    std::string promoteSchemaApps;
    std::string recommendChan;
    std::string recommendPoker;
    std::string recommendCo;
    GameRecommends recommendGames;
    int appInviteMode = 0;
    std::string fbAppId = builtin::kSocialAppId;
    int expiredDayInviteFb = 30;

    // Switches.
    std::string informText;
    bool alwaysShowPayment = false;
    bool fbLike = true;
    bool enableRateApp = true;
    bool hideMainItem = false;
    bool hasEvent = false;
    bool isNewTlmnServer = false;
    int deviceSettingBitset = -1;
    int soccerImageVersion = 0;
};

}  // namespace pelvaro

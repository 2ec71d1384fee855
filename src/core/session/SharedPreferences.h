#pragma once

#include <string>

namespace pelvaro {

/// The keys and defaults of the client core's stored settings.
struct SharedPreferences {
    static constexpr char kSoccerVersionKey[] = "currentsoccerversionkey";
    static constexpr char kSoccerTournamentImagesKey[] = "soccergiaidauimagekey";
    static constexpr char kSoccerTeamImagesKey[] = "soccerdoibongimagekey";

    static bool isSoundMode();
    static void turnSoundMode(bool on);
    static bool isVibrationMode();
    static void turnVibrationMode(bool on);

    /// The first host that is asked for the configuration.
    static std::string getDefaultFileServerIP();
    static void storeDefaultFileServerIP(const std::string& host);
    /// The configuration's address of last resort.
    static std::string getPrivateLink();
    static void storePrivateLink(const std::string& url);
    static std::string getServerIP();
    static void storeServerIP(const std::string& host);
    static int getPort();
    static void storePort(int port);

    /// The last configuration document that was downloaded.
    static std::string getJsonSetting();
    static void storeJsonSetting(const std::string& document);
    /// The last configuration document that the game server pushed.
    static std::string getSocketSetting();
    static void storeSocketSetting(const std::string& document);
    /// The time of that push in milliseconds, wrapped to 32 bits; -1 when there has been none.
    static int getSocketSettingLastUpdate();

    static bool isSendDeepLinkToServer();
    static void setSendDeepLinkSuccess();

    static void storePreferencesWithKeyAndIntValue(const std::string& key, int value);
    /// -1 when absent.
    static int getIntPrefercencesWithKey(const std::string& key);
};

}  // namespace pelvaro

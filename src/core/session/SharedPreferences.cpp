/*
 * Gives names and types to values in the settings store, each under a fixed key and most with a
 * default for when nothing is stored. The setters here do not flush; a caller that needs the
 * values on disk at once must do so, as applySettingsDocument does after storing hosts. The
 * downloaded and the pushed configuration are kept apart under separate keys, and only the pushed
 * one carries a time.
 */
#include "core/session/SharedPreferences.h"

#include "core/session/Hosts.h"
#include "core/session/model/Text.h"
#include "engine/Clock.h"
#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

// These strings are the storage format: changing one orphans the values already saved on devices.
constexpr char kSound[] = "SOUND_MODE";
constexpr char kVibration[] = "VIBR_MODE";
constexpr char kFileServer[] = "fsip";
constexpr char kPrivateLink[] = "plu";
constexpr char kServer[] = "serip";
constexpr char kPort[] = "port";
constexpr char kDownloaded[] = "jsonsetting_encrypted";  // plain JSON, whatever the name says
constexpr char kPushed[] = "socketsetting";
constexpr char kPushTime[] = "socketsettinglastupdate";
constexpr char kDeepLinkSent[] = "deeplinksended";

SettingsStore& store() {
    return SettingsStore::getInstance();
}

}  // namespace

bool SharedPreferences::isSoundMode() {
    return store().getBool(kSound, true);
}
void SharedPreferences::turnSoundMode(bool on) {
    store().setBool(kSound, on);
}
bool SharedPreferences::isVibrationMode() {
    return store().getBool(kVibration, true);
}
void SharedPreferences::turnVibrationMode(bool on) {
    store().setBool(kVibration, on);
}

std::string SharedPreferences::getDefaultFileServerIP() {
    return store().getString(kFileServer, builtin::kDomain);
}
void SharedPreferences::storeDefaultFileServerIP(const std::string& host) {
    store().setString(kFileServer, host);
}

std::string SharedPreferences::getPrivateLink() {
    // The default is built on each call, even when a stored link is returned instead.
    return store().getString(kPrivateLink, ownWebUrl(builtin::kPrivateLinkPath));
}
void SharedPreferences::storePrivateLink(const std::string& url) {
    store().setString(kPrivateLink, url);
}

std::string SharedPreferences::getServerIP() {
    return store().getString(kServer, builtin::kDomain);
}
void SharedPreferences::storeServerIP(const std::string& host) {
    store().setString(kServer, host);
}
// Host and port fall back separately, so a stored host can be paired with the built-in port.
int SharedPreferences::getPort() {
    return store().getInteger(kPort, builtin::kGamePort);
}
void SharedPreferences::storePort(int port) {
    store().setInteger(kPort, port);
}

std::string SharedPreferences::getJsonSetting() {
    return store().getString(kDownloaded);
}
void SharedPreferences::storeJsonSetting(const std::string& document) {
    store().setString(kDownloaded, document);
}
std::string SharedPreferences::getSocketSetting() {
    return store().getString(kPushed);
}

// Saves the document together with its arrival time. The cut to 32 bits can turn the time
// negative: 1,700,000,000,000 ms is stored as "-807049216". Such values are fit for an equality
// test, not for telling which is later.
void SharedPreferences::storeSocketSetting(const std::string& document) {
    store().setString(kPushed, document);
    // The login request reports this time, and the server compares its low 32 bits.
    store().setString(kPushTime, std::to_string(static_cast<std::int32_t>(wallclock::millis())));
}

int SharedPreferences::getSocketSettingLastUpdate() {
    // The time is kept as text, hence the parsing; "-1" stands in when no document was ever
    // pushed.
    return leadingInteger(store().getString(kPushTime, "-1"));
}

bool SharedPreferences::isSendDeepLinkToServer() {
    // Any non-empty text counts as sent, not just the "yes" written below.
    return !store().getString(kDeepLinkSent).empty();
}
void SharedPreferences::setSendDeepLinkSuccess() {
    store().setString(kDeepLinkSent, "yes");
}

// The key goes to the same store as the fixed ones above, so a caller's key must not match any of
// them: "port" would replace the server port.
void SharedPreferences::storePreferencesWithKeyAndIntValue(const std::string& key, int value) {
    store().setInteger(key, value);
}
int SharedPreferences::getIntPrefercencesWithKey(const std::string& key) {
    // A missing key reads as -1, so a stored -1 cannot be told from no value.
    return store().getInteger(key, -1);
}

}  // namespace pelvaro

#include "core/platform/SharedDataManager.h"

#include <algorithm>

#include "core/platform/Device.h"
#include "core/platform/JavaMethods.h"
#include "core/session/ServerSettings.h"
#include "core/session/model/VersionManager.h"
#include "engine/Clock.h"
#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

/// The number by which the platform's side knows this kind of client.
constexpr int kClientKind = 5;

/// Nearly every phone in real use has one of these.
constexpr const char* kEverydayApps[] = {
    "com.zing.zalo",  "com.zing.mp3", "com.facebook.katana", "com.facebook.orca",
    "com.viber.voip", "com.whatsapp", "com.skype.raider",
};

template <class T, class Setter>
void setStamped(const std::string& key, const T& value, Setter set) {
    if (key.empty()) return;
    (SettingsStore::getInstance().*set)(key, value);
    SharedDataManager::setTimeStampForKey(key);
}

template <class T, class Getter>
T getUnexpired(const std::string& key, const T& fallback, double lifeSpan, Getter get) {
    const auto now = static_cast<double>(wallclock::seconds());
    if (key.empty() || now > SharedDataManager::getTimeStampForKey(key) + lifeSpan) return fallback;
    return (SettingsStore::getInstance().*get)(key, fallback);
}

}  // namespace

std::string SharedDataManager::getClientId() {
    return java::callForText(java::kGetClientId);
}
std::string SharedDataManager::getAppId() {
    return java::callForText(java::kGetAppId);
}
int SharedDataManager::getContentProviderId() {
    return java::callOr(0, java::kGetContentProviderId);
}
std::string SharedDataManager::getSubContentProvider() {
    return java::callForText(java::kGetSubContentProvider);
}
std::string SharedDataManager::getMacAddress() {
    return java::callForText(java::kGetMacAddress);
}
std::string SharedDataManager::getEmailAddress() {
    return java::callForText(java::kGetEmailAddress);
}
std::string SharedDataManager::getDeepLinkURL() {
    return java::callForText(java::kLoadDeepLinkUrl);
}
std::string SharedDataManager::gettolceMNC() {
    return java::callForText(java::kGetTelcoMnc);
}
std::string SharedDataManager::gettolceName() {
    return java::callForText(java::kGetTelcoName);
}
std::string SharedDataManager::gettolceMCC() {
    return java::callForText(java::kGetTelcoMcc);
}
std::string SharedDataManager::gettolceIsoMCC() {
    return java::callForText(java::kGetTelcoIsoMcc);
}
std::string SharedDataManager::loadAccountList() {
    return java::callForText(java::kReadFromStorageDir);
}

std::string SharedDataManager::buildClientInfo() {
    return java::callForText(java::kGetClientInfo,
                             {ServerSettings::current()->deviceSettingBitset, kClientKind, kClientVersion});
}

bool SharedDataManager::saveAccountList(const std::string& list) {
    java::call(java::kWriteToStorageDir, {list});
    return true;
}

std::string SharedDataManager::systemFormatDate(double seconds, const std::string& format) {
    return java::callForText(java::kSystemFormatDate, {seconds, format});
}

bool SharedDataManager::isReviewByHuman() {
    const JavaArgs client = {kClientKind, kClientVersion};
    if (java::callOr(0, java::kIsReviewByHuman, client) == 0) return false;
    if (std::ranges::any_of(kEverydayApps, PromoteAppHandler::isInstalled)) return false;
    java::call(java::kPostBaotriToServer, client);
    return true;
}

void SharedDataManager::setTimeStampForKey(const std::string& key, double seconds) {
    if (key.empty()) return;
    const std::int64_t stamp = seconds < 0 ? wallclock::seconds() : static_cast<std::int64_t>(seconds);
    java::call(java::kSetTimeStampForKey, {key, stamp});
}

double SharedDataManager::getTimeStampForKey(const std::string& key) {
    if (key.empty()) return 0;
    return static_cast<double>(java::callOr(std::int64_t{0}, java::kGetTimeStampForKey, {key}));
}

void SharedDataManager::setIntDataWithTimeStamp(const std::string& key, int value) {
    setStamped(key, value, &SettingsStore::setInteger);
}
void SharedDataManager::setDoubleDataWithTimeStamp(const std::string& key, double value) {
    setStamped(key, value, &SettingsStore::setDouble);
}
void SharedDataManager::setBoolDataWithTimeStamp(const std::string& key, bool value) {
    setStamped(key, value, &SettingsStore::setBool);
}
void SharedDataManager::setStringDataWithTimeStamp(const std::string& key, const std::string& value) {
    setStamped(key, value, &SettingsStore::setString);
}

int SharedDataManager::getIntDataForLifeSpan(const std::string& key, int fallback, double lifeSpan) {
    return getUnexpired(key, fallback, lifeSpan, &SettingsStore::getInteger);
}
double SharedDataManager::getDoubleDataForLifeSpan(const std::string& key, double fallback, double lifeSpan) {
    return getUnexpired(key, fallback, lifeSpan, &SettingsStore::getDouble);
}
bool SharedDataManager::getBoolDataForLifeSpan(const std::string& key, bool fallback, double lifeSpan) {
    return getUnexpired(key, fallback, lifeSpan, &SettingsStore::getBool);
}
std::string SharedDataManager::getStringDataForLifeSpan(const std::string& key, const std::string& fallback,
                                                        double lifeSpan) {
    return getUnexpired(key, fallback, lifeSpan, &SettingsStore::getString);
}

void SharedDataManager::removeKey(const std::string& key) {
    if (!key.empty()) SettingsStore::getInstance().remove(key);
}

}  // namespace pelvaro

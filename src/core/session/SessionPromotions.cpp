/*
 * Keeps the texts of app invitations, remembers which friends were invited, and registers the
 * device's push token. The texts live in two maps on the session, keyed by app id. Invitation
 * marks go through SharedDataManager under one key per friend, which is what lets saving, checking
 * and resetting agree. The token post reads the session's player and the server settings, and a
 * stored flag stops it from repeating after success.
 */
#include <fmt/format.h>

#include "core/platform/HTMLContentLoader.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Text.h"
#include "core/session/model/VersionManager.h"
#include "engine/Http.h"
#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

constexpr double kSecondsPerDay = 86'400;
constexpr const char* kTokenPostedKey = "UPDEVICETOKEN";

std::string invitationKey(const std::string& friendId) {
    return "FBInviteFriend_" + friendId;
}

// Uses find because operator[] would insert an empty text for an unknown app, and cannot be called
// on a const map.
std::optional<std::string> lookUp(const std::map<std::string, std::string>& texts, const std::string& appId) {
    const auto found = texts.find(appId);
    if (found == texts.end()) return std::nullopt;
    return found->second;
}

}  // namespace

void SessionManager::setAppInvitePromotion(const std::string& appId, const std::string& title,
                                           const std::string& content) {
    if (appId.empty()) return;
    // An empty argument keeps the earlier text: a call with title "" and content "B" replaces the
    // content alone.
    if (!title.empty()) promotionTitles_[appId] = title;
    if (!content.empty()) promotionContents_[appId] = content;
}

std::optional<std::string> SessionManager::getAppInvitePromotionTitle(const std::string& appId) const {
    return lookUp(promotionTitles_, appId);
}

std::optional<std::string> SessionManager::getAppInvitePromotionContent(const std::string& appId) const {
    return lookUp(promotionContents_, appId);
}

bool SessionManager::isFBInvitableFriend(const std::string& friendId) const {
    // With the default of 30 days this gives 30 * 86,400 = 2,592,000 seconds. The product is a
    // double, so a large day count cannot overflow an int.
    const double lifeSpan = ServerSettings::current()->expiredDayInviteFb * kSecondsPerDay;
    return SharedDataManager::getBoolDataForLifeSpan(invitationKey(friendId), true, lifeSpan);
}

void SessionManager::saveFBInvitedFriend(const std::string& friendId) {
    // The stored flag means "may be invited", so an invitation is recorded as false.
    SharedDataManager::setBoolDataWithTimeStamp(invitationKey(friendId), false);
}

void SessionManager::resetFBInvitedFriend(const std::string& friendId) {
    SharedDataManager::removeKey(invitationKey(friendId));
}

void SessionManager::postDeviceTokenToServer() {
    auto& store = SettingsStore::getInstance();
    if (pushToken.empty() || store.getBool(kTokenPostedKey)) return;
    const std::string url = fmt::format(
        "{}/WebCommon/notification/ios?os=ios&clientId={}&registerId={}&playerName={}&deviceModel=0"
        "&deviceMan=apple&osVersion=0.0&clientVersion={}&cpid={}&pkName={}",
        ServerSettings::current()->notificationUrl, http::percentEncode(SharedDataManager::getClientId()),
        http::percentEncode(pushToken), http::percentEncode(player_.getName()), kClientVersion,
        SharedDataManager::getContentProviderId(), http::percentEncode(SharedDataManager::getAppId()));
    // Any reply without "OK" leaves the flag unset, so a later call tries again.
    if (contains(HTMLContentLoader::postToServer(url), "OK")) store.setBool(kTokenPostedKey, true);
}

}  // namespace pelvaro

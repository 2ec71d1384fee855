#include "core/session/ServerSettings.h"

#include <fmt/format.h>

#include <random>

#include "core/platform/SharedDataManager.h"
#include "core/session/SettingsDocument.h"
#include "core/session/SharedPreferences.h"
#include "core/session/model/VersionManager.h"
#include "engine/Clock.h"
#include "engine/Http.h"

namespace pelvaro {
namespace {

void useOwnWebAddresses(Settings& settings) {
    settings.fbFanPage = ownWebUrl(builtin::kFanPagePath);
    settings.appStoreUrl = settings.mainPackageStoreUrl = ownWebUrl(builtin::kStorePagePath);
    settings.updateWebUrl = settings.notificationUrl = ownWebUrl();
    settings.linkBongdaLogo = ownWebUrl(builtin::kSoccerPicturesPath);
}

std::string settingsQuery() {
    // The random number only defeats caches, and this may run on a worker, away from the engine's chance.
    std::ranlux48_base generator(static_cast<std::uint64_t>(wallclock::millis()));
    return fmt::format("appId={}&clientid={}&providerid={}&ostype=androidport&version={}&time={}",
                       http::percentEncode(SharedDataManager::getAppId()),
                       http::percentEncode(SharedDataManager::getClientId()),
                       SharedDataManager::getContentProviderId(), kClientVersion,
                       std::uniform_int_distribution<int>()(generator));
}

/// Where the configuration is asked for, in turn; empty past the last place.
std::string settingsUrl(int hostIndex) {
    const bool overridden = HostOverrides::getInstance().web.has_value();
    const std::string hosts[] = {SharedPreferences::getDefaultFileServerIP(), builtin::kDomain,
                                 builtin::kFallbackSettingsHosts[0], builtin::kFallbackSettingsHosts[1]};
    if (hostIndex < std::ssize(hosts))
        return fmt::format("http://{}/WebCommon/?{}", overridden ? ownWebHost() : hosts[hostIndex],
                           settingsQuery());
    if (hostIndex == std::ssize(hosts))
        return overridden ? ownWebUrl(builtin::kPrivateLinkPath) : SharedPreferences::getPrivateLink();
    return {};
}

}  // namespace

ServerSettings::ServerSettings() {
    Settings settings;
    settings.serverIpAddress = SharedPreferences::getServerIP();
    settings.port = SharedPreferences::getPort();
    useOwnWebAddresses(settings);

    bool damaged = false;
    for (const std::string& stored :
         {SharedPreferences::getSocketSetting(), SharedPreferences::getJsonSetting()})
        if (!stored.empty() && !applySettingsDocument(stored, settings)) damaged = true;
    if (HostOverrides::getInstance().web) useOwnWebAddresses(settings);
    publish(std::move(settings));
    if (damaged) loadSettingFromNextUrl();
}

std::shared_ptr<const Settings> ServerSettings::values() const {
    const std::lock_guard lock(mutex_);
    return values_;
}

void ServerSettings::publish(Settings settings) {
    const HostOverrides& overrides = HostOverrides::getInstance();
    if (overrides.server) {
        settings.serverIpAddress = overrides.server->host;
        settings.port = overrides.server->port;
    }
    if (overrides.web) settings.newsIp = ownWebHost();

    const std::lock_guard lock(mutex_);
    values_ = std::make_shared<const Settings>(std::move(settings));
}

bool ServerSettings::isLoaded() const {
    const std::lock_guard lock(mutex_);
    return loaded_;
}

void ServerSettings::clearLoaded() {
    const std::lock_guard lock(mutex_);
    loaded_ = false;
}

bool ServerSettings::reloadData() {
    {
        const std::lock_guard lock(mutex_);
        loaded_ = false;
        hostIndex_ = 0;
    }
    loadSetting(0);
    return true;
}

void ServerSettings::loadSettingFromNextUrl() {
    std::unique_lock lock(mutex_);
    const int next = ++hostIndex_;
    lock.unlock();
    loadSetting(next);
}

void ServerSettings::loadSetting(int hostIndex) {
    const std::string url = settingsUrl(hostIndex);
    if (url.empty()) return;
    http::send({.url = url,
                .method = http::Request::Method::Post,
                .headers = {"Content-Type: text/plain; charset=UTF-8"}},
               *this, [this](const http::Response& response) { callBackMethodHttpRequest(response); });
}

void ServerSettings::callBackMethodHttpRequest(const http::Response& response) {
    if (!response.succeeded()) return loadSettingFromNextUrl();
    if (!extractSettingFromJson(response.body)) return;
    SharedPreferences::storeJsonSetting(response.body);
    const std::lock_guard lock(mutex_);
    loaded_ = true;
}

bool ServerSettings::extractSettingFromJson(const std::string& text) {
    Settings settings = *values();
    if (!applySettingsDocument(text, settings)) {
        loadSettingFromNextUrl();
        return false;
    }
    publish(std::move(settings));
    return true;
}

void ServerSettings::applyPushedSetting(const std::string& text) {
    if (extractSettingFromJson(text)) SharedPreferences::storeSocketSetting(text);
}

std::string newsUrl(const std::string& path) {
    return "http://" + ServerSettings::current()->newsIp + path;
}

std::string getUrlByGameId(GameId game) {
    return newsUrl("/guide/luatchoi/" + getGameRulesPage(game));
}

}  // namespace pelvaro

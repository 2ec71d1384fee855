#include "core/session/AppInfo.h"

#include <fmt/format.h>

#include <map>

#include "core/platform/Device.h"
#include "core/session/model/MurmurHash.h"
#include "engine/Files.h"
#include "engine/SettingsStore.h"
#include "engine/Texture.h"

namespace pelvaro {
namespace {

std::map<std::string, AppInfo>& records() {
    return service<std::map<std::string, AppInfo>>();
}

std::string rewardKey(const std::string& appId) {
    return "APP_INVITED_RECEIVED_" + appId;
}

}  // namespace

AppInfo* AppInfo::create(const std::string& appId) {
    if (appId.empty()) return nullptr;
    return &records().try_emplace(appId, AppInfo{.appId = appId}).first->second;
}

AppInfo* AppInfo::getAppInfo(const std::string& appId) {
    const auto found = records().find(appId);
    return found == records().end() ? nullptr : &found->second;
}

bool AppInfo::isInstalled() const {
    return PromoteAppHandler::isInstalled(appId);
}
bool AppInfo::isRewardReceived() const {
    return SettingsStore::getInstance().getBool(rewardKey(appId));
}

void AppInfo::setRewardReceived(bool received) const {
    SettingsStore::getInstance().setBool(rewardKey(appId), received);
}

std::string AppInfo::getImageFilePath() const {
    return files::writablePath() / fmt::format("CachedAppLogoImage_{}.png", murmurHash2(logoUrl));
}

bool AppInfo::isImageLoaded() const {
    std::error_code ignored;
    return std::filesystem::exists(getImageFilePath(), ignored);
}

std::shared_ptr<Texture> AppInfo::getImage() const {
    const std::string path = getImageFilePath();
    auto bytes = files::readRaw(path);
    return bytes ? Texture::fromMemory(std::move(*bytes), path) : nullptr;
}

}  // namespace pelvaro

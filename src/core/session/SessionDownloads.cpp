#include <algorithm>

#include "core/session/AppInfo.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SharedPreferences.h"
#include "core/session/model/Text.h"
#include "engine/Http.h"
#include "engine/Texture.h"

namespace pelvaro {
namespace {

/// The fields of one line of the list of promoted apps. All but the mode must be there.
enum AppField : std::size_t {
    kId,
    kName,
    kEnabled,
    kHasReward,
    kReward,
    kLink,
    kLogoUrl,
    kDescription,
    kMode
};
constexpr std::size_t kAppIdPrefixSize = 8;
/// The mode of an app that is offered with promotion texts from the game server.
constexpr int kPromotedMode = 1;

Ref<Texture> pictureOf(const http::Response& response) {
    return response.succeeded() ? Texture::fromMemory(response.body) : nullptr;
}

SessionState::PictureState receivePicture(const http::Response& response, Ref<Texture>& image) {
    auto picture = pictureOf(response);
    if (!picture) return SessionState::PictureState::Failed;
    image = std::move(picture);
    return SessionState::PictureState::Ready;
}

/// Those who wait for the page that describes the notices, while it is fetched. It ends with the engine that
/// fetches it, so that a fetch that never ends leaves no one waiting for good.
struct EventPageWaiting : Tracked {
    std::vector<std::function<void(const std::string&)>> uses;
};

}  // namespace

void SessionManager::download(const http::Request& request, DownloadCallback callback) {
    http::send(request, *this,
               [this, callback](const http::Response& response) { (this->*callback)(response); });
}

void SessionManager::onLoadHotNewsHTML(std::vector<std::string> news) {
    if (!news.empty()) hotNews = std::move(news);
}

void SessionManager::onLoadAppInvites(const http::Response& response) {
    if (response.succeeded()) {
        appInvites.clear();
        for (const std::string& line : split(response.body, '\n')) offerApp(split(line, ';'));
    }
    appInvitesLoaded = true;
}

void SessionManager::offerApp(const std::vector<std::string>& fields) {
    if (fields.size() <= kDescription || fields[kId].size() <= kAppIdPrefixSize || fields[kEnabled] == "0")
        return;

    AppInfo& app = *AppInfo::create(fields[kId].substr(kAppIdPrefixSize));
    app.name = fields[kName];
    app.reward = fields[kHasReward] == "0" ? 0 : leadingInteger(fields[kReward]);
    if (app.isInstalled() && (app.reward <= 0 || app.isRewardReceived())) return;

    app.link = fields[kLink];
    app.logoUrl = fields[kLogoUrl];
    app.description = fields[kDescription];
    app.mode = fields.size() > kMode ? leadingInteger(fields[kMode]) : 0;
    appInvites.push_back(app.appId);
    if (app.mode == kPromotedMode) sendGetAppPromotionRequest(app.appId);
}

void SessionManager::onLoadAppImages(const std::string& appId, const http::Response& response) {
    AppInfo* app = AppInfo::getAppInfo(appId);
    if (!app || std::find(appInvites.begin(), appInvites.end(), appId) == appInvites.end()) return;
    if (const auto logo = pictureOf(response); logo && logo->saveToFile(app->getImageFilePath()))
        app->logoLoaded = true;
}

void SessionManager::callBackMethodImageLoad(const http::Response& response) {
    soccerTeamImageState = receivePicture(response, soccerTeamImage);
}

void SessionManager::callBackMethodGiaidauImageLoad(const http::Response& response) {
    soccerTournamentImageState = receivePicture(response, soccerTournamentImage);
}

void SessionManager::withEventPage(const Tracked& owner, std::function<void(const std::string&)> use) {
    if (!htmlMetaContent.empty()) {
        use(htmlMetaContent);
        return;
    }
    auto& waiting = service<EventPageWaiting>();
    waiting.uses.push_back(owner.guarded(std::move(use)));
    if (waiting.uses.size() > 1) return;
    http::send({.url = newsUrl("/metadata/eventhtmls.html")}, waiting,
               [this, &waiting](const http::Response& response) {
                   if (response.succeeded()) htmlMetaContent = response.body;
                   for (auto& use : std::exchange(waiting.uses, {})) use(htmlMetaContent);
               });
}

void SessionManager::callBackDeepLinkRequest(const http::Response& response) {
    if (response.succeeded()) SharedPreferences::setSendDeepLinkSuccess();
}

}  // namespace pelvaro

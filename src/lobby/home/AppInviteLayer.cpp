/*
 * Runs the list of apps to install. The constructor has the session download the list and keeps
 * the table hidden; onLoadComplete then shows it, with rows built from the ids in the session,
 * which this panel also shortens. Once a second updateFromNetwork drops finished apps and puts in
 * logos that have arrived since. Touching a row claims the reward of an installed app, or leads to
 * the dialog or link of one that is not installed. The listener hears of changes through showList.
 */
#include "lobby/home/AppInviteLayer.h"

#include <fmt/format.h>

#include "core/net/requests/LobbyRequests.h"
#include "core/platform/FacebookService.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/AppInfo.h"
#include "core/session/Hosts.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "core/session/model/VersionManager.h"
#include "engine/Http.h"
#include "engine/Random.h"
#include "lobby/Rows.h"
#include "lobby/home/AppInviteDialog.h"
#include "lobby/home/PromotedApps.h"
#include "ui/ButtonFaces.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

// Marks the logo within its row, so that showLogo can replace an earlier one instead of adding
// another on top.
constexpr int kLogoTag = 12;

SessionManager& session() {
    return SessionManager::getInstance();
}

/// Null outside the list.
AppInfo* appAt(int index) {
    // Only the upper end is checked, so the index must be 0 or more. setAppIcon relies on the null
    // past the end to stop its loop.
    const auto& ids = session().appInvites;
    return index < std::ssize(ids) ? AppInfo::create(ids[static_cast<std::size_t>(index)]) : nullptr;
}

bool needRemove(const std::string& appId) {
    const AppInfo* app = AppInfo::create(appId);
    // An installed app stays while its reward is still to be claimed; one that is not installed
    // stays whatever its reward.
    return app && app->isInstalled() && (app->reward <= 0 || app->isRewardReceived());
}

void loadAppInfo() {
    session().appInvitesLoaded = false;
    http::Request request;
    // The random number sent as time makes the address differ from call to call, so a cache is
    // unlikely to answer with an old list.
    request.url = ownWebUrl(fmt::format(
        "/WebCommon/"
        "PromoteAppSettings.jsp?appid={}&clientid={}&providerid={}&ostype=androidport&version={}&time={}",
        http::percentEncode(SharedDataManager::getAppId()),
        http::percentEncode(SharedDataManager::getClientId()), SharedDataManager::getContentProviderId(),
        kClientVersion, chance::between(0, std::numeric_limits<int>::max())));
    session().download(request, &SessionManager::onLoadAppInvites);
}

void loadAppImage(const AppInfo& app) {
    if (app.isImageLoaded()) return;
    http::Request request;
    request.url = app.logoUrl;
    // The id is copied into the callback and the answer goes to the session, so neither the row
    // nor `app` has to outlive the request.
    http::send(std::move(request), session(), [appId = app.appId](const http::Response& answer) {
        session().onLoadAppImages(appId, answer);
    });
}

Size rowSize() {
    return {ui::width(), ui::height(0.25f)};
}

float logoSide() {
    return 0.7f * rowSize().height;
}

/// False while the logo is not in the cache.
bool showLogo(Node& row, const AppInfo& app) {
    auto logo = app.getImage();
    if (!logo) return false;
    row.removeChildByTag(kLogoTag);
    row.add(Sprite::createWithTexture(std::move(logo)))
        .fitInside(1.3f * logoSide(), logoSide())
        .at(0.7f * logoSide(), rowSize().height / 2)
        .tag(kLogoTag);
    return true;
}

Ref<Node> makeRow(const AppInfo& app) {
    const auto [width, height] = rowSize();
    const float fontSize = ui::height(0.035f);
    // On a screen 1280 by 800 the row is 200 high and logoSide is 140: the text starts at 196 and
    // may be 724 wide, up to 920, the reward ends at 1040 and the button is placed at 1160.
    const float left = 1.4f * logoSide();
    const float textWidth = width - ui::height(0.45f) - left;
    const bool rewarded = app.reward > 0;
    auto row = Node::create();
    if (!showLogo(*row, app)) loadAppImage(app);

    ui::label(*row, app.name, 1.2f * fontSize, Face::Bold)
        .color(colors::kYellow)
        .anchor(0, 0.5f)
        .at(left, 0.76f * height);
    ui::paragraph(*row, app.description, fontSize, textWidth, Align::Left)
        .anchor(0, 0.5f)
        .at(left, 0.5f * height);
    ui::label(*row, rewarded ? "Cài đặt và lĩnh thưởng" : "Hãy cài đặt và trải nghiệm", fontSize,
              faceNamed("Baskerville-SemiBoldItalic"))
        .anchor(0, 0.5f)
        .at(left, 0.24f * height);
    if (rewarded)
        ui::label(*row, formatMoney(app.reward), fontSize)
            .color(colors::kYellow)
            .anchor(1, 0.5f)
            .at(width - ui::height(0.3f), height / 2);

    const Vec2 place{width - ui::height(0.15f), height / 2};
    const std::string caption = app.isInstalled() ? "Nhận thưởng" : "Cài đặt";
    const ButtonFaces& faces = buttonFacesFor(caption);
    // The button is only a picture; touches arrive through the callback for the whole row.
    const Size button =
        ui::picture(*row, faces.normal).fitHeight(ui::height(0.1f)).at(place)->getScaledSize();
    auto label = ui::label(*row, caption, fontSize, Face::Bold).maxWidth(0.85f * button.width).at(place);
    styleCaption(*label, faces);
    lobby::addSeparator(*row, width);
    return row;
}

void onRowTouched(Node& panel, const AppInfo& app) {
    if (app.isInstalled()) {
        if (app.reward > 0) send<GetInstalledNewGameBonusCommand>(app.appId);
        return;
    }
    const bool hasForm = app.mode == promotedApps::kPromotionForm && app.reward > 0;
    // The dialog is tried only for an app with a form and a reward; when the session has no title
    // for it, null comes back and the link opens instead.
    if (!hasForm || !AppInviteDialog::showIfPromoted(panel, app, AppInviteType::Install))
        promotedApps::openLink(app);
}

}  // namespace

AppInviteLayer::AppInviteLayer(Weak<AppInviteChangeEventListener> listener) : listener_(std::move(listener)) {
    status_ = ui::label(*this, "Đang tải thông tin ứng dụng mới...", ui::height(0.06f)).centered();
    list_ = lobby::addCentreList(*this);
    list_->setVisible(false);
    list_->setSource({.count = [this] { return getAppCounnt(); },
                      .cellSize = [](int) { return rowSize(); },
                      .cellAt = [](int index) { return makeRow(*appAt(index)); }});
    list_->setCellTouchedCallback([this](int index) {
        if (const AppInfo* app = appAt(index)) onRowTouched(*this, *app);
    });
    loadAppInfo();
    schedule("updateFromNetwork", 1, [this] { updateFromNetwork(); });
}

int AppInviteLayer::getAppCounnt() const {
    return static_cast<int>(session().appInvites.size());
}

void AppInviteLayer::onLoadComplete() {
    // From here on an empty list means that there are no apps, not that they are still loading.
    status_->setString("Hiện không có ứng dụng nào");
    showList();
}

void AppInviteLayer::showList() {
    status_->setVisible(getAppCounnt() == 0);
    list_->setVisible(getAppCounnt() > 0);
    list_->reloadData();
    if (listener_) listener_->onChange(*this);
}

void AppInviteLayer::updateFromNetwork() {
    if (std::erase_if(session().appInvites, needRemove) > 0) showList();
    setAppIcon();
}

void AppInviteLayer::setAppIcon() {
    for (int index = 0; AppInfo* app = appAt(index); ++index) {
        Node* row = list_->cellAtIndex(index);
        // The exchange stands first so that the flag is cleared even when the list has no row for
        // the app at the moment; makeRow takes the logo from the cache when it builds that row.
        if (std::exchange(app->logoLoaded, false) && row) showLogo(*row, *app);
    }
}

void AppInviteLayer::onEnterTransitionDidFinish() {
    FacebookService::showFacebookAds(2, 50, 70);
    setAppIcon();
}

void AppInviteLayer::onExitTransitionDidStart() {
    FacebookService::hideFacebookAds();
}

}  // namespace pelvaro

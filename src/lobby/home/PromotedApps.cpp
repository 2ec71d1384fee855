/*
 * Parses the server's list of promoted apps and offers the player one that is not installed.
 * `suggestInstallNewApp` fills an `AppInfo` entry by entry until it meets a missing app, then
 * shows either the promotion form or a plain question. The question's answer goes to the given
 * view, and `accept` looks the app up again by the id kept when asking.
 */
#include "lobby/home/PromotedApps.h"

#include <fmt/format.h>

#include "core/platform/Device.h"
#include "core/session/AppInfo.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Text.h"
#include "lobby/Questions.h"
#include "lobby/home/AppInviteDialog.h"

namespace pelvaro {

// Commas part the entries and semicolons their fields: "a1;link;Chess;2" becomes four strings. An
// entry with a blank first field is left out, so callers can count on an id.
std::vector<std::vector<std::string>> promotedApps::configured() {
    std::vector<std::vector<std::string>> entries;
    for (const auto& entry : split(ServerSettings::current()->promoteSchemaApps, ','))
        if (auto fields = split(entry, ';'); !fields.front().empty()) entries.push_back(std::move(fields));
    return entries;
}

bool promotedApps::usesPromotionTexts() {
    return ServerSettings::current()->appInviteMode == 1;
}

void promotedApps::openLink(const AppInfo& app) {
    if (app.mode == kWebPage) return SwitchScene::switchToWebView(app.link);
    AppStoreNavigator::navigateForRating(app.link);
}

bool InstallSuggestion::suggestInstallNewApp(Node& parent, IConfirmDialogView& view) {
    auto& session = SessionManager::getInstance();
    const auto settings = ServerSettings::current();
    if (session.isSuggestInstallAppShowed() || !session.paymentsEnabled ||
        settings->promoteSchemaApps.empty())
        return false;
    // Set before the search, so the one chance is used up even when all the apps turn out to be
    // installed. The checks above leave it unset, and a later call can still try.
    session.setSuggestInstallAppShowed(true);

    enum Field : std::size_t { kId, kLink, kName, kMode };
    for (const auto& fields : promotedApps::configured()) {
        // Id, link and name are required. The mode may be absent and then counts as 0, which leads
        // to the store.
        if (fields.size() <= kName) continue;
        AppInfo& app = *AppInfo::create(fields[kId]);
        app.link = fields[kLink];
        app.name = fields[kName];
        app.mode = fields.size() > kMode ? leadingInteger(fields[kMode]) : 0;
        app.reward = settings->newGameBonus;
        if (app.isInstalled()) continue;

        // If the form is not shown, the plain question below takes its place; `appId_` is set only
        // on that path.
        if (app.mode == promotedApps::kPromotionForm &&
            AppInviteDialog::showIfPromoted(parent, app, AppInviteType::Install))
            return true;
        appId_ = app.appId;
        lobby::ask(parent,
                   fmt::format("Pelvaro vừa ra mắt ứng dụng {} miễn phí và cực kỳ hấp dẫn, "
                               "bạn cài đặt để nhận ngay khuyến mãi {} xu nhé?",
                               app.name, app.reward),
                   view, kQuestion);
        return true;
    }
    return false;
}

void InstallSuggestion::accept() const {
    if (const AppInfo* app = AppInfo::getAppInfo(appId_)) promotedApps::openLink(*app);
}

}  // namespace pelvaro

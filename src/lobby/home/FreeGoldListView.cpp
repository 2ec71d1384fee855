/*
 * Builds the menu of free rewards and turns a touch on a row into a screen change, a dialog or a
 * request to the server. The rows depend on the session's settings when the layer is constructed,
 * so a row is recognised by its tag and not by its place in the list. The rating form and the
 * install suggestion both answer through okCallback(), which tells them apart by code. Entering
 * the layer also starts the ads and either suggests an app or claims an install reward.
 */
#include "lobby/home/FreeGoldListView.h"

#include "core/net/requests/LobbyRequests.h"
#include "core/platform/Device.h"
#include "core/platform/FacebookService.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/AppInfo.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/JavaBridge.h"
#include "engine/SettingsStore.h"
#include "lobby/Rows.h"
#include "lobby/home/AppInviteDialog.h"

namespace pelvaro {
namespace {

enum Row { kDailyTasks, kSocialBonus, kRateApp, kLuckyBox, kReferral, kRowCount };

constexpr const char* CELLS_ICON[kRowCount] = {"icon_daily_task.png", "icon_fbgift.png", "edit_pen.png",
                                               "luckybox_icon.png", "icon_share_friend.png"};
constexpr const char* CELLS_TEXT[kRowCount] = {"Nhiệm vụ hàng ngày", "Lĩnh thưởng Facebook",
                                               "Bình chọn 5* trên Store", "Chiếc hộp may mắn",
                                               "Người giới thiệu nhận thưởng"};

// Passed to the rating form as its code, so that okCallback() can tell its OK from that of the
// install suggestion.
constexpr int kRatingForm = 9999;
constexpr char kRatedKey[] = "RATED_APP";

// Without payments both the daily tasks and the rating row go, leaving three rows. With payments
// only the rating row is still in question, and its own server switch decides it.
bool isOffered(int row) {
    const bool payments = SessionManager::getInstance().paymentsEnabled;
    if (row == kRateApp) return payments && ServerSettings::current()->enableRateApp;
    return payments || row != kDailyTasks;
}

/// Claims the reward of the first installed app that still has one.
void requestToGetInstallNewApp() {
    // Stops at the first match, so one call claims at most one reward; another app has to wait for
    // a later entry.
    for (const auto& fields : promotedApps::configured()) {
        const AppInfo& app = *AppInfo::create(fields.front());
        if (app.isInstalled() && !app.isRewardReceived())
            return send<GetInstalledNewGameBonusCommand>(app.appId, SharedDataManager::getClientId());
    }
}

}  // namespace

FreeGoldListView::FreeGoldListView() {
    std::vector<Ref<Node>> rows;
    // The tag keeps the Row value, because skipped rows shift the indices. Without payments, index
    // 1 is the lucky box, whose Row value is 3.
    for (int row = 0; row < kRowCount; ++row)
        if (isOffered(row))
            rows.emplace_back(lobby::makeMenuRow(CELLS_ICON[row], CELLS_TEXT[row]))->setTag(row);
    TableView* list = lobby::addCentreList(*this).get();
    list->setCells(std::move(rows), lobby::menuRowSize());
    list->setCellTouchedCallback(
        [this, list](int index) { onRowTouched(list->cellAtIndex(index)->getTag()); });
}

void FreeGoldListView::onRowTouched(int row) {
    switch (row) {
        case kDailyTasks: return SwitchScene::switchToDailyAchievementScreen(false);
        case kSocialBonus: return SwitchScene::switchToFacebookScreen();
        case kRateApp: return rateApp();
        case kLuckyBox: return SwitchScene::switchToLuckyBoxScreen();
        case kReferral: return add(RecommendFriendDialog::create())->setView(this);
    }
}

void FreeGoldListView::rateApp() {
    // Once the flag is stored, a tap asks the server through RateAppCommand and opens neither form
    // nor store.
    if (SettingsStore::getInstance().getBool(kRatedKey)) return send<RateAppCommand>();
    const auto settings = ServerSettings::current();
    AppInfo self;
    self.appId = SharedDataManager::getAppId();
    self.name = "Pelvaro";
    self.link = settings->appStoreUrl;
    self.reward = settings->newGameBonus;
    // The flag is not set yet on this path: okCallback() sets it when the form is confirmed, so a
    // form that is dismissed comes up again at the next tap.
    if (auto* form = AppInviteDialog::showIfPromoted(*this, self, AppInviteType::Rate))
        return form->setView(this, kRatingForm);
    SettingsStore::getInstance().setBool(kRatedKey, true);
    AppStoreNavigator::navigateForRating(self.link);
}

void FreeGoldListView::okCallback(int code) {
    if (code == InstallSuggestion::kQuestion) installSuggestion_.accept();
    if (code == kRatingForm) SettingsStore::getInstance().setBool(kRatedKey, true);
}

void FreeGoldListView::sendRecommendFriend(const std::string& name) {
    send<SendRecommendFriendCommand>(name);
}

void FreeGoldListView::onEnterTransitionDidFinish() {
    JavaBridge::getInstance().sendMessage("showAdMobDialog");
    FacebookService::showFacebookAds(7, 50, 70);
    if (promotedApps::usesPromotionTexts())
        SessionManager::getInstance().sendGetAppPromotionRequest(SharedDataManager::getAppId());
    // The reward is claimed only when no suggestion was put up.
    if (!installSuggestion_.suggestInstallNewApp(*this, *this)) requestToGetInstallNewApp();
}

void FreeGoldListView::onExitTransitionDidStart() {
    FacebookService::hideFacebookAds();
}

}  // namespace pelvaro

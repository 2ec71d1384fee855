/*
 * Runs the lobby's main screen: two fixed bars with one exchangeable panel between them. The
 * panels are created once and held by the screen, so showPanel() only swaps which one is attached
 * and sets the footer's left button to match. Entering the screen starts the requests to the
 * server, with extra ones after a fresh login. News and app invitations that arrive later are left
 * in the session, where update() collects them frame by frame.
 */
#include "lobby/home/MainScreen.h"

#include <fmt/format.h>

#include "core/platform/FacebookLog.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SharedPreferences.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Bonus.h"
#include "engine/Http.h"
#include "engine/SettingsStore.h"
#include "lobby/Questions.h"
#include "lobby/home/ConfigListView.h"
#include "lobby/home/FreeGoldListView.h"
#include "lobby/home/GameIconListView.h"
#include "lobby/home/HotNewsDialog.h"
#include "lobby/home/MainBars.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kPanelTag = 999;
/// In front of the bars, so that a panel's dialogs cover them.
constexpr int kPanelZ = 1;

SessionManager& session() {
    return SessionManager::getInstance();
}

void logPanel(const char* name) {
    FacebookLog::logEvent("switchscreen", "screenName", name);
}

void sendDeepLinkURLToServer() {
    // The flag is only read here, so the link is posted again on later entries until something
    // else sets it.
    if (SharedPreferences::isSendDeepLinkToServer()) return;
    const std::string link = SharedDataManager::getDeepLinkURL();
    if (link.empty()) return;
    http::Request report;
    // Both values are percent-encoded, since a link may hold characters such as "&" that would
    // otherwise split the query.
    report.url = ownWebUrl(fmt::format("/WebCommon/device/?clientid={}&info={}",
                                       http::percentEncode(SharedDataManager::getClientId()),
                                       http::percentEncode(link)));
    report.method = http::Request::Method::Post;
    report.headers = {"Content-Type: text/plain; charset=UTF-8"};
    session().download(report, &SessionManager::callBackDeepLinkRequest);
}

/// A store receipt is kept until the server has answered it.
void resendPendingReceipt() {
    if (const auto receipt = session().getPendingReceipt())
        session().verifyTransactionReceipe(receipt->signature, receipt->purchaseData,
                                           SharedDataManager::getAppId());
}

}  // namespace

MainScreen::MainScreen(bool freshLogin, int panel) : freshLogin_(freshLogin) {
    ui::backdrop(*this);
    // The bars come before the panels because showPanel() at the end already changes the footer.
    footer_ = add(make<MainFooter>(*this, session().paymentsEnabled));
    header_ = add(make<MainHeader>(*this));
    header_->showMoney(session().getPlayer().money);

    games_ = make<GameIconListView>(*this);
    freeGold_ = make<FreeGoldListView>();
    settings_ = make<ConfigListView>();
    // Stays null without payments, which appInviteCallback() takes as its sign to open the
    // leaderboard.
    if (session().paymentsEnabled) apps_ = make<AppInviteLayer>(this);
    showPanel(panel == SwitchScene::kFreeGoldPanel ? Ref<Node>(freeGold_) : games_);
}

Ref<MainScreen> MainScreen::afterLogin(bool showBonusNews, std::int8_t bonusType) {
    auto screen = scene(true, SwitchScene::kGamesPanel);
    // Done before the screen is entered, as onEnterTransitionDidFinish() reads the bonus for the
    // footer.
    screen->showBonusDialog(showBonusNews, bonusType);
    return screen;
}

void MainScreen::showBonusDialog(bool show, std::int8_t bonusType) {
    showBonusNews_ = show;
    // Kept in the session rather than here, so a main screen created later can still show the
    // bonus.
    session().topUpBonusPercent = BonusTypes::getBonusPercent(bonusType);
}

void MainScreen::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    sendDeepLinkURLToServer();
    session().getMainProfile();
    if (session().topUpBonusPercent > 0) footer_->showTopUpBonus(session().topUpBonusPercent);
    // The session is pointed at this screen before a pending receipt is sent again.
    session().purchaseNode = this;
    resendPendingReceipt();
    if (freshLogin_) greetFreshLogin();
}

void MainScreen::greetFreshLogin() {
    session().postDeviceTokenToServer();
    // The device token is posted in either case; news and promotions are requested only with
    // payments.
    if (!session().paymentsEnabled) return;
    HotNewsDialog::requestTodaysPage();
    if (!promotedApps::usesPromotionTexts()) return;
    for (const auto& fields : promotedApps::configured())
        session().sendGetAppPromotionRequest(fields.front());
}

void MainScreen::update(float seconds) {
    EventScene::update(seconds);
    if (!session().paymentsEnabled) return;
    // Taking the texts out of the session empties it, so the same news do not open a second dialog
    // in the next frame.
    if (!session().hotNews.empty()) showHotNewsDialog(std::exchange(session().hotNews, {}));
    // Without an app panel the && stops before the exchange, and the flag stays as it was.
    if (apps_ && std::exchange(session().appInvitesLoaded, false)) apps_->onLoadComplete();
}

void MainScreen::showHotNewsDialog(const std::vector<std::string>& texts) {
    // The bonus item is allowed only for the first news shown after showBonusDialog(), since the
    // flag is cleared as it is read.
    auto news = HotNews::readAll(texts, std::exchange(showBonusNews_, false));
    if (!news.empty()) addChild(HotNewsDialog::create(std::move(news)));
}

void MainScreen::updateMoneyUI() {
    header_->showMoney(session().getPlayer().money);
}

void MainScreen::onChange(AppInviteLayer& panel) {
    showInviteAppNumber(panel.getAppCounnt());
}

void MainScreen::showInviteAppNumber(int count) {
    if (!session().paymentsEnabled) return;
    constexpr char kLastShownKey[] = "NEW_AD_APP_NUM";
    auto& store = SettingsStore::getInstance();
    // The old number must be read before the new one is stored. With 3 stored, a count of 5 blinks
    // and a second 5 does not; after a drop to 2, even 3 blinks again.
    footer_->showAppCount(count, count > store.getInteger(kLastShownKey));
    store.setInteger(kLastShownKey, count);
}

void MainScreen::showPanel(Ref<Node> panel) {
    // Back leaves any other panel for the icons before it asks to log out.
    if (panel != games_) panel->setClosedByBackKey([this] { showPanel(games_); });
    // The comparison has to precede the std::move below, which leaves `panel` empty.
    setNhiemVuButton(panel == games_);
    removeChildByTag(kPanelTag);
    addChild(std::move(panel), kPanelZ, kPanelTag);
}

void MainScreen::setNhiemVuButton(bool taskMode) {
    footer_->showDailyTasks(taskMode && session().paymentsEnabled);
}

void MainScreen::homeCallback() {
    // The footer's visible state decides: with the icons shown and payments on, the button means
    // the daily tasks, otherwise the way back to the icons.
    if (footer_->showsDailyTasks()) return SwitchScene::switchToDailyAchievementScreen(true);
    showPanel(games_);
}

void MainScreen::cashCallback() {
    SwitchScene::switchToAddMoneyScreen();
}

void MainScreen::appInviteCallback() {
    // Opening the button counts as having noticed the badge, so it stops blinking but keeps its
    // number.
    footer_->stopBlinking();
    if (!apps_) return SwitchScene::switchToLeaderBoardScreen(SwitchScene::kBoardList);
    logPanel("taiapp");
    showPanel(apps_);
}

void MainScreen::freeGoldCallback() {
    logPanel("tienthuong");
    showPanel(freeGold_);
}

void MainScreen::settingCallback() {
    logPanel("setting");
    // The panel is reused, so its switches are refreshed each time before it is shown.
    settings_->updateLayer();
    showPanel(settings_);
}

void MainScreen::friendCallback() {
    SwitchScene::switchToFriendScreen();
}

void MainScreen::avatarCallback() {
    SwitchScene::switchToProfileScreen(session().getPlayer().name);
}

void MainScreen::mailCallback() {
    FacebookLog::logEvent("buttonpress", "buttonName", header_->showsNoMail() ? "nomail" : "hasmail");
    SwitchScene::switchToMailboxScreen();
}

void MainScreen::logoutCallback() {
    // If a suggestion is put up, no logout question follows. Accepting it ends in okCallback()
    // without a logout.
    if (installSuggestion_.suggestInstallNewApp(*this, *this)) return;
    FacebookLog::logEvent("buttonpress", "buttonName", "logout");
    lobby::askToLogOut(*this, *this);
}

void MainScreen::okCallback(int code) {
    if (code == lobby::kLogoutQuestion) lobby::logOut();
    if (code == InstallSuggestion::kQuestion) installSuggestion_.accept();
}

// Here the suggestion stands in for the logout question, so declining it completes the logout.
void MainScreen::cancelCallback(int code) {
    // Declining the logout question itself matches nothing here, so the player stays.
    if (code == InstallSuggestion::kQuestion) lobby::logOut();
}

}  // namespace pelvaro

#include "core/session/SwitchScene.h"

#include "core/session/ScreenFactories.h"
#include "core/session/SessionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace pelvaro {
namespace {

constexpr std::size_t kLongestHistory = 50;

SessionManager& session() {
    return SessionManager::getInstance();
}
const ScreenFactories& screens() {
    return ScreenFactories::getInstance();
}

/// Builds a screen and puts it on stage; false when there is none to show.
template <class Factory, class... Args>
bool show(SceneTag tag, const Factory& factory, const Args&... args) {
    const Ref<Scene> scene = factory ? factory(args...) : nullptr;
    if (!scene) {
        log::error("There is no screen to show for tag {}", static_cast<int>(tag));
        return false;
    }
    scene->setTag(static_cast<int>(tag));
    Director::getInstance().replaceScene(scene);
    return true;
}

template <class Factory, class... Args>
void showAndRecord(SceneTag tag, const Factory& factory, const Args&... args) {
    if (show(tag, factory, args...)) SwitchScene::addToSceneList(tag);
}

/// False for a screen that the tag alone cannot rebuild.
bool reopen(SceneTag tag) {
    switch (tag) {
        case SceneTag::TopUp: return show(tag, screens().topUp);
        case SceneTag::Friends: return show(tag, screens().friends);
        case SceneTag::RoomLobby: return show(tag, screens().roomLobby, SwitchScene::kNoReason);
        case SceneTag::LeaderBoard: return show(tag, screens().leaderBoard, session().leaderBoardArgument);
        case SceneTag::Mailbox: return show(tag, screens().mailbox);
        case SceneTag::Main: return show(tag, screens().main, false, SwitchScene::kGamesPanel);
        case SceneTag::Profile: return show(tag, screens().profile, session().getPlayer().getName());
        case SceneTag::Shop: return show(tag, screens().shop);
        case SceneTag::Notices: return show(tag, screens().notices);
        case SceneTag::Lode: return show(tag, screens().lode);
        case SceneTag::Login: return show(tag, screens().login, SwitchScene::kPlainLogin);
        case SceneTag::SocialBonus: return show(tag, screens().socialBonus);
        case SceneTag::Soccer: return show(tag, screens().soccer);
        default: return false;
    }
}

}  // namespace

void SwitchScene::addToSceneList(SceneTag tag) {
    std::vector<SceneTag>& history = session().screenHistory;
    history.push_back(tag);
    if (history.size() > kLongestHistory) history.erase(history.begin());
}

void SwitchScene::switchToPreviousScreen() {
    std::vector<SceneTag>& history = session().screenHistory;
    if (history.size() < 2) return;
    history.pop_back();
    reopen(history.back());
}

void SwitchScene::switchToGameTable() {
    const GameId game = session().gameId;
    const auto table = screens().tables.find(game);
    if (table == screens().tables.end()) return log::error("There is no table for game {}", toInt(game));
    show(SceneTag::None, table->second);
}

void SwitchScene::switchToLeaderBoardScreen(std::int8_t board) {
    session().leaderBoardArgument = board;
    showAndRecord(SceneTag::LeaderBoard, screens().leaderBoard, board);
}

void SwitchScene::switchBackToFreeGoldScreen() {
    switchBackToMainScreen(kFreeGoldPanel);
}

void SwitchScene::switchBackToGameScreen(int reason) {
    switchToGameScreen(reason);
}

void SwitchScene::switchBackToLoginScreen(int reason) {
    showAndRecord(SceneTag::Login, screens().login, reason);
}

void SwitchScene::switchToMainScreen(bool showBonusNews, std::int8_t bonusType) {
    showAndRecord(SceneTag::Main, screens().mainAfterLogin, showBonusNews, bonusType);
}

void SwitchScene::switchBackToMainScreen(int panel) {
    showAndRecord(SceneTag::Main, screens().main, false, panel);
}

void SwitchScene::switchToGameScreen(int reason) {
    showAndRecord(SceneTag::RoomLobby, screens().roomLobby, reason);
}

void SwitchScene::switchToThongBaoScreen() {
    showAndRecord(SceneTag::Notices, screens().notices);
}

void SwitchScene::switchToWebView(const std::string& url) {
    showAndRecord(SceneTag::WebPage, screens().webPage, url);
}

void SwitchScene::switchToFriendScreen() {
    showAndRecord(SceneTag::Friends, screens().friends);
}

void SwitchScene::switchToMailboxScreen() {
    showAndRecord(SceneTag::Mailbox, screens().mailbox);
}

void SwitchScene::switchToProfileScreen(const std::string& playerName) {
    showAndRecord(SceneTag::Profile, screens().profile, playerName);
}

void SwitchScene::switchToDailyAchievementScreen(bool fromMainScreen) {
    showAndRecord(SceneTag::DailyTasks, screens().dailyTasks, fromMainScreen);
}

void SwitchScene::switchToFacebookScreen(bool) {
    showAndRecord(SceneTag::SocialBonus, screens().socialBonus);
}

void SwitchScene::switchToInviteFriendFBScene() {
    showAndRecord(SceneTag::SocialInvite, screens().socialInvite);
}

void SwitchScene::switchToAddMoneyScreen() {
    showAndRecord(SceneTag::TopUp, screens().topUp);
}

void SwitchScene::switchToShoppingScreen() {
    showAndRecord(SceneTag::Shop, screens().shop);
}

void SwitchScene::switchToChooseAvatarScreen(bool firstRegistration, bool showBonusNews,
                                             std::int8_t bonusType) {
    showAndRecord(SceneTag::AvatarChooser, screens().avatarChooser, firstRegistration, showBonusNews,
                  bonusType);
}

void SwitchScene::switchToLodeScreen() {
    showAndRecord(SceneTag::Lode, screens().lode);
}

void SwitchScene::switchToLotteResultScreen() {
    showAndRecord(SceneTag::LotteResult, screens().lotteResult);
}

void SwitchScene::switchToLuckyBoxScreen() {
    showAndRecord(SceneTag::LuckyBox, screens().luckyBox);
}

void SwitchScene::switchToSoccerScreen() {
    showAndRecord(SceneTag::Soccer, screens().soccer);
}

void SwitchScene::switchToDropWordScreen() {
    showAndRecord(SceneTag::DropWord, screens().dropWord);
}

void SwitchScene::switchToXengScreen() {
    showAndRecord(SceneTag::None, screens().xeng);
}

void SwitchScene::showFirstScreen() {
    show(SceneTag::Login, screens().login, kPlainLogin);
}

void SwitchScene::switchBackToSoccerScreen() {
    show(SceneTag::Soccer, screens().soccer);
}

void SwitchScene::switchToThongkeLodeScreen() {
    show(SceneTag::None, screens().lodeStatistics);
}

void SwitchScene::switchBackToLodeScreen() {
    show(SceneTag::Lode, screens().lode);
}

}  // namespace pelvaro

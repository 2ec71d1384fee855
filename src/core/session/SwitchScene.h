#pragma once

#include <cstdint>
#include <string>

namespace pelvaro {

/// The kind of a screen, as the history records it. `SwitchScene` sets it on each scene that it opens.
enum class SceneTag {
    None = -1,
    TopUp = 0,
    Friends = 1,
    RoomLobby = 3,
    LeaderBoard = 4,
    Mailbox = 5,
    Main = 6,
    Profile = 7,
    DropWord = Profile,
    Shop = 8,
    Notices = 9,
    WebPage = 10,
    Lode = 11,
    LotteResult = Lode,
    Login = 12,
    LuckyBox = 13,
    AvatarChooser = 14,
    DailyTasks = 15,
    SocialBonus = 16,
    SocialInvite = 17,
    Soccer = 18,
};

/// Every change of screen. The new screen shows from the next frame; one that has no factory in
/// `ScreenFactories` is logged, and the running screen stays.
struct SwitchScene {
    // Why the login screen opens.
    static constexpr int kPlainLogin = 0;
    static constexpr int kLoggedInElsewhere = 1;
    static constexpr int kConnectionLost = 2;
    // The panel that the main screen opens on.
    static constexpr int kGamesPanel = 0;
    static constexpr int kFreeGoldPanel = 1;
    /// The room lobby opens with nothing to tell.
    static constexpr int kNoReason = -1;
    /// The leaderboard screen opens on its list of boards.
    static constexpr std::int8_t kBoardList = -1;

    // These are recorded in the history.
    static void switchBackToLoginScreen(int reason = kPlainLogin);
    static void switchToMainScreen(bool showBonusNews, std::int8_t bonusType);
    static void switchBackToMainScreen(int panel = kGamesPanel);
    static void switchBackToFreeGoldScreen();
    static void switchToGameScreen(int reason = kNoReason);
    static void switchBackToGameScreen(int reason);
    static void switchToThongBaoScreen();
    static void switchToWebView(const std::string& url);
    static void switchToFriendScreen();
    static void switchToMailboxScreen();
    static void switchToLeaderBoardScreen(std::int8_t board);
    static void switchToProfileScreen(const std::string& playerName);
    static void switchToDailyAchievementScreen(bool fromMainScreen);
    static void switchToFacebookScreen(bool unused = false);
    static void switchToInviteFriendFBScene();
    static void switchToAddMoneyScreen();
    static void switchToShoppingScreen();
    static void switchToChooseAvatarScreen(bool firstRegistration, bool showBonusNews, std::int8_t bonusType);
    static void switchToLodeScreen();
    static void switchToLotteResultScreen();
    static void switchToLuckyBoxScreen();
    static void switchToSoccerScreen();
    static void switchToDropWordScreen();
    static void switchToXengScreen();

    // These are not.
    /// The login screen, with which the history begins.
    static void showFirstScreen();
    static void switchBackToSoccerScreen();
    static void switchToThongkeLodeScreen();
    static void switchBackToLodeScreen();
    /// The table of the session's game.
    static void switchToGameTable();

    /// Drops the last entry of the history and reopens the screen before it, if that kind can be reopened.
    static void switchToPreviousScreen();
    static void addToSceneList(SceneTag tag);
};

}  // namespace pelvaro

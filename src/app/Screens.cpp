#include "app/Screens.h"

#include "core/session/ScreenFactories.h"
#include "games/shedding/tienlen/TLMNBitmapTable.h"
#include "lobby/home/MainScreen.h"
#include "lobby/home/ThongBaoScene.h"
#include "lobby/login/Login.h"
#include "lobby/rooms/GameScreen.h"
#include "shop/ChooseDefaultAvatarScene.h"
#include "shop/ShoppingScene.h"
#include "shop/topup/AddMoneyScreen.h"
#include "social/dailytask/DailyAchievementScene.h"
#include "social/friends/FriendScene.h"
#include "social/leaderboard/LeaderBoardScreen.h"
#include "social/mail/MailboxScene.h"
#include "social/profile/ProfileScene.h"
#include "social/socialnetwork/FacebookBonusScene.h"
#include "social/socialnetwork/FacebookFriendScene.h"
#include "ui/screen/WebViewScene.h"

namespace pelvaro {

void registerScreens(ScreenFactories& screens) {
    screens.webPage = WebViewScene::scene;

    // Lobby.
    screens.main = MainScreen::scene;
    screens.mainAfterLogin = MainScreen::afterLogin;
    screens.notices = ThongBaoScene::scene;
    screens.roomLobby = GameScreen::scene;
    screens.login = Login::scene;

    // Social.
    screens.profile = ProfileScene::scene;
    screens.friends = FriendScene::scene;
    screens.mailbox = MailboxScene::scene;
    screens.leaderBoard = LeaderBoardMain::scene;
    screens.dailyTasks = DailyAchievementScene::scene;
    screens.socialBonus = FacebookBonusScene::scene;
    screens.socialInvite = FacebookFriendScene::scene;

    // Shop.
    screens.avatarChooser = ChooseDefaultAvatarScene::scene;
    screens.shop = ShoppingScene::scene;
    screens.topUp = AddMoneyScreen::scene;

    // Side games.

    // Shedding and melding games.
    screens.tables[GameId::TLMN] = TLMNBitmapTable::scene;

    // Comparison and betting games.

    // Board games.
}

}  // namespace pelvaro

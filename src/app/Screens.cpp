/*
 * Connects the session layer's table of screens with the concrete scene classes, so that code
 * holding a `ScreenFactories` can open a screen without including its header. The application's
 * constructor runs it once per application object, before the first screen is shown. It stores
 * factory functions and calls none of them, so no scene is built here. Single screens go into
 * named slots, while game tables are keyed by `GameId`.
 */
#include "app/Screens.h"

#include "core/session/ScreenFactories.h"
#include "games/board/CotuongBitmapTable.h"
#include "games/board/CoupBitmapTable.h"
#include "games/comparison/bacay/BacayBitmapTable.h"
#include "games/comparison/lieng/LiengBitmapTable.h"
#include "games/comparison/maubinh/MaubinhBitmapTable.h"
#include "games/comparison/maubinh/NewMaubinhBitmapTable.h"
#include "games/comparison/poker/PokerBitmapTable.h"
#include "games/comparison/xidzach/XiDzachBitmapTable.h"
#include "games/comparison/xito/XitoBitmapTable.h"
#include "games/shedding/chan/ChanBitmapTable.h"
#include "games/shedding/phom/PhomBitmapTable.h"
#include "games/shedding/sam/XamBitmapTable.h"
#include "games/shedding/tienlen/TLMNBitmapTable.h"
#include "games/shedding/tienlen/TLMNDemlaBitmapTable.h"
#include "lobby/home/MainScreen.h"
#include "lobby/home/ThongBaoScene.h"
#include "lobby/login/Login.h"
#include "lobby/rooms/GameScreen.h"
#include "shop/ChooseDefaultAvatarScene.h"
#include "shop/ShoppingScene.h"
#include "shop/topup/AddMoneyScreen.h"
#include "sidegames/dropword/DropWordScreen.h"
#include "sidegames/lottery/LodeScreen.h"
#include "sidegames/lottery/LodeStatisticScreen.h"
#include "sidegames/lottery/LotteResultScene.h"
#include "sidegames/luckybox/LuckyBoxScene.h"
#include "sidegames/soccer/MainSoccerScreen.h"
#include "sidegames/xeng/XengBitmapTable.h"
#include "social/dailytask/DailyAchievementScene.h"
#include "social/friends/FriendScene.h"
#include "social/leaderboard/LeaderBoardScreen.h"
#include "social/mail/MailboxScene.h"
#include "social/profile/ProfileScene.h"
#include "social/socialnetwork/FacebookBonusScene.h"
#include "social/socialnetwork/FacebookFriendScene.h"
#include "ui/screen/WebViewScene.h"

namespace pelvaro {

// Each right-hand side names a function without calling it, so a scene comes into being only when
// its slot is called. The assignments are independent and may stand in any order, but two for the
// same slot or `GameId` would leave just the later one in force. A new screen needs its header
// above and a line here.
void registerScreens(ScreenFactories& screens) {
    screens.webPage = WebViewScene::scene;

    // Lobby.
    screens.main = MainScreen::scene;
    // The same class as `main` through a different factory, so the two slots must not be merged.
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
    screens.luckyBox = LuckyBoxScene::scene;
    screens.lotteResult = LotteResultScene::scene;
    screens.dropWord = DropWordScreen::scene;
    screens.lode = LodeScreen::scene;
    screens.lodeStatistics = LodeStatisticScreen::scene;
    screens.xeng = XengBitmapTable::scene;
    screens.soccer = MainSoccerScreen::scene;

    // Shedding and melding games.
    screens.tables[GameId::TLMN] = TLMNBitmapTable::scene;
    screens.tables[GameId::Chan] = ChanBitmapTable::scene;
    screens.tables[GameId::TLMNDemla] = TLMNDemlaBitmapTable::scene;
    screens.tables[GameId::Xam] = XamBitmapTable::scene;
    screens.tables[GameId::Phom] = PhomBitmapTable::scene;

    // Comparison and betting games.
    screens.tables[GameId::XiDzach] = XiDzachBitmapTable::scene;
    screens.tables[GameId::Bacay] = BacayBitmapTable::scene;
    screens.tables[GameId::Maubinh] = MaubinhBitmapTable::scene;
    // Registered beside `Maubinh`, not in place of it: each id keeps its own table class.
    screens.tables[GameId::NewMaubinh] = NewMaubinhBitmapTable::scene;
    screens.tables[GameId::Poker] = PokerBitmapTable::scene;
    screens.tables[GameId::Lieng] = LiengBitmapTable::scene;
    screens.tables[GameId::Xito] = XitoBitmapTable::scene;

    // Board games.
    screens.tables[GameId::Cotuong] = CotuongBitmapTable::scene;
    screens.tables[GameId::Coup] = CoupBitmapTable::scene;
}

}  // namespace pelvaro

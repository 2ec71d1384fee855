#include "app/Screens.h"

#include "core/session/ScreenFactories.h"
#include "games/comparison/lieng/LiengBitmapTable.h"
#include "games/comparison/poker/PokerBitmapTable.h"
#include "games/comparison/xito/XitoBitmapTable.h"
#include "games/shedding/tienlen/TLMNBitmapTable.h"
#include "lobby/home/MainScreen.h"
#include "lobby/home/ThongBaoScene.h"
#include "lobby/login/Login.h"
#include "lobby/rooms/GameScreen.h"
#include "shop/ChooseDefaultAvatarScene.h"
#include "shop/ShoppingScene.h"
#include "shop/topup/AddMoneyScreen.h"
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

    // Shop.
    screens.avatarChooser = ChooseDefaultAvatarScene::scene;
    screens.shop = ShoppingScene::scene;
    screens.topUp = AddMoneyScreen::scene;

    // Side games.

    // Shedding and melding games.
    screens.tables[GameId::TLMN] = TLMNBitmapTable::scene;

    // Comparison and betting games.
    screens.tables[GameId::Poker] = PokerBitmapTable::scene;
    screens.tables[GameId::Lieng] = LiengBitmapTable::scene;
    screens.tables[GameId::Xito] = XitoBitmapTable::scene;

    // Board games.
}

}  // namespace pelvaro
